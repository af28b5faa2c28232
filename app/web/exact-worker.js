// The exact view's worker: converts off the page's thread, so that typing never waits for a long
// conversion. A request {id, args, text, columns, steps} (args: baseconv's options as a list of
// arguments, each passed whole; columns: how many columns -i writes after a result at most;
// steps: whether the working follows each result) is answered by messages carrying its id:
// - {kind: 'U' or 'N', body, offset}: a usage problem, or the number's message; nothing is
//   converted; offset, when the message names a character of the number, is its first byte in
//   the number's UTF-8;
// - {kind: 'O', bases}: the target bases as baseconv read them (numbers);
// - {kind: 'T', target, answer}, once for each target in turn, as soon as it is done: answer is
//   {kind: 'R', length, text} for a result of at most SHOWN characters, {kind: 'R', length,
//   head, tail, blob} for a longer one (its first and last EDGE characters, and the whole text as
//   a Blob, so that the page never holds it as a string), with shape: the columns of -i (the
//   expansion's [kind, before, period], or a machine format's fields) and, with steps, working:
//   the working's lines; or {kind: 'N', body} for
//   the message that takes that row's place ({kind: 'N', body, offset} for a fault of the number
//   that only its evaluation finds, the same in every base: no target follows it), or
//   {kind: 'F', body} when the conversion failed (out of memory);
// - {kind: 'D', milliseconds}: the request is done, in this much time here.
// The symbols message is answered with the 68 digit symbols. A request is never given up here:
// the page ends the whole worker when a newer input must not wait.
'use strict';

importScripts('baseconv-exact.js');

// Results longer than this are shown by their two ends.
const SHOWN = 100000;
const EDGE = 5000;
const TAB = 9;
const LINE_FEED = 10;

let module = createExactModule();
const encoder = new TextEncoder();
const decoder = new TextDecoder();

// The texts as UTF-8 bytes in the module's memory, and a table of each one's address and length;
// the caller frees the pointers.
function store(instance, texts) {
  const pointers = [];
  const table = instance._malloc(8 * texts.length + 4);
  texts.forEach((text, i) => {
    const bytes = encoder.encode(text);
    const pointer = instance._malloc(bytes.length + 1);
    instance.HEAPU8.set(bytes, pointer);
    pointers.push(pointer);
    instance.HEAPU32[(table >> 2) + 2 * i] = pointer;
    instance.HEAPU32[(table >> 2) + 2 * i + 1] = bytes.length;
  });
  return [table, pointers];
}

// A message that names a character of the number carries its offset: its first byte in the
// number's UTF-8.
function withOffset(instance, reply) {
  const offset = instance._exactReplyOffset();
  if (offset > 0)
    reply.offset = offset - 1;
  return reply;
}

// The bytes of the last reply, read after the call: a conversion that grew the memory replaced
// HEAPU8.
function replyBytes(instance, pointer) {
  return instance.HEAPU8.subarray(pointer, pointer + instance._exactReplyLength());
}

function prepare(instance, args, text) {
  const [table, pointers] = store(instance, [text, ...args]);
  try {
    const pointer = instance._exactPrepare(table + 8, args.length, pointers[0],
                                           instance.HEAPU32[(table >> 2) + 1]);
    return withOffset(instance, {kind: String.fromCharCode(instance._exactReplyKind()),
                                 body: decoder.decode(replyBytes(instance, pointer))});
  } finally {
    pointers.forEach((pointer) => instance._free(pointer));
    instance._free(table);
  }
}

// A result line of -i: the text, then at most `columns` columns after tabs (the shape of the
// expansion, or a machine format's fields), found from the end so that a long text is not
// searched.
function resultOf(bytes, columns) {
  let end = bytes.length;
  const shape = [];
  for (let i = 0; i < columns; ++i) {
    const tab = bytes.lastIndexOf(TAB, end - 1);
    if (tab < 0)
      break;
    shape.unshift(decoder.decode(bytes.subarray(tab + 1, end)));
    end = tab;
  }
  const text = bytes.subarray(0, end);
  const result = {kind: 'R', length: text.length, shape};
  if (text.length <= SHOWN) {
    result.text = decoder.decode(text);
  } else {
    result.head = decoder.decode(text.subarray(0, EDGE));
    result.tail = decoder.decode(text.subarray(text.length - EDGE));
    result.blob = new Blob([text], {type: 'text/plain'});
  }
  return result;
}

// With --steps, the working's lines follow the result's line, each after a line feed.
function convertTarget(instance, target, columns, steps) {
  const pointer = instance._exactConvertTarget(target);
  const kind = String.fromCharCode(instance._exactReplyKind());
  let bytes = replyBytes(instance, pointer);
  if (kind !== 'R')
    return withOffset(instance, {kind, body: decoder.decode(bytes)});
  let workingLines;
  if (steps) {
    const end = bytes.indexOf(LINE_FEED);
    if (end >= 0) {
      workingLines = decoder.decode(bytes.subarray(end + 1));
      bytes = bytes.subarray(0, end);
    }
  }
  const result = resultOf(bytes, columns);
  if (workingLines !== undefined)
    result.working = workingLines;
  return result;
}

async function answer(request) {
  const start = performance.now();
  let instance = await module;
  const prepared = prepare(instance, request.args, request.text);
  if (prepared.kind !== 'O') {
    postMessage(Object.assign({id: request.id}, prepared));
    postMessage({id: request.id, kind: 'D', milliseconds: performance.now() - start});
    return;
  }
  const bases = prepared.body.split(',').map(Number);
  postMessage({id: request.id, kind: 'O', bases});
  for (let target = 0; target < bases.length; ++target) {
    let result;
    try {
      result = convertTarget(instance, target, request.columns ?? 3, request.steps);
    } catch (failure) {
      // The module ended itself (out of memory): a fresh one for the targets that follow.
      result = {kind: 'F', body: 'The conversion ran out of memory.'};
      module = createExactModule();
      instance = await module;
      prepare(instance, request.args, request.text);
    }
    postMessage({id: request.id, kind: 'T', target, answer: result});
    // A fault of the number at one of its characters is the same in every base.
    if (result.offset !== undefined)
      break;
  }
  postMessage({id: request.id, kind: 'D', milliseconds: performance.now() - start});
}

async function handle(request) {
  if (request.symbols) {
    const instance = await module;
    const pointer = instance._exactSymbols();
    postMessage({symbols: decoder.decode(instance.HEAPU8.subarray(pointer, pointer + 68))});
    return;
  }
  try {
    await answer(request);
  } catch (failure) {
    // The module ended while reading the request: a fresh one for the next.
    module = createExactModule();
    postMessage({id: request.id, kind: 'F', body: 'The conversion ran out of memory.'});
    postMessage({id: request.id, kind: 'D', milliseconds: 0});
  }
}

// One request at a time, in the order they came.
let queue = Promise.resolve();
onmessage = (event) => {
  queue = queue.then(() => handle(event.data));
};
