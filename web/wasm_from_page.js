// The WebAssembly is embedded in the page as base64. Left to itself, Emscripten hands that data:
// URL to fetch(), which takes many times longer than decoding it with atob; so the page decodes it
// with Emscripten's own base64 reader and instantiates it from the bytes.
Module['instantiateWasm'] = function (imports, receiveInstance) {
  WebAssembly.instantiate(getBinary(wasmBinaryFile), imports).then(function (output) {
    receiveInstance(output['instance']);
  }, abort);
  return {};
};
