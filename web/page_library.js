// The page's side of page_bridge.h: each call is passed on to the function of the same purpose
// that the page's script puts on Module before the program starts.
mergeInto(LibraryManager.library, {
  // A view of the program's memory, not a copy.
  webShowFrame: function (pixels, x, y, width, height, screenWidth, screenHeight) {
    Module['showFrame'](new Uint8ClampedArray(HEAPU8.buffer, pixels, width * height * 4), x, y,
                        width, height, screenWidth, screenHeight);
  },
  webShowErrorBox: function (caption, text) {
    Module['showErrorBox'](UTF8ToString(caption), UTF8ToString(text));
  },
});
