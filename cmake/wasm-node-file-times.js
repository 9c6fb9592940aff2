// Emscripten 3.1.6 hands its Node file system (NODERAWFS) a file's new
// times in milliseconds, where Node's fs.utimesSync takes seconds: a time
// set by a test would land centuries later. Put right before main runs, so
// that the tests see what the browser's file system in memory keeps.
Module['preRun'] = [].concat(Module['preRun'] || [], function() {
  var utime = FS.utime;
  FS.utime = function(path, atime, mtime) {
    return utime(path, atime / 1000, mtime / 1000);
  };
});
