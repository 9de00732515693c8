// Browser services of the web build, linked with --js-library.
mergeInto(LibraryManager.library, {
  // Writes /persist back to IndexedDB; a change while a write runs is
  // written by one more pass after it.
  farshot_persist_saves__deps: ['$FS', '$IDBFS'],
  farshot_persist_saves: function() {
    var s = Module.farshotSaves || (Module.farshotSaves = {busy: false, again: false});
    if (s.busy) { s.again = true; return; }
    s.busy = true;
    FS.syncfs(false, function(err) {
      s.busy = false;
      if (err) console.error('farshot: could not write the saved progress to IndexedDB: ' + err);
      if (Module.onSavesWritten) Module.onSavesWritten(!err);
      if (s.again) { s.again = false; _farshot_persist_saves(); }
    });
  },
  // Lets the page start the sound from a touch's end, which browsers count
  // as the player's gesture (emscripten's own resume listens to its start).
  farshot_install_page_hooks__deps: ['$AL'],
  farshot_install_page_hooks: function() {
    Module.resumeAudio = function() {
      for (var id in AL.contexts) {
        var c = AL.contexts[id];
        if (c && c.audioCtx && c.audioCtx.state === 'suspended') c.audioCtx.resume();
      }
    };
    // 'none' before the game opened its sound device, else the state of its
    // Web Audio context ('suspended' until a gesture, then 'running').
    Module.audioState = function() {
      for (var id in AL.contexts) {
        var c = AL.contexts[id];
        if (c && c.audioCtx) return c.audioCtx.state;
      }
      return 'none';
    };
  },
  farshot_first_frame_drawn: function() {
    if (Module.onFirstFrame) Module.onFirstFrame();
  },
  farshot_report_failure: function(text) {
    if (Module.onFailure) Module.onFailure(UTF8ToString(text));
  },
  // Opens a web address in a new tab (the game keeps running in its own);
  // a mail link goes to the mail program. 0 when the browser refused.
  farshot_open_in_new_tab: function(url) {
    var link = UTF8ToString(url);
    if (link.startsWith('mailto:')) { window.location.href = link; return 1; }
    var w = window.open(link, '_blank');
    if (!w) return 0;
    w.opener = null;  // the new page cannot reach back into the game
    return 1;
  },
});
