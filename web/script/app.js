// The page's registration with the compiled program. The build joins the page's scripts into one
// and puts it in front of the compiled program's script, in the same script element, so that the
// browser parses and runs both in one go and paints the page while the WebAssembly compiles,
// instead of pausing between two scripts to paint first; what pageModule returns becomes the
// program's Module, with the functions that the program calls in the page.
//
// The page only shows and forwards: the compiled program draws every pixel, keeps the
// selectors' positions and limits, and runs the timer with its own clock. The frame goes on the
// canvas fitted to the page by the core's rule (fit.js), the arrows and the large
// controls forward presses (controls.js), the address's fragment names the setting (links.js),
// and the page's own words come in the browser's language, or in the language chosen with the
// switch or named by the link, which then names the display's texts as well (texts.js).
function pageModule() {
  var running = false;
  function isRunning() { return running; }

  // Before the program runs, only what its first frame needs: the language, which the program
  // starts in, and the canvas. The rest of the page is set up once that frame is on the canvas
  // (setUp), in the same turn of the page's thread, before the browser first lays out the page.
  // The link's language is known before the program runs; whether its setting is one, only once
  // the program does.
  var linked = readLink(location.hash, Object.keys(Texts));
  var words = PageWords(linked ? linked.lang : '');
  var framed = false;
  var fit = PanelFit(function () {
    if (!framed) {
      framed = true;
      performance.mark('mosfet-first-frame');
    }
  }, (linked && linked.fit) || '');
  var status = StatusLine(document.getElementById('status'), words);
  var controls = null;
  var time = null;
  var links = null;
  var printer = null;
  var boxes = null;
  var exporter = null;

  function setUpSaving() {
    exporter = PageExport({
      // The browser tells of a new window size or density only at its next frame, and a save can
      // come before it: the display takes the window's zoom first, so that the file is what the
      // screen shows.
      zoom: function () {
        fit.layout();
        return fit.zoom();
      },
      setting: links.current,
      status: status,
      running: isRunning,
    });
  }

  // The display's title, which is the page's too, in the language of the page's words.
  function showTitle() {
    document.title = Program.title();
  }

  // The display's texts: its title and the chart's region names, in the language of the page's
  // words.
  function showDisplayLanguage() {
    Program.setLanguage(words.language() === 'en');
    showTitle();
  }

  // The labels' words, the readings and the setting in the address.
  function showSetting() {
    controls.showValues(words.language() === 'en');
    if (links.keep()) {
      fit.layout();
    }
  }

  // The switch's language goes into the address too, so that a link passed on opens in it.
  function switchLanguage(language) {
    words.choose(language);
    status.retell();
    time.show();
    showDisplayLanguage();
    showSetting();
    fit.layout();
  }

  // A link that names no setting leaves the display at the start and the page in the browser's
  // language, and says so. The walk comes before the first frame, which then shows the setting.
  function openLinkedSetting() {
    var positions = links.target();
    if (positions === false) {
      words.choose('');
      status.show('badLink');
      return;
    }
    status.show('');
    if (positions) {
      links.walk(positions);
    }
  }

  // Everything else, once the first frame is on the canvas: the page's words, the controls and
  // their events, the time controls, the switches, saving, print and the dialogs; then the
  // page's first layout, which fits the panel.
  function setUp() {
    words.show();
    controls = Controls(words, isRunning, showSetting, switchLanguage);
    time = TimeControls(words, status, isRunning);
    time.start(links.pausedByLink());
    // The switch between sharp pixels and filling the room; the link keeps the choice.
    Array.prototype.forEach.call(document.querySelectorAll('[data-fit]'), function (element) {
      element.addEventListener('click', function () {
        if (running) {
          fit.choose(element.dataset.fit);
          showSetting();
        }
      });
    });
    printer = PagePrint(isRunning);
    fit.start(controls);
    showSetting();
    setUpSaving();
    fit.follow();
    // A fragment typed into the address opens the display afresh at that setting.
    window.addEventListener('hashchange', function () { location.reload(); });
  }

  return {
    showFrame: fit.showFrame,
    deflate: function (scanlines, settings) {
      return exporter.deflate(scanlines, settings);
    },
    savedPng: function (png) {
      exporter.takePng(png);
    },
    printPicture: function (pixels, width, height) {
      printer.takePicture(pixels, width, height);
    },
    gifBlock: function (block) {
      exporter.takeGifBlock(block);
    },
    // For benchmarks: an animation of `seconds` at the page's zoom from the display as it stands,
    // as a promise of its bytes.
    testAnimation: function (seconds) {
      return exporter.benchAnimation(seconds);
    },
    showErrorBox: function (caption, text) {
      boxes.showError(caption, text);
    },
    postRun: [function () {
      // The error boxes come first: the program may show one as it starts.
      boxes = MessageBoxes();
      links = Links(linked, words, status, isRunning, fit.chosen);
      Program.start(words.language() === 'en');
      showTitle();
      openLinkedSetting();
      fit.showFirstFrame();
      setUp();
      running = true;
      document.documentElement.dataset.state = 'running';
    }],
    onAbort: function () {
      words.show();
      status.show('failed');
    },
  };
}
