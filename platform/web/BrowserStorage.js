// The game's settings folder in the browser's persistent storage (IndexedDB,
// through Emscripten's IDBFS). Linked with --pre-js: it runs inside the module,
// where FS and IDBFS are. The folder is read from storage before the program
// starts, and written back after every save: a save ends with its new file
// renamed over the old one, so every rename into the folder is followed by a
// write-back. Without storage (private browsing, storage blocked) the folder
// lives in memory for this visit only and the game plays on with the defaults.
//
// The page opens the storage while the game is still fetched and compiled
// (index.html, window.plusszoSettingsStorage): setting it up takes the browser
// a while on a first visit. Its connection, when it is of the version and
// layout IDBFS uses, is the one IDBFS reads through; any other is closed, and
// IDBFS opens the storage itself.
Module['preRun'] = [].concat(Module['preRun'] || [], function () {
  // The user's settings folder as the program computes it (HOME is Emscripten's).
  var folder = '/home/web_user/.config/plusszo';
  try {
    FS.mkdirTree(folder);
    FS.mount(IDBFS, {}, folder);
  } catch (e) {
    return;
  }

  var writing = false;
  var again = false;
  function writeBack() {
    if (writing) {
      again = true;
      return;
    }
    writing = true;
    FS.syncfs(false, function () {
      writing = false;
      Module['plusszoSettingsStored'] = (Module['plusszoSettingsStored'] || 0) + 1;
      if (again) {
        again = false;
        writeBack();
      }
    });
  }

  var rename = FS.rename;
  FS.rename = function (from, to) {
    rename(from, to);
    if (String(to).indexOf(folder + '/') === 0)
      writeBack();
  };

  function read() {
    try {
      FS.syncfs(true, function () {
        removeRunDependency('plusszo-settings');
      });
    } catch (e) {
      removeRunDependency('plusszo-settings');
    }
  }

  addRunDependency('plusszo-settings');
  var opened = typeof window === 'object' && window['plusszoSettingsStorage'];
  if (!opened) {
    read();
    return;
  }
  opened.then(function (storage) {
    if (storage && storage.version === IDBFS.DB_VERSION && storage.objectStoreNames.contains(IDBFS.DB_STORE_NAME) &&
        !IDBFS.dbs[folder])
      IDBFS.dbs[folder] = storage;
    else if (storage)
      storage.close();
    read();
  }, read);
});
