// The WebAssembly is embedded in the page deflated (raw deflate, base64; the build's
// tools/pack_wasm.js packs it after the link). Left to itself, Emscripten would hand that data:
// URL to fetch(), which takes many times longer than decoding it here; so the page decodes the
// base64, inflates it with the browser's own DecompressionStream and instantiates the program
// from the bytes. Browsers that decode base64 into bytes themselves do it in a fraction of a
// millisecond; elsewhere Emscripten's own reader, atob and a loop, does it.
//
// The inflating stream is fed and read right here, in the page's script, with no fetch or blob
// in between, and the first frame comes as soon as it did from the plain bytes (bench/README.md).
// Then the program is compiled and instantiated at once: the browser compiles the functions lazily, on their first call, so
// compiling takes about a millisecond, while an asynchronous compile waits for turns on the
// page's thread that the parser and the page's first paint ("Loading…") take first. A browser
// that refuses to compile at once on the page's thread (some limit its size) gets the
// asynchronous way.
Module['instantiateWasm'] = function (imports, receiveInstance) {
  var packed = typeof Uint8Array['fromBase64'] === 'function'
    ? Uint8Array['fromBase64'](wasmBinaryFile.slice(wasmBinaryFile.indexOf(',') + 1))
    : getBinary(wasmBinaryFile);
  var reader = null;
  var pieces = [];
  var length = 0;

  function start(bytes) {
    var instance = null;
    try {
      instance = new WebAssembly.Instance(new WebAssembly.Module(bytes), imports);
    } catch (error) {
      instance = null;
    }
    if (instance) {
      receiveInstance(instance);
      return;
    }
    WebAssembly.instantiate(bytes, imports).then(function (output) {
      receiveInstance(output['instance']);
    }, abort);
  }

  function read(piece) {
    if (!piece.done) {
      pieces.push(piece.value);
      length += piece.value.length;
      return reader.read().then(read);
    }
    var bytes = pieces.length === 1 ? pieces[0] : new Uint8Array(length);
    if (pieces.length !== 1) {
      for (var i = 0, at = 0; i < pieces.length; at += pieces[i].length, ++i) {
        bytes.set(pieces[i], at);
      }
    }
    start(bytes);
  }
  // A browser without the raw deflate stream (before Chromium 103, Firefox 113, Safari 16.4)
  // aborts here too, and the status line says that the display could not start.
  Promise.resolve().then(function () {
    var inflater = new DecompressionStream('deflate-raw');
    var writer = inflater.writable.getWriter();
    writer.write(packed);
    writer.close();
    reader = inflater.readable.getReader();
    return reader.read().then(read);
  }).catch(abort);
  return {};
};
