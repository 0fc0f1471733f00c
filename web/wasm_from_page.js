// The WebAssembly is embedded in the page as base64. Left to itself, Emscripten hands that data:
// URL to fetch(), which takes many times longer than decoding it here; so the page decodes it
// and instantiates it from the bytes. Browsers that decode base64 into bytes themselves do it in
// a fraction of a millisecond; elsewhere Emscripten's own reader, atob and a loop, does it.
Module['instantiateWasm'] = function (imports, receiveInstance) {
  var bytes = typeof Uint8Array['fromBase64'] === 'function'
    ? Uint8Array['fromBase64'](wasmBinaryFile.slice(wasmBinaryFile.indexOf(',') + 1))
    : getBinary(wasmBinaryFile);
  WebAssembly.instantiate(bytes, imports).then(function (output) {
    receiveInstance(output['instance']);
  }, abort);
  return {};
};
