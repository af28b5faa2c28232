// The exact view: the form's state, kept in the page's address, goes to the worker as baseconv's
// options after every change; its answer is drawn as one row per target base. No conversion
// happens here: the worker runs baseconv's own in WebAssembly.
'use strict';

(function () {
  const view = document.getElementById('exact');
  const form = document.getElementById('exact-form');
  const fields = {
    number: document.getElementById('number'),
    from: document.getElementById('from'),
    to: document.getElementById('to'),
    digits: document.getElementById('digits'),
    rounding: document.getElementById('rounding'),
    group: document.getElementById('group'),
    lower: document.getElementById('lower'),
  };
  const status = document.getElementById('status');
  const error = document.getElementById('error');
  const results = document.getElementById('results');
  const announcer = document.getElementById('announcer');

  // The address: #from=10&to=2,16&d=64&n=0.1, with r, g and lower when they are not the defaults.
  const DEFAULTS = {from: '10', to: '16', d: '64', r: 'down', g: '0', lower: '', n: ''};
  // Characters a fragment may hold as they are; every other one is percent-encoded.
  const PLAIN = /[A-Za-z0-9\-._~!$'()*+,;:@/?]/;

  function encodeValue(text) {
    let encoded = '';
    for (const character of text)
      encoded += PLAIN.test(character) ? character : encodeURIComponent(character);
    return encoded;
  }

  // The value as the address means it, or null where its percent-encoding is malformed.
  function decodeValue(text) {
    try {
      return decodeURIComponent(text);
    } catch (malformed) {
      return null;
    }
  }

  // A control character (C0, DEL or C1), which no field holds as typed and no option takes.
  const CONTROL = /[\u0000-\u001f\u007f-\u009f]/;

  // How a character is named in a message: U+000A.
  function codePoint(character) {
    return 'U+' + character.codePointAt(0).toString(16).toUpperCase().padStart(4, '0');
  }

  // A value in a message: a long one by its beginning.
  function quoted(text) {
    const shown = text.length <= 40 ? text : text.slice(0, 40) + '\u2026';
    return '\u2018' + shown.replace(/[\u0000-\u001f\u007f-\u009f]/g, codePoint) + '\u2019';
  }

  function stateOfForm() {
    return {
      from: fields.from.value.trim(),
      to: fields.to.value.replace(/\s+/g, ''),
      d: fields.digits.value.trim(),
      r: fields.rounding.value,
      g: fields.group.value.trim(),
      lower: fields.lower.checked ? '1' : '',
      n: fields.number.value,
    };
  }

  // The state the address holds, and what in it cannot be read: an unknown or repeated key,
  // malformed percent-encoding, a control character. A value that cannot be read keeps its
  // default, and the problems are shown instead of any result.
  function stateOfAddress() {
    const state = Object.assign({}, DEFAULTS);
    const problems = [];
    const seen = new Set();
    const fragment = location.hash.replace(/^#/, '');
    for (const pair of fragment.split('&')) {
      if (pair === '')
        continue; // an empty part says nothing: "#n=1&", "#&n=1"
      const equals = pair.indexOf('=');
      const key = equals < 0 ? pair : pair.slice(0, equals);
      if (!(key in DEFAULTS)) {
        problems.push('the key ' + quoted(decodeValue(key) ?? key) + ' is not one of the form\'s');
        continue;
      }
      if (seen.has(key)) {
        problems.push('the key ' + quoted(key) + ' is given twice');
        continue;
      }
      seen.add(key);
      if (equals < 0) {
        problems.push('the key ' + quoted(key) + ' has no value');
        continue;
      }
      const raw = pair.slice(equals + 1);
      const value = decodeValue(raw);
      if (value === null) {
        problems.push('the value of ' + key + ', ' + quoted(raw) +
                      ', is not valid percent-encoding');
        continue;
      }
      const control = value.match(CONTROL);
      if (control) {
        problems.push('the value of ' + key + ' holds the control character ' +
                      codePoint(control[0]));
        continue;
      }
      state[key] = value;
    }
    return {state, problems};
  }

  function showState(state) {
    fields.from.value = state.from;
    fields.to.value = state.to;
    fields.digits.value = state.d;
    fields.rounding.value = state.r === 'nearest' ? 'nearest' : 'down';
    fields.group.value = state.g;
    fields.lower.checked = state.lower !== '' && state.lower !== '0';
    fields.number.value = state.n;
  }

  function addressOf(state) {
    const parts = ['from=' + encodeValue(state.from), 'to=' + encodeValue(state.to)];
    parts.push('d=' + encodeValue(state.d));
    for (const key of ['r', 'g', 'lower'])
      if (state[key] !== DEFAULTS[key])
        parts.push(key + '=' + encodeValue(state[key]));
    parts.push('n=' + encodeValue(state.n));
    return '#' + parts.join('&');
  }

  // baseconv's command line for the state, a list of arguments that reach it as they are, each
  // value whole; -i for the expansions' shapes.
  function argumentsOf(state) {
    const args = ['-i', '-f', state.from, '-t', state.to, '-d', state.d, '--round', state.r,
                  '-g', state.g];
    if (state.lower)
      args.push('--lower');
    return args;
  }

  // The worker answers one request at a time, each target base as soon as it is done. While one
  // runs, the newest of those that arrive meanwhile waits, so that fast typing never queues
  // stale work; once the running one has taken RESTART_MS, the worker is ended and a fresh one
  // takes the newest, so that the page always answers the last input within about that time.
  let worker = null;
  let lastId = 0;
  let running = null; // {request, started, bases}
  let waiting = null;
  let slowTimer = 0;
  let restartTimer = 0;
  // Beyond this, a conversion shows that it is still working.
  const SLOW_MS = 150;
  const RESTART_MS = 300;

  function startWorker() {
    worker = new Worker('exact-worker.js');
    worker.onmessage = received;
    if (document.getElementById('symbol-list').children.length === 0)
      worker.postMessage({symbols: true});
    // A worker that cannot start (its WebAssembly missing or refused) leaves nothing to wait for.
    worker.onerror = () => {
      running = waiting = null;
      clearTimeout(restartTimer);
      settle();
      showMessage('The converter could not be started.');
    };
  }

  // While a request is unanswered the view carries data-pending, and after SLOW_MS it says so.
  function send(request) {
    running = {request, started: performance.now(), bases: null};
    view.dataset.pending = 'true';
    worker.postMessage(request);
    clearTimeout(slowTimer);
    slowTimer = setTimeout(() => {
      status.textContent = 'Converting\u2026';
      results.setAttribute('aria-busy', 'true');
    }, SLOW_MS);
  }

  function settle() {
    clearTimeout(slowTimer);
    status.textContent = '';
    results.removeAttribute('aria-busy');
    delete view.dataset.pending;
  }

  // Ends the worker and its work, and starts the newest request on a fresh one.
  function restart() {
    clearTimeout(restartTimer);
    worker.terminate();
    startWorker();
    running = null;
    const next = waiting;
    waiting = null;
    send(next);
  }

  // Ends the work in progress and forgets what waits: nothing is to be shown of either.
  function giveUp() {
    clearTimeout(restartTimer);
    waiting = null;
    if (running) {
      worker.terminate();
      startWorker();
      running = null;
    }
    settle();
  }

  function request(state) {
    const next = {id: ++lastId, args: argumentsOf(state), text: state.n};
    if (!running) {
      send(next);
      return;
    }
    waiting = next;
    clearTimeout(restartTimer);
    const age = performance.now() - running.started;
    restartTimer = setTimeout(() => { if (running && waiting) restart(); },
                              Math.max(0, RESTART_MS - age));
  }

  function received(event) {
    const data = event.data;
    if (data.symbols !== undefined) {
      showSymbols(data.symbols);
      return;
    }
    if (!running || data.id !== running.request.id)
      return; // from a request already given up
    // The rows of a request that a newer one waits for are not drawn: the newer one's come soon.
    const current = !waiting;
    if (data.kind === 'D') {
      clearTimeout(restartTimer);
      const answered = running;
      running = null;
      if (waiting) {
        const next = waiting;
        waiting = null;
        send(next);
      } else {
        settle();
        if (answered.bases)
          announce(answered.said.join('. '));
      }
      return;
    }
    if (!current)
      return;
    if (data.kind === 'O') {
      running.bases = data.bases;
      running.said = [];
      error.hidden = true;
      error.textContent = '';
      clearResults();
    } else if (data.kind === 'T') {
      showTarget(running, data.target, data.answer);
    } else {
      showMessage(data.body);
    }
  }

  // The addresses of the long results' Blobs: each keeps its Blob alive until it is revoked.
  let blobUrls = [];

  function clearResults() {
    blobUrls.forEach((url) => URL.revokeObjectURL(url));
    blobUrls = [];
    results.replaceChildren();
  }

  // A result's shape under -i: terminates or repeats, m digits before the period, a period of L.
  function shapeOf(kind, before, period) {
    const element = document.createElement('p');
    element.className = 'result-shape';
    element.textContent = kind + ', m = ' + before + ', L = ' + period;
    element.title = 'm: fraction digits before the period; L: length of the period';
    return element;
  }

  function acknowledge(button, label) {
    button.textContent = 'Copied';
    announce('Copied');
    setTimeout(() => { button.textContent = label; }, 1500);
  }

  function copy(text, button) {
    const done = () => acknowledge(button, 'Copy');
    if (navigator.clipboard && window.isSecureContext) {
      navigator.clipboard.writeText(text).then(done, () => copyBySelection(text, done));
    } else {
      copyBySelection(text, done);
    }
  }

  // A long result goes to the clipboard as the Blob the worker made, so that this thread never
  // builds its text; where the clipboard takes no Blob, its text is read in the background.
  function copyBlob(blob, button) {
    const done = () => acknowledge(button, 'Copy all');
    const asText = () => blob.text().then((text) => copy(text, button));
    if (navigator.clipboard && window.isSecureContext && window.ClipboardItem) {
      navigator.clipboard.write([new ClipboardItem({'text/plain': blob})]).then(done, asText);
    } else {
      asText();
    }
  }

  // Where the clipboard interface is not offered (a page served to another machine over plain
  // http), the text is selected and copied as a user would.
  function copyBySelection(text, done) {
    const area = document.createElement('textarea');
    area.value = text;
    area.setAttribute('readonly', '');
    area.className = 'visually-hidden';
    document.body.append(area);
    area.select();
    const copied = document.execCommand('copy');
    area.remove();
    if (copied)
      done();
  }

  function button(label, name, action) {
    const element = document.createElement('button');
    element.type = 'button';
    element.className = 'copy';
    element.textContent = label;
    element.setAttribute('aria-label', name);
    element.addEventListener('click', () => action(element));
    return element;
  }

  function heading(base) {
    const element = document.createElement('h3');
    element.className = 'result-base';
    element.textContent = 'Base ' + base;
    return element;
  }

  const COUNT = new Intl.NumberFormat('en');

  // A result in its row: whole up to the worker's SHOWN characters, beyond by its beginning and
  // its end, with its length, a copy of all of it and a download.
  function resultRow(base, result) {
    const row = document.createElement('li');
    row.className = 'result';
    row.dataset.base = base;
    const digits = document.createElement('p');
    digits.className = 'result-digits';
    const actions = document.createElement('div');
    actions.className = 'result-actions';
    const shape = shapeOf(...result.shape);
    if (result.blob === undefined) {
      digits.textContent = result.text;
      actions.append(button('Copy', 'Copy the result in base ' + base,
                            (element) => copy(result.text, element)));
      row.append(heading(base), digits, shape, actions);
      return row;
    }
    const head = document.createElement('span');
    head.className = 'result-head';
    head.textContent = result.head;
    const gap = document.createElement('span');
    gap.className = 'result-gap';
    gap.textContent = ' \u2026 ';
    gap.setAttribute('aria-label', 'digits left out');
    const tail = document.createElement('span');
    tail.className = 'result-tail';
    tail.textContent = result.tail;
    digits.append(head, gap, tail);
    const length = document.createElement('p');
    length.className = 'result-length';
    length.textContent = COUNT.format(result.length) + ' characters: the first and last ' +
                         COUNT.format(result.head.length) + ' are shown';
    const download = document.createElement('a');
    download.className = 'copy download';
    download.textContent = 'Download';
    download.href = URL.createObjectURL(result.blob);
    blobUrls.push(download.href);
    download.download = 'base-' + base + '.txt';
    download.setAttribute('aria-label', 'Download the result in base ' + base);
    actions.append(button('Copy all', 'Copy the whole result in base ' + base,
                          (element) => copyBlob(result.blob, element)), download);
    row.append(heading(base), digits, length, shape, actions);
    return row;
  }

  // A row whose base has a message instead of a result (its digit budget does not fit in
  // memory).
  function messageRow(base, text) {
    const row = document.createElement('li');
    row.className = 'result';
    row.dataset.base = base;
    const message = document.createElement('p');
    message.className = 'result-message error';
    message.textContent = text;
    row.append(heading(base), message);
    return row;
  }

  // What a screen reader hears: the results themselves, a long one by its first digits.
  const ANNOUNCED_CHARACTERS = 80;

  function announce(text) {
    announcer.textContent = text;
  }

  function spoken(text, length) {
    if (length <= ANNOUNCED_CHARACTERS)
      return text;
    return text.slice(0, ANNOUNCED_CHARACTERS) + '\u2026, ' + length + ' characters';
  }

  function showTarget(current, target, answer) {
    const base = current.bases[target];
    if (answer.kind === 'R') {
      if (answer.length === 0)
        return; // a number of spaces alone, or nothing
      results.append(resultRow(base, answer));
      const text = answer.text ?? answer.head;
      current.said.push('Base ' + base + ': ' + spoken(text, answer.length) + ', ' +
                        answer.shape[0]);
    } else {
      results.append(messageRow(base, answer.body));
      current.said.push('Base ' + base + ': ' + answer.body);
    }
  }

  // Messages that quote a long value show its two ends.
  const LONGEST_MESSAGE = 400;

  // A message instead of every result: a usage problem, the number's fault, the address's.
  function showMessage(text) {
    if (text.length > LONGEST_MESSAGE)
      text = text.slice(0, LONGEST_MESSAGE / 2) + '\u2026' + text.slice(-LONGEST_MESSAGE / 2);
    clearResults();
    error.textContent = text;
    error.hidden = false;
    announce(text);
  }

  function showSymbols(symbols) {
    const list = document.getElementById('symbol-list');
    for (let value = 0; value < symbols.length; ++value) {
      const item = document.createElement('li');
      const number = document.createElement('span');
      number.className = 'symbol-value';
      number.textContent = value;
      const symbol = document.createElement('code');
      symbol.textContent = symbols[value];
      item.append(number, ' ', symbol);
      list.append(item);
    }
  }

  function changed() {
    const state = stateOfForm();
    history.replaceState(null, '', addressOf(state));
    request(state);
  }

  // One number: Enter does not start a second line.
  fields.number.addEventListener('keydown', (event) => {
    if (event.key === 'Enter')
      event.preventDefault();
  });
  // The number, the bases and the writing options all report here.
  view.addEventListener('input', changed);
  form.addEventListener('submit', (event) => event.preventDefault());
  // The address's state: converted, or its problems shown and nothing converted. An address that
  // cannot be read is left as it is, so that what it says can still be seen in it.
  function followAddress() {
    const {state, problems} = stateOfAddress();
    showState(state);
    if (problems.length !== 0) {
      giveUp();
      showMessage('The address cannot be read: ' + problems.join('; ') + '.');
      return;
    }
    history.replaceState(null, '', addressOf(state));
    request(state);
  }

  window.addEventListener('hashchange', followAddress);

  startWorker();
  followAddress();
})();
