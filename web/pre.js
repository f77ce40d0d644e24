// The page's side of the data folder. /data is a file system in memory that IndexedDB backs: it is
// read from IndexedDB before main runs (so the game opens its saves as on a disk), and copied back
// to IndexedDB whenever the game asks (WebStorage). A copy is one IndexedDB transaction of the whole
// folder, so the stored folder is always one the game left between two writes, which its save set
// recovers from as from a disk; two copies never overlap.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  FS.mkdir('/data');
  FS.mount(IDBFS, {}, '/data');
  addRunDependency('zephyrtiles-data');
  FS.syncfs(true, function (err) {
    if (err) {
      // Copying an empty folder back would delete what is stored: this visit plays unsaved.
      Module.zephyrtilesStorage.readFailed = true;
      console.error('zephyrtiles: browser storage: cannot read the saved game (' + err +
                    '); this visit will not be saved');
    }
    removeRunDependency('zephyrtiles-data');
  });
});

Module.zephyrtilesStorage = (function () {
  var storage = {readFailed: false, flushes: 0, running: false, wanted: false, scheduled: false};
  function run() {
    if (storage.running || !storage.wanted || storage.readFailed) return;
    storage.wanted = false;
    storage.running = true;
    FS.syncfs(false, function (err) {
      storage.running = false;
      if (err) {
        console.error('zephyrtiles: browser storage: cannot store the saved game (' + err + ')');
      } else {
        storage.flushes++;
      }
      run();
    });
  }
  // now: start at once (the page is going away); else after this turn, once the game's save is
  // whole, with every request of the turn in one copy.
  storage.request = function (now) {
    storage.wanted = true;
    if (now) {
      run();
    } else if (!storage.scheduled) {
      storage.scheduled = true;
      setTimeout(function () {
        storage.scheduled = false;
        run();
      }, 0);
    }
  };
  // Nothing asked for is left to copy.
  storage.idle = function () {
    return !storage.running && !storage.wanted;
  };
  return storage;
})();
