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
    format: document.getElementById('format'),
    bits: document.getElementById('bits'),
    fixed: document.getElementById('fixed'),
    unsigned: document.getElementById('unsigned'),
    code: document.getElementById('code'),
    fraction: document.getElementById('fraction'),
  };
  // The working: collapsed by default, and asked for only while it is open.
  const working = document.getElementById('working');
  const workingBody = document.getElementById('working-body');
  const status = document.getElementById('status');
  const error = document.getElementById('error');
  const pointer = document.getElementById('error-pointer');
  const results = document.getElementById('results');
  const summary = document.getElementById('format-summary');
  const announcer = document.getElementById('announcer');

  // The address: #from=10&to=2,16&d=64&n=0.1, with r, g and lower when they are not the defaults,
  // and a machine format: format=bits&bits=32, format=fixed&fixed=1.15 or format=binary64, with
  // code=encode or code=decode and unsigned=1; fraction=1 for answers as fractions, steps=1 with
  // the working open.
  const DEFAULTS = {from: '10', to: '16', d: '64', r: 'down', g: '0', lower: '', format: '',
                    bits: '32', fixed: '1.15', unsigned: '', code: '', fraction: '', steps: '',
                    n: ''};
  // The rounding a machine format takes unless told: to the nearest, as IEEE 754's default; a
  // cut fraction alone is cut down.
  const FORMAT_ROUNDING = 'nearest';
  // The float formats' other names, which baseconv takes too.
  const FLOAT_ALIASES = {half: 'binary16', single: 'binary32', double: 'binary64',
                         quad: 'binary128'};

  // A box that the address checks: any value but nothing and 0.
  function isSet(value) {
    return value !== '' && value !== '0';
  }

  function roundingDefault(format) {
    return format === '' ? DEFAULTS.r : FORMAT_ROUNDING;
  }

  // What kind of format the state names: '', 'bits', 'fixed' or 'float'.
  function formatKind(format) {
    return format === '' || format === 'bits' || format === 'fixed' ? format : 'float';
  }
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
      format: fields.format.value,
      bits: fields.bits.value.trim(),
      fixed: fields.fixed.value.trim(),
      unsigned: fields.unsigned.checked ? '1' : '',
      code: fields.code.value,
      fraction: fields.fraction.checked ? '1' : '',
      steps: working.open ? '1' : '',
      n: fields.number.value,
    };
  }

  // The state the address holds, and what in it cannot be read: an unknown or repeated key,
  // malformed percent-encoding, a control character. A value that cannot be read keeps its
  // default, and the problems are shown instead of any result.
  function stateOfAddress() {
    const state = Object.assign({}, DEFAULTS, {r: null});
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
    if (state.r === null)
      state.r = roundingDefault(state.format);
    if (state.code !== '' && state.code !== 'encode' && state.code !== 'decode')
      problems.push('the value of code, ' + quoted(state.code) + ', is not encode or decode');
    return {state, problems};
  }

  function showState(state) {
    fields.from.value = state.from;
    fields.to.value = state.to;
    fields.digits.value = state.d;
    fields.rounding.value = state.r === 'nearest' ? 'nearest' : 'down';
    fields.group.value = state.g;
    fields.lower.checked = isSet(state.lower);
    fields.format.value = FLOAT_ALIASES[state.format] ?? state.format;
    fields.bits.value = state.bits;
    fields.fixed.value = state.fixed;
    fields.unsigned.checked = isSet(state.unsigned);
    fields.code.value = state.code;
    fields.fraction.checked = isSet(state.fraction);
    working.open = isSet(state.steps);
    stepsShown = working.open;
    fields.number.value = state.n;
    shownFormat = fields.format.value;
    showFormatFields();
  }

  // The fields of the chosen format alone: its width or M.N, unsigned for the integer formats,
  // and what to show of it for any format.
  function showFormatFields() {
    const kind = formatKind(fields.format.value);
    for (const field of view.querySelectorAll('[data-format]')) {
      const wanted = field.dataset.format.split(' ');
      field.hidden = !(kind !== '' && (wanted.includes('any') || wanted.includes(kind)));
    }
  }

  // The keys of the state's format that count: none without a format, the width or M.N of the
  // integer formats, unsigned for those alone.
  function formatKeys(state) {
    const kind = formatKind(state.format);
    if (kind === '')
      return [];
    const keys = ['format'];
    if (kind !== 'float')
      keys.push(kind, 'unsigned');
    keys.push('code');
    return keys;
  }

  function addressOf(state) {
    const parts = ['from=' + encodeValue(state.from), 'to=' + encodeValue(state.to)];
    parts.push('d=' + encodeValue(state.d));
    if (state.r !== roundingDefault(state.format))
      parts.push('r=' + encodeValue(state.r));
    for (const key of ['g', 'lower', ...formatKeys(state), 'fraction', 'steps'])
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
    if (isSet(state.lower))
      args.push('--lower');
    const keys = formatKeys(state);
    const kind = formatKind(state.format);
    if (kind === 'bits' || kind === 'fixed')
      args.push('--' + kind, state[kind]);
    else if (kind === 'float')
      args.push('--float', state.format);
    if (keys.includes('unsigned') && isSet(state.unsigned))
      args.push('--unsigned');
    if (keys.includes('code') && state.code !== '')
      args.push('--' + state.code);
    if (isSet(state.fraction))
      args.push('--fraction');
    if (showsWorking(state))
      args.push('--steps');
    return args;
  }

  // The working is written for a conversion alone: a machine format's rounding has none.
  function showsWorking(state) {
    return isSet(state.steps) && formatKind(state.format) === '';
  }

  // What -i writes after each result, and so how a row shows it: the shape of the expansion
  // without a format; with one, nothing for an integer, the rounding's error for fixed point;
  // for a float its three fields, the hexadecimal float and the class, then the error, or,
  // decoding a NaN, whether it is quiet and its payload.
  function layoutOf(state) {
    const kind = formatKind(state.format);
    const decode = formatKeys(state).includes('code') && state.code === 'decode';
    if (kind === '')
      return {kind: 'shape', columns: 3};
    if (kind === 'bits')
      return {kind: 'none', columns: 0};
    if (kind === 'fixed')
      return decode ? {kind: 'none', columns: 0} : {kind: 'error', columns: 1};
    return {kind: 'float', decode, columns: decode ? 7 : 6, name: state.format};
  }

  // The worker answers one request at a time, each target base as soon as it is done. While one
  // runs, the newest of those that arrive meanwhile waits, so that fast typing never queues
  // stale work; once the running one has taken RESTART_MS, the worker is ended and a fresh one
  // takes the newest, so that the page always answers the last input within about that time.
  let worker = null;
  let lastId = 0;
  // The state of the last request, as a text: the same state is not asked for twice in a row.
  let lastAsked = null;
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
      lastAsked = null;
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
    lastAsked = null;
    if (running) {
      worker.terminate();
      startWorker();
      running = null;
    }
    settle();
  }

  function request(state) {
    lastAsked = JSON.stringify(state);
    const layout = layoutOf(state);
    const next = {id: ++lastId, args: argumentsOf(state), text: state.n, columns: layout.columns,
                  layout, steps: showsWorking(state)};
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
      hideMessage();
      clearResults();
    } else if (data.kind === 'T' && data.answer.offset !== undefined) {
      // A fault of the number that only its evaluation finds (a division by zero): the same in
      // every base, said once, pointed at.
      running.bases = null;
      showMessage(data.answer.body, running.request.text, data.answer.offset);
    } else if (data.kind === 'T') {
      showTarget(running, data.target, data.answer);
    } else {
      showMessage(data.body, running.request.text, data.offset);
    }
  }

  // The addresses of the long results' Blobs: each keeps its Blob alive until it is revoked.
  let blobUrls = [];

  function clearResults() {
    blobUrls.forEach((url) => URL.revokeObjectURL(url));
    blobUrls = [];
    results.replaceChildren();
    summary.replaceChildren();
    workingBody.replaceChildren();
    if (formatKind(fields.format.value) !== '') {
      const note = document.createElement('p');
      note.className = 'help';
      note.textContent = 'The working is shown for a conversion without a machine format.';
      workingBody.append(note);
    }
  }

  // A target's working: each part's header line, then its steps as a list.
  function workingOf(base, lines) {
    const section = document.createElement('section');
    section.className = 'working-base';
    section.dataset.base = base;
    const title = document.createElement('h3');
    title.className = 'result-base';
    title.textContent = 'Base ' + base;
    section.append(title);
    let steps = null;
    for (const line of lines.split('\n')) {
      if (line.startsWith('  ')) {
        if (steps === null) {
          steps = document.createElement('ul');
          steps.className = 'working-steps';
          section.append(steps);
        }
        const step = document.createElement('li');
        step.textContent = line.trim();
        steps.append(step);
      } else {
        const part = document.createElement('p');
        part.className = 'working-part';
        part.textContent = line;
        section.append(part);
        steps = null;
      }
    }
    return section;
  }

  // A result's shape under -i: terminates or repeats, m digits before the period, a period of L.
  function shapeOf(kind, before, period) {
    const element = document.createElement('p');
    element.className = 'result-shape';
    element.textContent = kind + ', m = ' + before + ', L = ' + period;
    element.title = 'm: fraction digits before the period; L: length of the period';
    return element;
  }

  // A machine format's columns as a list of names and values.
  function fieldList(pairs) {
    const list = document.createElement('dl');
    list.className = 'result-fields';
    for (const [name, value, code] of pairs) {
      const term = document.createElement('dt');
      term.textContent = name;
      const description = document.createElement('dd');
      if (code) {
        const text = document.createElement('code');
        text.textContent = value;
        description.append(text);
      } else {
        description.textContent = value;
      }
      list.append(term, description);
    }
    return list;
  }

  const ERROR_NAME = 'Error (stored \u2212 given)';

  // A float's columns: the sign, exponent and significand fields, the hexadecimal float and the
  // class, which are the same in every output base and shown once above the rows; then the
  // rounding's error, or for a decoded NaN whether it is quiet and its payload, in the row's
  // base.
  function floatSummary(columns, name) {
    const [sign, exponent, significand, hex, kind, quiet] = columns;
    const pairs = [['Sign', sign, true], ['Exponent', exponent, true],
                   ['Significand', significand, true], ['Hexadecimal float', hex, true],
                   ['Class', kind, false]];
    if (columns.length === 7)
      pairs.push(['NaN', quiet, false]);
    const summary = document.createElement('section');
    summary.className = 'format-summary';
    summary.setAttribute('aria-labelledby', 'format-summary-title');
    const title = document.createElement('h3');
    title.id = 'format-summary-title';
    title.className = 'result-base';
    title.textContent = 'As ' + name;
    summary.append(title, fieldList(pairs));
    return summary;
  }

  // What follows a result's digits, by the layout of its columns.
  function detailsOf(columns, layout) {
    if (layout.kind === 'shape')
      return [shapeOf(...columns)];
    if (layout.kind === 'error')
      return [fieldList([[ERROR_NAME, columns[0], true]])];
    if (layout.kind === 'float' && columns.length === 6)
      return [fieldList([[ERROR_NAME, columns[5], true]])];
    if (layout.kind === 'float' && columns.length === 7)
      return [fieldList([['Payload', columns[6], true]])];
    return [];
  }

  // What a screen reader hears after a result: its shape's kind or a float's class.
  function spokenDetail(columns, layout) {
    if (layout.kind === 'shape')
      return ', ' + columns[0];
    if (layout.kind === 'float' && columns.length >= 5)
      return ', ' + columns[4];
    return '';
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
  function resultRow(base, result, layout) {
    const row = document.createElement('li');
    row.className = 'result';
    row.dataset.base = base;
    const digits = document.createElement('p');
    digits.className = 'result-digits';
    const actions = document.createElement('div');
    actions.className = 'result-actions';
    const details = detailsOf(result.shape, layout);
    if (result.blob === undefined) {
      digits.textContent = result.text;
      actions.append(button('Copy', 'Copy the result in base ' + base,
                            (element) => copy(result.text, element)));
      row.append(heading(base), digits, ...details, actions);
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
    row.append(heading(base), digits, length, ...details, actions);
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
      const layout = current.request.layout;
      if (layout.kind === 'float' && answer.shape.length >= 5 && !summary.hasChildNodes())
        summary.append(floatSummary(answer.shape, layout.name));
      results.append(resultRow(base, answer, layout));
      if (answer.working !== undefined)
        workingBody.append(workingOf(base, answer.working));
      const text = answer.text ?? answer.head;
      current.said.push('Base ' + base + ': ' + spoken(text, answer.length) +
                        spokenDetail(answer.shape, layout));
    } else {
      results.append(messageRow(base, answer.body));
      current.said.push('Base ' + base + ': ' + answer.body);
    }
  }

  // Messages that quote a long value show its two ends.
  const LONGEST_MESSAGE = 400;

  // A message instead of every result: a usage problem, the number's fault, the address's. A
  // fault of the number at a character (`offset`: its first byte in the number's UTF-8) is
  // pointed at below the message, and the number box is marked invalid.
  function showMessage(text, number, offset) {
    if (text.length > LONGEST_MESSAGE)
      text = text.slice(0, LONGEST_MESSAGE / 2) + '\u2026' + text.slice(-LONGEST_MESSAGE / 2);
    clearResults();
    error.textContent = text;
    error.hidden = false;
    showPointer(number, offset);
    announce(text);
  }

  function hideMessage() {
    error.hidden = true;
    error.textContent = '';
    showPointer();
  }

  // The characters shown on each side of the one pointed at.
  const POINTER_CONTEXT = 24;

  // The index in the text (in UTF-16 units, as the box counts) of the character whose UTF-8
  // starts at byte `offset`, or null beyond the text.
  function indexOfByte(text, offset) {
    let bytes = 0;
    let index = 0;
    for (const character of text) {
      if (bytes === offset)
        return index;
      const code = character.codePointAt(0);
      bytes += code < 0x80 ? 1 : code < 0x800 ? 2 : code < 0x10000 ? 3 : 4;
      index += character.length;
      if (bytes > offset)
        return null;
    }
    return null;
  }

  // Under the message, the number around the faulty character with that character marked; a
  // press puts the box's caret on it. None without a character to point at.
  function showPointer(number, offset) {
    const index = number === undefined || offset === undefined ? null
                                                               : indexOfByte(number, offset);
    pointer.replaceChildren();
    pointer.hidden = index === null;
    if (index === null) {
      fields.number.removeAttribute('aria-invalid');
      return;
    }
    fields.number.setAttribute('aria-invalid', 'true');
    const character = String.fromCodePoint(number.codePointAt(index));
    const end = index + character.length;
    const before = Array.from(number.slice(0, index));
    const after = Array.from(number.slice(end));
    const shownBefore = (before.length > POINTER_CONTEXT ? '\u2026' : '') +
                        before.slice(-POINTER_CONTEXT).join('');
    const shownAfter = after.slice(0, POINTER_CONTEXT).join('') +
                       (after.length > POINTER_CONTEXT ? '\u2026' : '');
    const mark = document.createElement('mark');
    mark.textContent = character === ' ' ? '\u2423' : character;
    const code = document.createElement('code');
    code.append(shownBefore, mark, shownAfter);
    const go = document.createElement('button');
    go.type = 'button';
    go.className = 'error-at';
    go.setAttribute('aria-label', 'Go to the character in the number');
    go.append(code);
    go.addEventListener('click', () => {
      fields.number.focus();
      fields.number.setSelectionRange(index, end);
    });
    pointer.append(go);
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

  // The address follows the form once typing pauses, so that it always ends with the form's last
  // state: a browser throttles writes to the address, and a write for every key falls behind
  // fast typing. While one waits, the view carries data-address-pending; leaving the page or
  // hiding it writes it at once.
  const ADDRESS_PAUSE_MS = 300;
  let addressTimer = 0;
  let unwritten = null;

  function writeAddressSoon(state) {
    unwritten = state;
    view.dataset.addressPending = 'true';
    clearTimeout(addressTimer);
    addressTimer = setTimeout(writeAddress, ADDRESS_PAUSE_MS);
  }

  function writeAddress() {
    if (unwritten !== null)
      history.replaceState(null, '', addressOf(unwritten));
    forgetAddress();
  }

  // A link followed within the page says the state itself: what waited is not written over it.
  function forgetAddress() {
    clearTimeout(addressTimer);
    unwritten = null;
    delete view.dataset.addressPending;
  }

  window.addEventListener('pagehide', writeAddress);
  document.addEventListener('visibilitychange', () => {
    if (document.visibilityState === 'hidden')
      writeAddress();
  });

  function changed() {
    const state = stateOfForm();
    if (JSON.stringify(state) === lastAsked)
      return;
    writeAddressSoon(state);
    request(state);
  }

  // One number: Enter does not start a second line.
  fields.number.addEventListener('keydown', (event) => {
    if (event.key === 'Enter')
      event.preventDefault();
  });
  // A rounding left at its default follows the format's: a format rounds to the nearest unless
  // told, a cut fraction alone is cut down.
  let shownFormat = fields.format.value;
  function formatChosen() {
    if (fields.rounding.value === roundingDefault(shownFormat))
      fields.rounding.value = roundingDefault(fields.format.value);
    shownFormat = fields.format.value;
    showFormatFields();
  }
  // A choice from a list is reported by its change event too, which is all that some ways of
  // choosing send; a state already asked for is not asked for again.
  fields.format.addEventListener('input', formatChosen);
  fields.format.addEventListener('change', formatChosen);
  // The working's panel reports a toggle of the user's; one of the address's has been asked for.
  let stepsShown = working.open;
  working.addEventListener('toggle', () => {
    if (working.open === stepsShown)
      return;
    stepsShown = working.open;
    changed();
  });
  // The number, the bases, the format, the writing options and the working all report here.
  view.addEventListener('input', changed);
  view.addEventListener('change', (event) => {
    if (event.target instanceof HTMLSelectElement)
      changed();
  });
  form.addEventListener('submit', (event) => event.preventDefault());
  // The address's state: converted, or its problems shown and nothing converted. An address that
  // cannot be read is left as it is, so that what it says can still be seen in it.
  function followAddress() {
    forgetAddress();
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
  // The number is what one comes to type: the keyboard starts there, after what it holds.
  fields.number.focus();
  fields.number.setSelectionRange(fields.number.value.length, fields.number.value.length);
})();
