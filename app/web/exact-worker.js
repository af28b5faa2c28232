// The exact view's worker: converts off the page's thread, so that typing never waits for a long
// conversion. Each message {id, args, text} (args: baseconv's options, one argument a line) is
// answered with {id, kind, body, milliseconds}: kind "R" and baseconv's output line, "N" and the
// message of a rejected number, "U" and a usage problem, or "F" when the conversion failed (out
// of memory); milliseconds is the time the conversion took here.
// The symbols message is answered with the 68 digit symbols.
'use strict';

importScripts('baseconv-exact.js');

let module = createExactModule();
const encoder = new TextEncoder();
const decoder = new TextDecoder();

// The text as UTF-8 bytes in the module's memory; the caller frees the pointer.
function store(instance, text) {
  const bytes = encoder.encode(text);
  const pointer = instance._malloc(bytes.length + 1);
  instance.HEAPU8.set(bytes, pointer);
  return [pointer, bytes.length];
}

function convert(instance, args, text) {
  const [argsPointer, argsLength] = store(instance, args);
  const [textPointer, textLength] = store(instance, text);
  try {
    const reply = instance._exactConvert(argsPointer, argsLength, textPointer, textLength);
    // Read after the call: a conversion that grew the memory replaced HEAPU8.
    const bytes = instance.HEAPU8.subarray(reply, reply + instance._exactReplyLength());
    const answer = decoder.decode(bytes);
    return {kind: answer[0], body: answer.slice(1)};
  } finally {
    instance._free(argsPointer);
    instance._free(textPointer);
  }
}

onmessage = async (event) => {
  const request = event.data;
  const instance = await module;
  if (request.symbols) {
    const pointer = instance._exactSymbols();
    postMessage({symbols: decoder.decode(instance.HEAPU8.subarray(pointer, pointer + 68))});
    return;
  }
  try {
    const start = performance.now();
    const answer = convert(instance, request.args, request.text);
    postMessage({id: request.id, milliseconds: performance.now() - start, ...answer});
  } catch (failure) {
    // The module ended itself (out of memory): answer, and start a fresh one for what follows.
    module = createExactModule();
    postMessage({id: request.id, kind: 'F', body: 'The conversion ran out of memory.'});
  }
};
