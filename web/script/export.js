// "Save picture" and "Save animation": the compiled program copies the live display as it stands
// at the press, electrons and all, and the copy gives the picture and goes on for the animation,
// so that what is saved is what the screen shows and the live display is not touched. For the
// picture the program hands over the image data of each way worth trying, which pako (zlib's
// compression in JavaScript, the same bytes as zlib's) compresses as the program asks, and then
// the PNG file's palette and the way that its rule chose, which this script wraps in the file's
// chunks: the command's file, byte for byte. The animation comes as GIF image blocks already
// coded, which this script puts in a GIF file's frame.

// mosfet-6V-0V.png, mosfet-6V--3V.gif, mosfet-6V-+2V.png: the voltages as the address's fragment
// writes them.
function exportFileName(fragment, extension) {
  var setting = /drain=([^&]*)&gate=([^&]*)/.exec(fragment);
  return 'mosfet-' + setting[1] + 'V-' + setting[2] + 'V.' + extension;
}

// host: what the page lends: its zoom, the setting as the address's fragment writes it, the
// status line, and whether the display runs.
function PageExport(host) {
  // The length of "Save animation", as the command's default.
  var AnimationSeconds = 5;
  // The animation is made in slices of about this many milliseconds, between which the page
  // handles its events and the live display its timer.
  var SliceMilliseconds = 8;

  var saveButtons = document.querySelectorAll('#save-picture, #save-animation');
  var progressBar = document.getElementById('progress');
  var busy = false;
  var yielder = new MessageChannel();
  var afterYield = null;
  yielder.port1.onmessage = function () {
    var next = afterYield;
    afterYield = null;
    next();
  };

  // Gives the page's events a turn, then goes on: a message comes back at once, where a
  // timeout would wait at least a few milliseconds once nested.
  function yieldThen(next) {
    afterYield = next;
    yielder.port2.postMessage(null);
  }

  function fileName(extension) {
    return exportFileName(host.setting(), extension);
  }

  function showBusy(working) {
    Array.prototype.forEach.call(saveButtons, function (button) {
      button.setAttribute('aria-disabled', String(working));
    });
  }

  // The share done, 0 to 1; below 0 the bar goes away.
  function showProgress(share) {
    progressBar.hidden = share < 0;
    progressBar.value = Math.max(0, share);
  }

  function download(blob, name) {
    var link = document.createElement('a');
    link.href = URL.createObjectURL(blob);
    link.download = name;
    link.hidden = true;
    document.body.appendChild(link);
    link.click();
    link.remove();
    // The browser has taken the file by the time the page's next events run.
    setTimeout(function () { URL.revokeObjectURL(link.href); }, 10000);
  }

  function start() {
    Program.exportStart(host.zoom());
  }

  function finish(key) {
    Program.exportEnd();
    busy = false;
    showBusy(false);
    host.status.say(key);
  }

  // PNG's CRC-32 over a chunk's type and data.
  var crcTable = null;
  function crc32(bytes) {
    if (!crcTable) {
      crcTable = new Int32Array(256);
      for (var n = 0; n < 256; ++n) {
        var c = n;
        for (var k = 0; k < 8; ++k) {
          c = c & 1 ? 0xEDB88320 ^ (c >>> 1) : c >>> 1;
        }
        crcTable[n] = c;
      }
    }
    var crc = -1;
    for (var i = 0; i < bytes.length; ++i) {
      crc = crcTable[(crc ^ bytes[i]) & 0xFF] ^ (crc >>> 8);
    }
    return (crc ^ -1) >>> 0;
  }

  // One chunk: its length, type, data and CRC.
  function chunk(type, data) {
    var out = new Uint8Array(12 + data.length);
    var view = new DataView(out.buffer);
    view.setUint32(0, data.length);
    for (var i = 0; i < 4; ++i) {
      out[4 + i] = type.charCodeAt(i);
    }
    out.set(data, 8);
    view.setUint32(8 + data.length, crc32(out.subarray(4, 8 + data.length)));
    return out;
  }

  // pako's deflate, which the page carries deflated in the script element "deflate-packed"
  // (tools/notices.js writes it) and runs only when the first picture is saved: a promise of
  // the library's exports.
  var deflateLibrary = null;
  function loadDeflate() {
    if (!deflateLibrary) {
      deflateLibrary = packedText('deflate-packed').then(function (text) {
        var library = {};
        // Its wrapper puts what it exports on `exports` where there is a `module`.
        new Function('exports', 'module', text)(library, {});
        return library;
      }).catch(function (error) {
        deflateLibrary = null;
        throw error;
      });
    }
    return deflateLibrary;
  }

  // The program's webDeflate: the image data of one way to write the picture, compressed with
  // the program's settings of zlib and kept for savedPng, which names the one the file takes.
  var deflater = null;
  var deflated = [];
  function deflate(scanlines, settings) {
    var bytes = deflater.deflate(scanlines, settings);
    deflated.push(bytes);
    return bytes.length;
  }

  // The picture the program hands over (savedPng): copies of its parts, as the program's memory
  // may move, with the image data that the program chose.
  var picture = null;
  function takePng(png) {
    var header = new Uint8Array(13);
    var view = new DataView(header.buffer);
    view.setUint32(0, png.width);
    view.setUint32(4, png.height);
    header[8] = png.bitDepth;
    header[9] = png.colourType;
    var palette = new Uint8Array(png.palette.length * 3);
    for (var i = 0; i < png.palette.length; ++i) {
      palette[3 * i] = png.palette[i] >>> 16 & 0xFF;
      palette[3 * i + 1] = png.palette[i] >>> 8 & 0xFF;
      palette[3 * i + 2] = png.palette[i] & 0xFF;
    }
    picture = { header: header, palette: palette, data: deflated[png.chosen],
      idatBytes: png.idatBytes };
  }

  // The PNG file: the signature, the header and palette chunks, the image data in IDAT chunks
  // of the program's size, the last one the rest, and the end.
  function pngFile(parts) {
    var pieces = [new Uint8Array([137, 80, 78, 71, 13, 10, 26, 10]), chunk('IHDR', parts.header)];
    if (parts.palette.length > 0) {
      pieces.push(chunk('PLTE', parts.palette));
    }
    for (var at = 0; at < parts.data.length; at += parts.idatBytes) {
      pieces.push(chunk('IDAT', parts.data.subarray(at, at + parts.idatBytes)));
    }
    pieces.push(chunk('IEND', new Uint8Array(0)));
    return new Blob(pieces, { type: 'image/png' });
  }

  // The picture is the copy's as the press found it, however long the library takes to load.
  function savePicture() {
    if (busy) {
      return;
    }
    busy = true;
    showBusy(true);
    var name = fileName('png');
    try {
      start();
    } catch (error) {
      finish('saveFailed');
      return;
    }
    loadDeflate().then(function (library) {
      deflater = library;
      deflated = [];
      Program.exportPicture();
      var parts = picture;
      picture = null;
      deflated = [];
      download(pngFile(parts), name);
      finish('pictureSaved');
    }).catch(function () {
      picture = null;
      deflated = [];
      finish('saveFailed');
    });
  }

  var gif = null;
  // Appends bytes to the file, which grows as needed.
  function put(bytes) {
    if (gif.bytes.length - gif.at < bytes.length) {
      var larger = new Uint8Array(Math.max(gif.bytes.length * 2, gif.at + bytes.length));
      larger.set(gif.bytes.subarray(0, gif.at));
      gif.bytes = larger;
    }
    gif.bytes.set(bytes, gif.at);
    gif.at += bytes.length;
  }

  // A colour table's bytes, and the size field that says its length (2 << field entries).
  function colourTable(palette) {
    var table = new Uint8Array(palette.length * 3);
    for (var i = 0; i < palette.length; ++i) {
      table[3 * i] = palette[i] >>> 16 & 0xFF;
      table[3 * i + 1] = palette[i] >>> 8 & 0xFF;
      table[3 * i + 2] = palette[i] & 0xFF;
    }
    return table;
  }
  function sizeField(palette) {
    var field = 0;
    while (2 << field < palette.length) {
      ++field;
    }
    return field;
  }

  // Each image block as the program hands it over, coded: the GIF's header with the first, then
  // the block's timing, its descriptor and its data as they are.
  function takeGifBlock(block) {
    var lowHigh = function (value) { return [value & 0xFF, value >> 8 & 0xFF]; };
    if (block.first) {
      put([0x47, 0x49, 0x46, 0x38, 0x39, 0x61]);
      put(lowHigh(gif.width).concat(lowHigh(gif.height),
        [0x80 | sizeField(block.palette) << 4 | sizeField(block.palette), 0, 0]));
      put(colourTable(block.palette));
      if (block.loops) {
        // The application extension that viewers read as "repeat for ever".
        put([0x21, 0xFF, 11, 0x4E, 0x45, 0x54, 0x53, 0x43, 0x41, 0x50, 0x45, 0x32, 0x2E, 0x30,
          3, 1, 0, 0, 0]);
      }
    }
    // Frames stay in place, each drawn over the one before.
    var transparent = block.transparent >= 0;
    put([0x21, 0xF9, 4, 1 << 2 | (transparent ? 1 : 0)].concat(lowHigh(block.delay),
      [transparent ? block.transparent : 0, 0]));
    put([0x2C].concat(lowHigh(block.left), lowHigh(block.top), lowHigh(block.width),
      lowHigh(block.height), [block.ownPalette ? 0x80 | sizeField(block.palette) : 0]));
    if (block.ownPalette) {
      put(colourTable(block.palette));
    }
    put([block.codeSize]);
    put(block.data);
  }

  // The animation of `seconds` from the display as it stands, made in slices; `done` gets its
  // bytes, or null where it could not be made.
  function makeAnimation(seconds, done) {
    var frames = 0;
    var added = 0;
    try {
      start();
      frames = Program.exportFrames(seconds);
    } catch (error) {
      done(null);
      return;
    }
    var width = Program.panelWidth() * host.zoom();
    var height = Program.panelHeight() * host.zoom();
    gif = { width: width, height: height, bytes: new Uint8Array(65536), at: 0 };
    (function slice() {
      var bytes = null;
      try {
        var until = performance.now() + SliceMilliseconds;
        while (added < frames && performance.now() < until) {
          Program.exportAddFrame();
          ++added;
        }
        showProgress(added / frames);
        if (added < frames) {
          yieldThen(slice);
          return;
        }
        Program.exportFinish();
        put([0x3B]);
        bytes = gif.bytes.subarray(0, gif.at);
      } catch (error) {
        bytes = null;
      }
      gif = null;
      done(bytes);
    })();
  }

  function saveAnimation() {
    if (busy) {
      return;
    }
    busy = true;
    showBusy(true);
    var name = fileName('gif');
    showProgress(0);
    host.status.say('preparing');
    makeAnimation(AnimationSeconds, function (bytes) {
      showProgress(-1);
      if (bytes) {
        download(new Blob([bytes], { type: 'image/gif' }), name);
      }
      finish(bytes ? 'animationSaved' : 'saveFailed');
    });
  }

  // For benchmarks: an animation of any length, its bytes, as "Save animation" makes it.
  function benchAnimation(seconds) {
    return new Promise(function (resolve, reject) {
      makeAnimation(seconds, function (bytes) {
        Program.exportEnd();
        if (bytes) {
          resolve(bytes);
        } else {
          reject(new Error('no animation'));
        }
      });
    });
  }

  document.getElementById('save-picture').addEventListener('click', function () {
    if (host.running()) {
      savePicture();
    }
  });
  document.getElementById('save-animation').addEventListener('click', function () {
    if (host.running()) {
      saveAnimation();
    }
  });

  return {
    deflate: deflate,
    takePng: takePng,
    takeGifBlock: takeGifBlock,
    benchAnimation: benchAnimation,
  };
}
