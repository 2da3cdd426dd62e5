// Page glue of the browser build, run before the game starts: the command line from the address, saves
// in the browser's persistent storage, sound on the first touch, pause when the page is hidden or the
// back gesture is made.

// Only these options may come from the address (anything else there is ignored): the address is outside
// input, and options that name files or folders have no business in it. Values are numbers only.
(function () {
  var flags = { autoplay: 1, survival: 1, bench: 1 };
  var numbers = { missions: 1, reaction: 1, seed: 1, frames: 1 };
  var args = [];
  new URLSearchParams(location.search).forEach(function (value, key) {
    if (flags[key] && (value === '' || value === '1' || value === 'true')) args.push('--' + key);
    else if (numbers[key] && /^[0-9]+(\.[0-9]+)?$/.test(value)) args.push('--' + key, value);
  });
  Module['arguments'] = args;
})();

// The data folder lives in IndexedDB: read in before main runs, written back after every save.
Module['dataFolder'] = '/data';
Module['preRun'] = (Module['preRun'] || []).concat([function () {
  FS.mkdir('/data');
  FS.mount(IDBFS, {}, '/data');
  addRunDependency('flakstorm-storage');
  FS.syncfs(true, function (err) {
    if (err) console.warn('flakstorm: the browser storage could not be read (' + err + '); starting afresh');
    removeRunDependency('flakstorm-storage');
  });
}]);

(function () {
  var syncing = false, again = false;
  // Writes the data folder back to IndexedDB; a save during a write-back is written by one more after it.
  Module['persist'] = function () {
    if (syncing) { again = true; return; }
    syncing = true;
    FS.syncfs(false, function (err) {
      syncing = false;
      if (err) console.warn('flakstorm: the saved game could not be written to the browser storage: ' + err);
      if (again) { again = false; Module['persist'](); }
    });
  };
  // True once every save has reached IndexedDB.
  Module['persisted'] = function () { return !syncing && !again; };
})();

(function () {
  function audioContext() { return Module['SDL2'] && Module['SDL2'].audioContext; }
  // Browsers start sound only from a user's gesture: the first touch, click or key resumes it.
  function unlock() {
    var ctx = audioContext();
    if (ctx && ctx.state === 'suspended' && !document.hidden) ctx.resume();
  }
  ['pointerdown', 'touchend', 'keydown'].forEach(function (type) {
    window.addEventListener(type, unlock, { capture: true, passive: true });
  });

  // A phone's first tap also takes the screen whole (and keeps it upright where the browser allows).
  var askedFullscreen = false;
  window.addEventListener('pointerup', function (e) {
    if (askedFullscreen || e.pointerType !== 'touch') return;
    askedFullscreen = true;
    var root = document.documentElement;
    if (!root.requestFullscreen || document.fullscreenElement) return;
    root.requestFullscreen({ navigationUI: 'hide' }).then(function () {
      if (screen.orientation && screen.orientation.lock) return screen.orientation.lock('portrait');
    }).catch(function () { /* refused: the page keeps its size */ });
  }, { capture: true, passive: true });

  // A hidden page stops drawing: its sound stops too, and the game pauses (the window's hidden event).
  document.addEventListener('visibilitychange', function () {
    var ctx = audioContext();
    if (!ctx) return;
    if (document.hidden) ctx.suspend(); else ctx.resume();
  });

  // The back gesture or button pauses the game instead of leaving the page: one history entry is kept
  // in front, and each back press becomes the game's back key.
  function sendBack() {
    var canvas = Module['canvas'];
    ['keydown', 'keyup'].forEach(function (type) {
      var e = new KeyboardEvent(type, { key: 'Escape', code: 'Escape', bubbles: true, cancelable: true });
      // The constructor leaves the legacy key codes at 0, and SDL reads the key from them.
      Object.defineProperty(e, 'keyCode', { get: function () { return 27; } });
      Object.defineProperty(e, 'which', { get: function () { return 27; } });
      window.dispatchEvent(e);
    });
    if (canvas) canvas.focus();
  }
  window.addEventListener('load', function () {
    if (history.state && history.state.flakstorm) return;
    history.replaceState({ flakstorm: 'base' }, '');
    history.pushState({ flakstorm: 'game' }, '');
  });
  window.addEventListener('popstate', function () {
    history.pushState({ flakstorm: 'game' }, '');
    sendBack();
  });
})();
