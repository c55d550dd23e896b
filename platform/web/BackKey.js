// Back, as in an app. While something lies over the game (a side window of
// the program, the page for teachers and parents), the page holds a history
// entry of its own, so that the browser's Back (a phone's back gesture)
// closes that, and the game goes on with its score. From the game itself
// Back leaves the page as from any other: no entry is kept for it. Closed
// another way (its close key, Esc), what lay over the game gives its entry
// back, without leaving the page.
(function () {
  'use strict';
  var MARK = 'plusszoOver';  // in the state of the page's own entry
  var open = {};             // what lies over the game, by name: how to close it
  var holding = false;       // the page's own entry is the current one
  var givingBack = 0;        // the page's own steps back still to arrive

  function covered() {
    return Object.keys(open).length > 0;
  }

  function hold() {
    var state = {};
    state[MARK] = true;
    history.pushState(state, '');
    holding = true;
  }

  // Given back once the page has settled: one thing closing as another opens
  // (the help window handing over to the page for teachers) keeps the entry.
  function giveBackWhenBare() {
    setTimeout(function () {
      if (holding && !covered()) {
        holding = false;
        givingBack++;
        history.back();
      }
    }, 0);
  }

  window.addEventListener('popstate', function (event) {
    if (givingBack > 0) {
      givingBack--;
      return;
    }
    var ours = !!(event.state && event.state[MARK]);
    if (holding && !ours) {
      // Back: what lies over the game closes; what refuses keeps its entry.
      holding = false;
      Object.keys(open).forEach(function (name) { open[name](); });
      if (covered())
        hold();
    } else if (!holding && ours) {
      // Forward onto an entry of ours with nothing over the game: stepped over.
      if (covered()) {
        holding = true;
      } else {
        givingBack++;
        history.back();
      }
    }
  });

  window.plusszoBack = {
    // Something named lies over the game now; close() closes it.
    opened: function (name, close) {
      open[name] = close;
      if (!holding)
        hold();
    },
    closed: function (name) {
      delete open[name];
      giveBackWhenBare();
    },
    covered: covered
  };
})();
