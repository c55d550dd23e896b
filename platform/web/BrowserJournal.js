// The journal in the browser: its lines in an IndexedDB storage of its own
// ("plusszo-naplo"), kept in pieces of at most PIECE characters under the
// keys 0, 1, 2, ... The first piece begins with the journal's start (the
// byte-order mark and the header line), as the file does on the desktop; the
// journal's text is the pieces one after the other. An append puts back only
// the last piece (or begins a new one), so it costs the same with a hundred
// lines or a hundred thousand; it reads the last piece in the same
// transaction it writes it in, so two pages of the game append without losing
// each other's lines.
//
// Linked with --pre-js: the storage is opened while the game is still fetched
// and compiled. What the program asks before it is open (appends, reads, a
// clear) waits and is done in order once it is. Without storage (blocked, or
// a browser that keeps none) the lines are kept in memory for this visit, and
// the program is told it cannot keep them.
Module['plusszoJournal'] = (function () {
  'use strict';
  var NAME = 'plusszo-naplo';
  var STORE = 'pieces';
  var PIECE = 32768;

  var storage = null;   // the open storage, once it is
  var waiting = [];     // what was asked before the storage answered, in order
  var opened = false;   // the storage answered, open or not
  var memory = null;    // the journal's text for this visit only, without storage
  // Why the last append or clear failed: '' while all went well, 'none'
  // without storage, 'full' when the storage is full, else the browser's words.
  var problem = '';

  function failed(error) {
    var name = error && error.name;
    problem = name === 'QuotaExceededError' ? 'full' : String((error && error.message) || name || 'error');
  }

  function withoutStorage() {
    opened = true;
    storage = null;
    memory = '';
    problem = 'none';
    var asked = waiting;
    waiting = [];
    asked.forEach(function (job) { job(); });
  }

  function whenOpen(job) {
    if (opened)
      job();
    else
      waiting.push(job);
  }

  // Appends line after start when the journal is empty; after the last piece
  // when it has room, else as a new piece. stored (if given) is called once
  // the line is in the storage, or has failed to be.
  function append(start, line, stored) {
    var answer = stored || function () {};
    whenOpen(function () {
      if (!storage) {
        memory += (memory.length === 0 ? start : '') + line;
        answer();
        return;
      }
      try {
        var transaction = storage.transaction(STORE, 'readwrite');
        var store = transaction.objectStore(STORE);
        var last = store.openCursor(null, 'prev');
        last.onsuccess = function () {
          var cursor = last.result;
          if (!cursor)
            store.add(start + line, 0);
          else if (cursor.value.length + line.length > PIECE)
            store.add(line, cursor.key + 1);
          else
            cursor.update(cursor.value + line);
        };
        // A write that fails (the storage full) undoes its transaction.
        transaction.oncomplete = function () { problem = ''; answer(); };
        transaction.onabort = function () { failed(transaction.error); answer(); };
      } catch (e) {
        failed(e);
        answer();
      }
    });
  }

  // Hands the journal's whole text to done, once the storage has answered.
  function read(done) {
    whenOpen(function () {
      if (!storage) {
        done(memory);
        return;
      }
      try {
        var all = storage.transaction(STORE, 'readonly').objectStore(STORE).getAll();
        all.onsuccess = function () { done(all.result.join('')); };
        all.onerror = function (event) { event.preventDefault(); done(''); };
      } catch (e) {
        done('');
      }
    });
  }

  function clear() {
    whenOpen(function () {
      if (!storage) {
        memory = '';
        return;
      }
      try {
        var transaction = storage.transaction(STORE, 'readwrite');
        transaction.objectStore(STORE).clear();
        transaction.oncomplete = function () { problem = ''; };
        transaction.onabort = function () { failed(transaction.error); };
      } catch (e) {
        failed(e);
      }
    });
  }

  // Downloads the journal's text (its start, then its lines) as a file named
  // name; nothing while the journal is empty.
  function download(name) {
    read(function (text) {
      if (text.length === 0)
        return;
      var blob = new Blob([text], { type: 'text/csv;charset=utf-8' });
      var address = URL.createObjectURL(blob);
      var link = document.createElement('a');
      link.href = address;
      link.download = name;
      link.style.display = 'none';
      document.body.appendChild(link);
      link.click();
      link.remove();
      // The download has taken the blob's address by the time the page runs again.
      setTimeout(function () { URL.revokeObjectURL(address); }, 0);
    });
  }

  try {
    var opening = indexedDB.open(NAME, 1);
    opening.onupgradeneeded = function () {
      if (!opening.result.objectStoreNames.contains(STORE))
        opening.result.createObjectStore(STORE);
    };
    opening.onsuccess = function () {
      storage = opening.result;
      // Another page of a newer game asks for the storage: this one lets go.
      storage.onversionchange = function () { storage.close(); };
      opened = true;
      var asked = waiting;
      waiting = [];
      asked.forEach(function (job) { job(); });
    };
    opening.onerror = function (event) {
      event.preventDefault();
      withoutStorage();
    };
    opening.onblocked = function () {};
  } catch (e) {
    withoutStorage();
  }

  return {
    append: append,
    read: read,
    clear: clear,
    download: download,
    problem: function () { return problem; },
  };
})();
