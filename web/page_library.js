// The page's side of page_bridge.h: each call is passed on to the function of the same purpose
// that the page's script puts on Module before the program starts.
mergeInto(LibraryManager.library, {
  // The program's memory and where the pixels start in it: the page makes its view of them only
  // when they move, not at every tick.
  webShowFrame: function (pixels, left, rowPixels, x, y, width, height, screenWidth, screenHeight,
                         last) {
    Module['showFrame'](HEAPU8.buffer, pixels, left, rowPixels, x, y, width, height, screenWidth,
                        screenHeight, last !== 0);
  },
  // A view of the program's memory, valid only during the call.
  webPrintPicture: function (pixels, width, height) {
    Module['printPicture'](new Uint8ClampedArray(HEAPU8.buffer, pixels, width * height * 4),
                           width, height);
  },
  // A view of the program's memory, valid only during the call.
  webDeflate: function (scanlines, length, level, windowBits, memLevel, strategy) {
    return Module['deflate'](new Uint8Array(HEAPU8.buffer, scanlines, length), {
      'level': level,
      'windowBits': windowBits,
      'memLevel': memLevel,
      'strategy': strategy,
    });
  },
  // A view of the program's memory, valid only during the call; the names quoted, as the page's
  // script reads them unminified.
  webSavedPng: function (width, height, bitDepth, colourType, palette, paletteSize, chosen,
                         idatBytes) {
    Module['savedPng']({
      'width': width,
      'height': height,
      'bitDepth': bitDepth,
      'colourType': colourType,
      'palette': new Uint32Array(HEAPU8.buffer, palette, paletteSize),
      'chosen': chosen,
      'idatBytes': idatBytes,
    });
  },
  webGifBlock: function (first, loops, left, top, width, height, delay, transparent, codeSize,
                         data, dataLength, palette, paletteSize, ownPalette) {
    Module['gifBlock']({
      'first': first !== 0,
      'loops': loops !== 0,
      'left': left,
      'top': top,
      'width': width,
      'height': height,
      'delay': delay,
      'transparent': transparent,
      'codeSize': codeSize,
      'data': new Uint8Array(HEAPU8.buffer, data, dataLength),
      'palette': new Uint32Array(HEAPU8.buffer, palette, paletteSize),
      'ownPalette': ownPalette !== 0,
    });
  },
  webShowErrorBox: function (caption, text) {
    Module['showErrorBox'](UTF8ToString(caption), UTF8ToString(text));
  },
});
