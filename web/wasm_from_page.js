// The WebAssembly is embedded in the page as base64. Left to itself, Emscripten hands that data:
// URL to fetch(), which takes many times longer than decoding it here; so the page decodes it
// and instantiates it from the bytes. Browsers that decode base64 into bytes themselves do it in
// a fraction of a millisecond; elsewhere Emscripten's own reader, atob and a loop, does it.
//
// The program is compiled and instantiated at once, in the page's script, and starts as soon as
// the script ends: the browser compiles the functions lazily, on their first call, so compiling
// takes about a millisecond, while an asynchronous compile waits for turns on the page's thread
// that the parser and the page's first paint ("Loading…") take first. A browser that refuses to
// compile at once on the page's thread (some limit its size) gets the asynchronous way.
Module['instantiateWasm'] = function (imports, receiveInstance) {
  var bytes = typeof Uint8Array['fromBase64'] === 'function'
    ? Uint8Array['fromBase64'](wasmBinaryFile.slice(wasmBinaryFile.indexOf(',') + 1))
    : getBinary(wasmBinaryFile);
  var instance = null;
  try {
    instance = new WebAssembly.Instance(new WebAssembly.Module(bytes), imports);
  } catch (error) {
    instance = null;
  }
  if (instance) {
    receiveInstance(instance);
    return instance['exports'];
  }
  WebAssembly.instantiate(bytes, imports).then(function (output) {
    receiveInstance(output['instance']);
  }, abort);
  return {};
};
