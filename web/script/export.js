// "Save picture" and "Save animation": the compiled program starts the display afresh in a form
// of its own and walks it to the setting the selectors show, as mosfet-snapshot does, so that the
// files saved here equal the command's; the live display is not touched. The picture becomes a
// PNG through a canvas of its own, the animation a GIF through omggif (OmgGif, put in front of
// the page's scripts by the build).

// mosfet-6V-0V.png, mosfet-6V--3V.gif, mosfet-6V-+2V.png: the voltages as the address's fragment
// writes them.
function exportFileName(fragment, extension) {
  var setting = /drain=([^&]*)&gate=([^&]*)/.exec(fragment);
  return 'mosfet-' + setting[1] + 'V-' + setting[2] + 'V.' + extension;
}

// host: what the page lends: its zoom, whether the display speaks English, the setting as the
// address's fragment writes it, the status line, and whether the display runs.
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
    Program.exportStart(host.english(), host.zoom());
  }

  function finish(key) {
    Program.exportEnd();
    busy = false;
    showBusy(false);
    host.status.say(key);
  }

  // The picture the program hands over (savedPicture) goes on a canvas of its own: a copy, as
  // the program's memory may move.
  var picture = null;
  function takePicture(pixels, width, height) {
    picture = document.createElement('canvas');
    picture.width = width;
    picture.height = height;
    picture.getContext('2d').putImageData(new ImageData(new Uint8ClampedArray(pixels), width,
                                                        height), 0, 0);
  }

  function savePicture() {
    if (busy) {
      return;
    }
    busy = true;
    showBusy(true);
    var name = fileName('png');
    try {
      start();
      Program.exportPicture();
    } catch (error) {
      finish('saveFailed');
      return;
    }
    var canvas = picture;
    picture = null;
    Program.exportEnd();
    canvas.toBlob(function (blob) {
      if (!blob) {
        finish('saveFailed');
        return;
      }
      download(blob, name);
      finish('pictureSaved');
    }, 'image/png');
  }

  var gif = null;
  // Each image block as the program hands it over. The whole file's bytes grow as needed: a
  // block is never more than two bytes a pixel, with its palette and headers.
  function takeGifBlock(block) {
    var palette = Array.prototype.slice.call(block.palette);
    if (block.first) {
      gif.writer = new OmgGif.GifWriter(gif.bytes, gif.width, gif.height,
        block.loops ? { palette: palette, loop: 0 } : { palette: palette });
    }
    var at = gif.writer.getOutputBufferPosition();
    var room = block.width * block.height * 2 + 4096;
    if (gif.bytes.length - at < room) {
      var larger = new Uint8Array(Math.max(gif.bytes.length * 2, at + room));
      larger.set(gif.bytes.subarray(0, at));
      gif.bytes = larger;
      gif.writer.setOutputBuffer(larger);
    }
    // Frames stay in place, each drawn over the one before.
    gif.writer.addFrame(block.left, block.top, block.width, block.height, block.indices, {
      palette: block.ownPalette ? palette : null,
      delay: block.delay,
      disposal: 1,
    });
  }

  // The animation of `seconds` from the setting, made in slices; `done` gets its bytes, or null
  // where it could not be made.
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
    // Room for the header and the first frame; the writer starts with the first block.
    gif = { width: width, height: height, bytes: new Uint8Array(width * height * 2 + 4096),
            writer: null };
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
        bytes = gif.bytes.subarray(0, gif.writer.end());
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
    takePicture: takePicture,
    takeGifBlock: takeGifBlock,
    benchAnimation: benchAnimation,
  };
}
