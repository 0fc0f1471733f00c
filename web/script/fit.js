// The panel on the page: the frame goes on the canvas at the largest whole zoom that fits, in
// device pixels, so that every panel pixel is an exact block on any screen density.

// The largest whole zoom at which a panel of panelWidth x panelHeight pixels fits a page of
// pageWidth x pageHeight CSS pixels with `below` CSS pixels under it, at `ratio` device pixels
// to a CSS pixel: at least 1 (a smaller page scrolls) and at most maxZoom.
function largestZoom(page, panel, below, ratio, maxZoom) {
  var fit = Math.min(page.width * ratio / panel.width,
                     (page.height - below) * ratio / panel.height);
  return Math.min(maxZoom, Math.max(1, Math.floor(fit + 1e-9)));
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

// The canvas and its fit. `controls` places the arrows and shows or hides the large controls;
// `started` is called at the first frame on the canvas.
function PanelFit(controls, started) {
  // Where the panel's arrows would be smaller than this in CSS pixels, fingers get the large
  // controls.
  var SmallestTarget = 44;

  var canvas = document.getElementById('canvas');
  var context = canvas.getContext('2d', { alpha: false });
  var panel = document.getElementById('panel');
  var strip = document.getElementById('strip');
  var coarse = window.matchMedia('(pointer: coarse)');
  var zoom = 0;
  var ratio = 0;
  // Whether the canvas and the arrows stand at the zoom and ratio of the frame.
  var placed = false;
  var part = null;

  // The whole frame at that zoom on the canvas. A zoom whose frame finds no memory is given up for
  // the next smaller one.
  function showZoom(newZoom) {
    zoom = newZoom;
    while (!Program.setZoom(zoom) && zoom > 1) {
      --zoom;
    }
  }

  // Where the window is narrower or lower than two panels, the zoom is 1 whatever the strip
  // under the panel: the page (documentElement's client box) is never larger than the window
  // that media queries see. The first frame then goes on the canvas before anything asks the
  // browser to lay out the page, which would first cost it the fonts of every text on it; the
  // layout follows (layout), places the canvas, and would draw the frame again at any other zoom
  // it found. Elsewhere the layout finds the zoom first.
  function start() {
    var newRatio = window.devicePixelRatio || 1;
    // Half a pixel less, lest rounding in the query call a window of exactly two panels smaller.
    var twice = window.matchMedia('(min-width: ' + (2 * Program.panelWidth() / newRatio - 0.5) +
                                  'px) and (min-height: ' +
                                  (2 * Program.panelHeight() / newRatio - 0.5) + 'px)');
    if (!twice.matches) {
      ratio = newRatio;
      showZoom(1);
    }
    layout();
  }

  // The largest whole zoom at which the panel fits the page's width and, with the strip under it
  // (without the saving buttons, which may wrap below), its height. The canvas holds one pixel
  // per device pixel. Fingers, and arrows smaller than a finger, get the large controls. A page
  // just the panel's size, such as an iframe made for it, keeps showing exactly the panel.
  function layout() {
    var newRatio = window.devicePixelRatio || 1;
    var page = { width: document.documentElement.clientWidth,
                 height: document.documentElement.clientHeight };
    var size = { width: Program.panelWidth(), height: Program.panelHeight() };
    var selector = Program.selectorBox(1);
    var arrowSide = Math.min(selector.width, Math.floor(selector.height / 2));
    var maxZoom = Program.maxZoom();
    strip.classList.remove('tucked');
    strip.classList.add('fitting');
    controls.showBar(true);
    var withBar = strip.offsetHeight;
    controls.showBar(false);
    var withoutBar = strip.offsetHeight;
    strip.classList.remove('fitting');
    var newZoom = largestZoom(page, size, withoutBar, newRatio, maxZoom);
    var useBar = coarse.matches || arrowSide * newZoom / newRatio < SmallestTarget;
    var below = useBar ? withBar : withoutBar;
    if (useBar) {
      newZoom = largestZoom(page, size, withBar, newRatio, maxZoom);
    }
    var panelSized = fitsAt(1, page, size, 0, newRatio) && !fitsAt(1, page, size, below, newRatio);
    if (panelSized) {
      useBar = false;
    }
    strip.classList.toggle('tucked', panelSized);
    controls.showBar(useBar);
    var changed = newZoom !== zoom || newRatio !== ratio;
    if (changed) {
      ratio = newRatio;
      showZoom(newZoom);
    }
    if (changed || !placed) {
      placed = true;
      placeCanvas(size.width * zoom, size.height * zoom);
      controls.placeArrows(zoom / ratio);
    }
    // In the middle of the window, where the page's empty scroll-bar gutter leaves room: the
    // gutter, kept for a scroll bar yet to come, would otherwise push it aside.
    var panelShown = size.width * zoom / ratio;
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
  function showFrame(pixels, x, y, width, height, screenWidth, screenHeight) {
    if (zoom === 0) {
      return;
    }
    if (canvas.width !== screenWidth || canvas.height !== screenHeight) {
      canvas.width = screenWidth;
      canvas.height = screenHeight;
    }
    // A whole frame goes on the canvas straight from the program's memory. A smaller part goes
    // through an image of its own, which the canvas takes faster; a tick's rectangle is always
    // the same size, so its image is kept.
    if (width === screenWidth && height === screenHeight) {
      context.putImageData(new ImageData(pixels, width, height), x, y);
    } else {
      if (!part || part.width !== width || part.height !== height) {
        part = new ImageData(width, height);
      }
      part.data.set(pixels);
      context.putImageData(part, x, y);
    }
    started();
  }

  // A canvas whose memory the browser took back comes back empty: the whole frame goes on it
  // again.
  canvas.addEventListener('contextrestored', function () {
    if (zoom > 0) {
      Program.setZoom(zoom);
    }
  });

  return {
    start: start,
    layout: layout,
    showFrame: showFrame,
    zoom: function () { return zoom; },
    // The page fits itself again whenever the window, its density or the pointer changes.
    follow: function () {
      window.addEventListener('resize', layout);
      coarse.addEventListener('change', layout);
      watchRatio();
    },
  };
}
