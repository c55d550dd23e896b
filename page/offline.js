// The page's side of the service worker (sw.js), loaded in the page's head.
//
// The worker is registered (and looks for a newer build) once the module has
// arrived, so that a first visit fetches the module before the worker keeps
// its copy (from the browser's cache, checked with the server). A newer build
// it finds installs beside the one in use and takes over by the browser's own
// rule, once no page of the game is open: the page never waits for it, and
// one start never gets files of two builds.
(function () {
  'use strict';
  var container = navigator.serviceWorker;
  if (!container || !window.isSecureContext)
    return;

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
      if (!registration)
        return;  // a browser that keeps the page from workers answers with none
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

  registerWhenModuleArrived();

  // The files the page fetches only after the first scene (the sound's):
  // a page the worker does not serve yet (a first visit) fetches them past
  // it, so it is asked to keep them too, once it is there.
  window.plusszoKeepLater = function () {
    container.ready.then(function (registration) {
      if (registration.active)
        registration.active.postMessage('keep-later');
    });
  };
})();
