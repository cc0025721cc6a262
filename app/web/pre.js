// Runs in the page before the game's main. The player's folder /data lives
// in the browser's IndexedDB: it is read in before main starts, and written
// back whenever a file under it has been written and closed, renamed into
// place or removed, so every save lasts. Sound starts with the first tap, as
// browsers require.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  var folder = "/data";
  var under = function (path) { return typeof path === "string" && (path === folder || path.indexOf(folder + "/") === 0); };
  FS.mkdir(folder);
  FS.mount(IDBFS, {}, folder);
  addRunDependency("dominoes-data");
  FS.syncfs(true, function (error) {
    if (error) console.error("The saved game data could not be read from the browser's storage: " + error);
    removeRunDependency("dominoes-data");
  });

  var syncing = false, again = false;
  var sync = function () {
    if (syncing) { again = true; return; }
    syncing = true;
    FS.syncfs(false, function (error) {
      syncing = false;
      if (error) console.error("The game data could not be saved in the browser's storage: " + error);
      if (again) { again = false; sync(); return; }
      if (!error && Module.onDataSaved) Module.onDataSaved();
    });
  };
  var write = FS.write;
  FS.write = function (stream) {
    var written = write.apply(this, arguments);
    if (under(stream.path)) stream.dominoesWritten = true;
    return written;
  };
  var close = FS.close;
  FS.close = function (stream) {
    var changed = stream.dominoesWritten;
    close.apply(this, arguments);
    if (changed) sync();
  };
  ["rename", "unlink", "rmdir"].forEach(function (name) {
    var original = FS[name];
    FS[name] = function (path, to) {
      var result = original.apply(this, arguments);
      if (under(path) || under(to)) sync();
      return result;
    };
  });
});

(function () {
  var resume = function () {
    var sdl = Module["SDL2"];
    if (sdl && sdl.audioContext && sdl.audioContext.state === "suspended") sdl.audioContext.resume();
  };
  ["pointerdown", "touchend", "keydown"].forEach(function (type) {
    document.addEventListener(type, resume, {capture: true});
  });
})();
