// Starts a view's script, unless the page was opened from a file: a browser does not let such a
// page fetch its WebAssembly, so the page says in words how to serve it instead.
'use strict';

(function () {
  const start = document.currentScript.dataset.start;
  if (location.protocol === 'file:') {
    document.getElementById('served-note').hidden = false;
    return;
  }
  const script = document.createElement('script');
  script.src = start;
  document.body.append(script);
})();
