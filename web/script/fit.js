// The panel on the page: the frame goes on the canvas in device pixels, fitted by the core's
// rule: at the largest whole zoom that fits, every panel pixel an exact block, where that fills
// three quarters of the room; elsewhere filling the room through the core's scaler, where every
// device pixel inside a panel pixel keeps its colour and only the edges mix. The switch or the
// link (`fit=whole`, `fit=fill`) overrides the rule either way.

// The room that a page of pageWidth x pageHeight CSS pixels leaves the panel with `below` CSS
// pixels under it, in device pixels at `ratio` device pixels to a CSS pixel.
function roomFor(page, below, ratio) {
  return { width: Math.max(0, Math.floor(page.width * ratio + 1e-6)),
           height: Math.max(0, Math.floor((page.height - below) * ratio + 1e-6)) };
}

// Whether a fit shows the panel smaller than another.
function smallerFit(fit, than) {
  return fit.numerator * than.denominator < than.numerator * fit.denominator;
}

// Whether the panel fits the page at that zoom with `below` CSS pixels under it.
function fitsAt(zoom, page, panel, below, ratio) {
  return panel.width * zoom <= page.width * ratio + 1e-6 &&
         panel.height * zoom <= (page.height - below) * ratio + 1e-6;
}

// The place nearest `middle` (CSS pixels), not beyond it, that is a whole number both of CSS
// pixels, where some browsers put a box whatever its place, and of device pixels, so that the
// blocks stay exact: any whole CSS pixel at ratio 1, 2 or 3; a multiple of 8 at ratio 2.625.
function middlePlace(middle, ratio) {
  for (var step = 1; step <= 64; ++step) {
    if (Math.abs(step * ratio - Math.round(step * ratio)) < 1e-6) {
      return Math.floor(middle / step) * step;
    }
  }
  return Math.floor(middle);
}

// The canvas and its fit. `started` is called at the first frame on the canvas; `chosen` is the
// fit that the link asks for: 'whole', 'fill', or '' for the rule. The controls, which the
// layout places and shows or hides, come with the first layout (start).
function PanelFit(started, chosen) {
  // Where the panel's arrows would be smaller than this in CSS pixels, fingers get the large
  // controls.
  var SmallestTarget = 44;

  var canvas = document.getElementById('canvas');
  var context = canvas.getContext('2d', { alpha: false });
  var panel = document.getElementById('panel');
  var strip = document.getElementById('strip');
  var switches = document.querySelectorAll('[data-fit]');
  var coarse = window.matchMedia('(pointer: coarse)');
  // The fit on the canvas and the ratio it is at; the fit first shown at each size of the page in
  // device pixels, which browser zoom keeps, with its ratio.
  var shown = null;
  var ratio = 0;
  var fitsSeen = {};
  // Whether the canvas and the arrows stand at the fit and ratio of the frame.
  var placed = false;
  // The image kept for the program's pixels, and where they are: read from these rather than
  // from the image, whose fields are the browser's to look up at each tick.
  var part = null;
  var partMemory = null;
  var partStart = 0;
  var partWidth = 0;
  var partHeight = 0;
  var controls = null;

  function fitTo(page, below, newRatio) {
    var room = roomFor(page, below, newRatio);
    return Program.fit(room.width, room.height, chosen || 'auto');
  }

  // Where the window is narrower or lower than two panels, the first frame goes on the canvas at
  // zoom 1 whatever the strip under the panel: the page (documentElement's client box) is never
  // larger than the window that media queries see. It then goes on the canvas before anything
  // asks the browser to lay out the page, which would first cost it the fonts of every text on
  // it, and before the rest of the page is set up; the layout follows (start), places the canvas,
  // and draws the frame again at the fit it finds, filling the room where zoom 1 would leave the
  // panel small. Elsewhere the layout finds the fit first.
  function showFirstFrame() {
    var newRatio = window.devicePixelRatio || 1;
    // Half a pixel less, lest rounding in the query call a window of exactly two panels smaller.
    var twice = window.matchMedia('(min-width: ' + (2 * Program.panelWidth() / newRatio - 0.5) +
                                  'px) and (min-height: ' +
                                  (2 * Program.panelHeight() / newRatio - 0.5) + 'px)');
    if (!twice.matches) {
      ratio = newRatio;
      shown = { numerator: 1, denominator: 1, wholeZoom: 1, width: Program.panelWidth(),
                height: Program.panelHeight() };
      Program.setScale(1, 1);
    }
  }

  // The page's first layout, with the controls that it places and shows or hides.
  function start(pageControls) {
    controls = pageControls;
    layout();
  }

  // The panel fitted to the page's width and, with the strip under it (without the saving
  // buttons and the fit's switch, which may wrap below), its height. The canvas holds one pixel
  // per device pixel. Fingers, and arrows smaller than a finger, get the large controls. A page
  // just the panel's size, such as an iframe made for it, keeps showing exactly the panel.
  // Browser zoom, which changes the ratio but not the page's device pixels, never makes the panel
  // smaller than it was: the strip then scrolls below it.
  function layout() {
    var newRatio = window.devicePixelRatio || 1;
    // The strip as the fit measures it, with the large controls, before anything is measured:
    // the page's width and height do not depend on the strip, so that one layout gives them and
    // the strip's height, and the large controls' fonts come with the page's first layout.
    strip.classList.remove('tucked');
    strip.classList.add('fitting');
    controls.showBar(true);
    // The width that the page's content has: the scroll bar's gutter, kept even without a scroll
    // bar, would cover the canvas's right edge.
    var page = { width: Math.min(document.documentElement.clientWidth, document.body.clientWidth),
                 height: document.documentElement.clientHeight };
    var size = { width: Program.panelWidth(), height: Program.panelHeight() };
    var selector = Program.selectorBox(1);
    var arrowSide = Math.min(selector.width, Math.floor(selector.height / 2));
    var withBar = strip.offsetHeight;
    controls.showBar(false);
    var withoutBar = strip.offsetHeight;
    strip.classList.remove('fitting');
    var fit = fitTo(page, withoutBar, newRatio);
    var useBar = coarse.matches ||
                 arrowSide * fit.numerator / fit.denominator / newRatio < SmallestTarget;
    var below = useBar ? withBar : withoutBar;
    if (useBar) {
      fit = fitTo(page, withBar, newRatio);
    }
    var panelSized = fitsAt(1, page, size, 0, newRatio) && !fitsAt(1, page, size, below, newRatio);
    if (panelSized) {
      useBar = false;
      fit = fitTo(page, 0, newRatio);
    }
    strip.classList.toggle('tucked', panelSized);
    controls.showBar(useBar);
    // The largest fit at each size of the page in device pixels, with the ratio it came at.
    var key = Math.round(document.documentElement.clientWidth * newRatio) + 'x' +
              Math.round(page.height * newRatio) + chosen;
    var before = fitsSeen[key];
    if (before && before.ratio !== newRatio && smallerFit(fit, before.fit)) {
      fit = before.fit;
    } else if (!before || before.ratio === newRatio) {
      fitsSeen[key] = { fit: fit, ratio: newRatio };
    }
    var changed = !shown || fit.numerator !== shown.numerator ||
                  fit.denominator !== shown.denominator || newRatio !== ratio;
    if (changed) {
      ratio = newRatio;
      // A scale whose frame finds no memory is given up for the next smaller whole zoom. The
      // frame comes to showFrame during setScale, for the fit it is at.
      var zoom = Math.ceil(fit.numerator / fit.denominator);
      shown = fit;
      while (!Program.setScale(fit.numerator, fit.denominator) && zoom > 1) {
        --zoom;
        fit = { numerator: zoom, denominator: 1, width: size.width * zoom,
                height: size.height * zoom };
        shown = fit;
      }
    }
    if (changed || !placed) {
      placed = true;
      canvas.dataset.scale = shown.numerator + '/' + shown.denominator;
      placeCanvas(shown.width, shown.height);
      controls.placeArrows(shown.numerator / shown.denominator / ratio);
    }
    Array.prototype.forEach.call(switches, function (element) {
      element.setAttribute('aria-pressed',
                           String((element.dataset.fit === 'whole') === (shown.denominator === 1)));
    });
    // In the middle of the window, where the page's empty scroll-bar gutter leaves room: the
    // gutter, kept for a scroll bar yet to come, would otherwise push it aside.
    var panelShown = shown.width / ratio;
    var middle = Math.min((Math.max(page.width, window.innerWidth) - panelShown) / 2,
                          page.width - panelShown);
    panel.style.marginLeft = (panelSized ? 0 : middlePlace(Math.max(0, middle), ratio)) + 'px';
  }

  // The canvas covers exactly its own number of device pixels. A box of 745 device pixels is
  // 248.33 CSS pixels at ratio 3, which a browser lays out a little narrower and then stretches
  // the canvas over: a column goes missing. Laid out instead at one CSS pixel for each of its
  // pixels, a width every browser holds exactly, and shrunk by the ratio, it lands one to one on
  // the device pixels. The panel keeps the shrunk size in the page's flow.
  function placeCanvas(width, height) {
    canvas.style.width = width + 'px';
    canvas.style.height = height + 'px';
    canvas.style.transform = 'scale(' + 1 / ratio + ')';
    panel.style.width = width / ratio + 'px';
    panel.style.height = height / ratio + 'px';
  }

  // A window moved to a screen of another density may change the ratio without resizing.
  function watchRatio() {
    window.matchMedia('(resolution: ' + (window.devicePixelRatio || 1) + 'dppx)')
      .addEventListener('change', function () {
        layout();
        watchRatio();
      }, { once: true });
  }

  // Frames before the first layout, at a link's presses, are left out: the whole frame follows
  // at the page's zoom.
  function showFrame(memory, start, left, rowPixels, x, y, width, height, screenWidth,
                     screenHeight, last) {
    if (!shown) {
      return;
    }
    if (canvas.width !== screenWidth || canvas.height !== screenHeight) {
      canvas.width = screenWidth;
      canvas.height = screenHeight;
    }
    // The pixels go on the canvas straight from the program's memory, with no copy. A tick's
    // rectangle comes from the same place at the same size every time, so its image is kept;
    // a memory that has grown since is another buffer, and takes a new one. At zoom 1 the
    // pixels are the panel's frame itself: the image holds whole rows of it, of which the
    // changed rectangle goes on the canvas, and the arrows' pictures follow.
    if (memory !== partMemory || start !== partStart || rowPixels !== partWidth ||
        height !== partHeight) {
      part = new ImageData(new Uint8ClampedArray(memory, start, rowPixels * height * 4),
                           rowPixels, height);
      partMemory = memory;
      partStart = start;
      partWidth = rowPixels;
      partHeight = height;
    }
    if (rowPixels === width) {
      context.putImageData(part, x, y);
    } else {
      context.putImageData(part, left, y, x - left, 0, width, height);
    }
    // A whole frame comes in parts; the first is on the canvas with its last.
    if (last) {
      started();
    }
  }

  // A canvas whose memory the browser took back comes back empty: the whole frame goes on it
  // again.
  canvas.addEventListener('contextrestored', function () {
    if (shown) {
      Program.setScale(shown.numerator, shown.denominator);
    }
  });

  return {
    showFirstFrame: showFirstFrame,
    start: start,
    layout: layout,
    showFrame: showFrame,
    // The largest whole zoom at or below the scale shown, at least 1: what a saved picture keeps.
    zoom: function () {
      return shown ? shown.wholeZoom : 0;
    },
    // The scale shown, as a fraction.
    scale: function () { return shown; },
    // The fit the switch chose, '' while the rule decides.
    chosen: function () { return chosen; },
    choose: function (fit) {
      chosen = fit;
      layout();
    },
    // The page fits itself again whenever the window, its density or the pointer changes.
    follow: function () {
      window.addEventListener('resize', layout);
      coarse.addEventListener('change', layout);
      watchRatio();
    },
  };
}
