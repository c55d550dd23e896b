// The page's side of the service worker (sw.js), loaded in the page's head.
//
// plusszoOffline.start(begin) runs begin, which loads the game, once the
// page knows it runs on the newest build it has: when a newer build waits in
// the background, the page asks it to take over before the game loads any
// file and starts again from it; the worker declines when another page of
// the game is open (a game in progress keeps its build), and this page then
// starts on the build it has.
//
// The worker is registered (and looks for a newer build) once the module has
// arrived, so that a first visit fetches the module before the worker keeps
// its copy (from the browser's cache, checked with the server).
(function () {
  'use strict';
  var begin = null;
  var allowed = false;
  var askedToTakeOver = false;

  function allow() {
    if (allowed)
      return;
    allowed = true;
    if (begin)
      begin();
  }

  window.plusszoOffline = {
    start: function (run) {
      begin = run;
      if (allowed)
        run();
    }
  };

  var container = navigator.serviceWorker;
  if (!container || !window.isSecureContext) {
    allow();
    return;
  }

  // Registers the worker, or asks the one registered to look for a newer
  // build: once the page has settled (a check asked for while the worker is
  // still serving the page's files can be passed over), then every half hour
  // for a page left open all day.
  var CHECK_AFTER = 2000;  // ms
  var CHECK_EVERY = 30 * 60 * 1000;  // ms
  function check(registration) {
    registration.update().catch(function (error) {
      // Offline, the check for a newer build fails; the kept build plays on.
      console.info('plusszo: no newer build looked for: ' + error);
    });
  }
  function register() {
    container.getRegistration().then(function (registration) {
      return registration || container.register('sw.js');
    }).then(function (registration) {
      setTimeout(function () { check(registration); }, CHECK_AFTER);
      setInterval(function () { check(registration); }, CHECK_EVERY);
    }).catch(function (error) {
      console.info('plusszo: the game is not kept offline: ' + error);
    });
  }

  function registerWhenModuleArrived() {
    var done = false;
    function look(entries) {
      if (done)
        return;
      for (var i = 0; i < entries.length; i++) {
        if (/\.wasm$/.test(entries[i].name)) {
          done = true;
          register();
          return;
        }
      }
    }
    if (!window.PerformanceObserver) {
      window.addEventListener('load', register);
      return;
    }
    var observer = new PerformanceObserver(function (list) {
      look(list.getEntries());
      if (done)
        observer.disconnect();
    });
    observer.observe({ type: 'resource', buffered: true });
  }

  container.addEventListener('controllerchange', function () {
    if (askedToTakeOver && !allowed)
      location.reload();
  });
  container.addEventListener('message', function (event) {
    if (event.data === 'stay')
      allow();
  });
  container.startMessages();

  container.getRegistration().then(function (registration) {
    if (registration && registration.waiting && container.controller) {
      askedToTakeOver = true;
      var waiting = registration.waiting;
      waiting.addEventListener('statechange', function () {
        if (waiting.state === 'redundant')
          allow();
      });
      waiting.postMessage('take-over');
    } else {
      allow();
    }
    registerWhenModuleArrived();
  }, function () {
    allow();
  });
})();
