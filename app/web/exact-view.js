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

  function decodeValue(text) {
    try {
      return decodeURIComponent(text);
    } catch (malformed) {
      return null;
    }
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

  function stateOfAddress() {
    const state = Object.assign({}, DEFAULTS);
    for (const pair of location.hash.replace(/^#/, '').split('&')) {
      const equals = pair.indexOf('=');
      if (equals < 0)
        continue;
      const key = pair.slice(0, equals);
      const value = decodeValue(pair.slice(equals + 1));
      if (key in state && value !== null)
        state[key] = value;
    }
    return state;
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

  // baseconv's command line for the state, one argument a line; -i for the expansions' shapes.
  function argumentsOf(state) {
    const args = ['-i', '-f', state.from, '-t', state.to, '-d', state.d, '--round', state.r,
                  '-g', state.g];
    if (state.lower)
      args.push('--lower');
    return args.join('\n');
  }

  // The worker answers one request at a time; while one runs, only the newest of those that
  // arrive meanwhile waits, so that fast typing never queues stale work.
  const worker = new Worker('exact-worker.js');
  let lastId = 0;
  let running = null;
  let waiting = null;
  let slowTimer = 0;
  // Beyond this, a conversion shows that it is still working.
  const SLOW_MS = 150;

  // While a request is unanswered the view carries data-pending, and after SLOW_MS it says so.
  function send(request) {
    running = request;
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

  function request(state) {
    const next = {id: ++lastId, args: argumentsOf(state), text: state.n, bases: state.to};
    if (running)
      waiting = next;
    else
      send(next);
  }

  worker.onmessage = (event) => {
    if (event.data.symbols !== undefined) {
      showSymbols(event.data.symbols);
      return;
    }
    const answered = running;
    running = null;
    if (waiting) {
      const next = waiting;
      waiting = null;
      send(next);
    } else {
      settle();
    }
    if (answered && answered.id === event.data.id && !running)
      showAnswer(answered, event.data);
  };

  // A worker that cannot start (its WebAssembly missing or refused) leaves nothing to wait for.
  worker.onerror = () => {
    running = waiting = null;
    settle();
    showAnswer(null, {kind: 'F', body: 'The converter could not be started.'});
  };

  // A result's shape under -i: terminates or repeats, m digits before the period, a period of L.
  function shapeOf(kind, before, period) {
    const element = document.createElement('p');
    element.className = 'result-shape';
    element.textContent = kind + ', m = ' + before + ', L = ' + period;
    element.title = 'm: fraction digits before the period; L: length of the period';
    return element;
  }

  function copy(text, button) {
    const done = () => {
      button.textContent = 'Copied';
      announce('Copied');
      setTimeout(() => { button.textContent = 'Copy'; }, 1500);
    };
    if (navigator.clipboard && window.isSecureContext) {
      navigator.clipboard.writeText(text).then(done, () => copyBySelection(text, done));
    } else {
      copyBySelection(text, done);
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

  function resultRow(base, text, shape) {
    const row = document.createElement('li');
    row.className = 'result';
    row.dataset.base = base;
    const heading = document.createElement('h3');
    heading.className = 'result-base';
    heading.textContent = 'Base ' + base;
    const digits = document.createElement('p');
    digits.className = 'result-digits';
    digits.textContent = text;
    const button = document.createElement('button');
    button.type = 'button';
    button.className = 'copy';
    button.textContent = 'Copy';
    button.setAttribute('aria-label', 'Copy the result in base ' + base);
    button.addEventListener('click', () => copy(text, button));
    row.append(heading, digits, shape, button);
    return row;
  }

  // What a screen reader hears: the results themselves, a long one by its first digits.
  const ANNOUNCED_CHARACTERS = 80;

  function announce(text) {
    announcer.textContent = text;
  }

  function spoken(text) {
    if (text.length <= ANNOUNCED_CHARACTERS)
      return text;
    return text.slice(0, ANNOUNCED_CHARACTERS) + '\u2026, ' + text.length + ' characters';
  }

  function showAnswer(request, answer) {
    results.replaceChildren();
    if (answer.kind !== 'R') {
      error.textContent = answer.body;
      error.hidden = false;
      announce(answer.body);
      return;
    }
    error.hidden = true;
    error.textContent = '';
    if (answer.body === '') { // a number of spaces alone, or nothing
      announce('');
      return;
    }
    const bases = request.bases.split(',');
    const fieldsOfLine = answer.body.split('\t');
    const said = [];
    for (let i = 0; i < bases.length; ++i) {
      const [text, kind, before, period] = fieldsOfLine.slice(4 * i, 4 * i + 4);
      results.append(resultRow(bases[i], text, shapeOf(kind, before, period)));
      said.push('Base ' + bases[i] + ': ' + spoken(text) + ', ' + kind);
    }
    announce(said.join('. '));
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
  window.addEventListener('hashchange', () => {
    const state = stateOfAddress();
    showState(state);
    request(state);
  });

  worker.postMessage({symbols: true});
  const start = stateOfAddress();
  showState(start);
  history.replaceState(null, '', addressOf(start));
  request(start);
})();
