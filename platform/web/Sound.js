// The game's sound in the browser, on Web Audio (BrowserSound.cpp asks for it).
//
// The page fetches this script once the game's first scene is on the screen
// (index.html, plusszoFirstScene), and the clips come after it: files beside
// the page (sounds/*.wav, voice/*.wav, listed in sounds.json), so that the
// game starts as quickly as it did without them (the service worker keeps
// them for starts with no network). The browser lets a page sound only after
// the user has touched it: the first tap, click or key starts the sound;
// clips asked for before that pass in silence.
//
// Two channels play at once, the effects (0) and the voice (1), each its
// clips one after another; a new request on a channel replaces what it
// played. While nothing plays the sound is suspended, so that a standing game
// costs the browser nothing for it.
(function () {
  'use strict';
  var Context = window.AudioContext || window.webkitAudioContext;
  var LIST = 'sounds.json';
  var FETCH_AFTER_SCENE = 3000;  // ms after this script came, unless the user touches the game sooner
  var IDLE = 1000;               // ms with nothing playing before the sound is suspended

  var context = null;       // made at the first touch
  var fetching = null;      // the clips' files, by address: promises of their bytes
  var decoded = {};         // address -> promise of an AudioBuffer
  var channels = [{ request: 0, sources: [] }, { request: 0, sources: [] }];
  var idleTimer = 0;

  function fetchClips() {
    if (fetching)
      return;
    fetching = fetch(LIST).then(function (response) {
      if (!response.ok)
        throw new Error(LIST + ': ' + response.status);
      return response.json();
    }).then(function (names) {
      var bytes = {};
      names.forEach(function (name) {
        bytes[name] = fetch(name).then(function (response) {
          if (!response.ok)
            throw new Error(name + ': ' + response.status);
          return response.arrayBuffer();
        });
        // A clip that cannot be had stays silent, with no word on each sound.
        bytes[name].catch(function () {});
      });
      // Kept for starts with no network, as the rest of the game (offline.js).
      Promise.all(names.map(function (name) { return bytes[name]; })).then(function () {
        if (window.plusszoKeepLater)
          window.plusszoKeepLater();
      }, function () {});
      return bytes;
    }).catch(function (error) {
      console.info('plusszo: the game plays without sound: ' + error);
      return {};
    });
  }

  function clip(name) {
    if (!decoded[name]) {
      decoded[name] = fetching.then(function (bytes) {
        if (!bytes[name])
          throw new Error('no clip ' + name);
        // decodeAudioData takes the bytes over: a copy is handed to it, so
        // that the clip can be decoded again should this fail.
        return bytes[name].then(function (data) {
          return new Promise(function (resolve, reject) {
            context.decodeAudioData(data.slice(0), resolve, reject);
          });
        });
      });
      decoded[name].catch(function () { delete decoded[name]; });
    }
    return decoded[name];
  }

  // The first tap, click or key: the sound may start (and the clips be
  // fetched at once, if the first scene is there).
  var touches = ['pointerdown', 'pointerup', 'mousedown', 'touchend', 'keydown'];
  function touched() {
    try {
      if (!context)
        context = new Context();
      context.resume().catch(function () {});
    } catch (e) {
      context = null;
      console.info('plusszo: the game plays without sound: ' + e);
    }
    touches.forEach(function (type) { window.removeEventListener(type, touched, true); });
    fetchClips();
    // Woken for a tap that plays nothing, the sound sleeps again until a clip comes.
    sleepWhenIdle();
  }

  function playing() {
    return channels.some(function (channel) { return channel.sources.length > 0; });
  }

  function stop(channel) {
    channel.request++;
    channel.sources.forEach(function (source) {
      source.onended = null;
      try { source.stop(); } catch (e) {}
    });
    channel.sources = [];
    sleepWhenIdle();
  }

  function sleepWhenIdle() {
    clearTimeout(idleTimer);
    idleTimer = 0;
    if (context && !playing()) {
      idleTimer = setTimeout(function () {
        if (!playing() && context.state === 'running')
          context.suspend().catch(function () {});
      }, IDLE);
    }
  }

  function play(index, names) {
    var channel = channels[index];
    stop(channel);
    // Before the first touch nothing may sound: the request passes.
    if (!context || !fetching || names.length === 0)
      return;
    var request = channel.request;
    clearTimeout(idleTimer);
    Promise.all([Promise.all(names.map(clip)), context.resume()]).then(function (got) {
      if (request !== channel.request)
        return;  // replaced meanwhile
      var at = context.currentTime;
      got[0].forEach(function (buffer) {
        var source = context.createBufferSource();
        source.buffer = buffer;
        source.connect(context.destination);
        source.onended = function () {
          channel.sources = channel.sources.filter(function (s) { return s !== source; });
          sleepWhenIdle();
        };
        source.start(at);
        channel.sources.push(source);
        at += buffer.duration;
      });
    }).catch(function () {
      if (request === channel.request)
        sleepWhenIdle();
    });
  }

  window.plusszoSound = {
    available: function () { return typeof Context === 'function'; },
    // Plays the clips (addresses beside the page) on the channel (0 the
    // effects, 1 the voice), in place of what it played.
    play: play,
    stopAll: function () { channels.forEach(stop); },
  };

  if (typeof Context === 'function') {
    touches.forEach(function (type) { window.addEventListener(type, touched, true); });
    setTimeout(fetchClips, FETCH_AFTER_SCENE);
  }
})();
