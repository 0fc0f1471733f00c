// The page's one way into the compiled program: every call that the page's scripts make into it
// goes through here. The program draws every pixel, keeps the selectors' positions and limits,
// runs the timer with its own clock and knows the facts the page goes by, such as the largest
// zoom and how a link writes each setting. The page numbers the selectors as the window names
// them: 1 for the drain, 2 for the gate.
var Readings = { line: 0, sentence: 1, stepRefusal: 2 };

var Program = {
  // The program starts: the window created in the display's language, English or Czech, and
  // painted, its frame ready for the canvas.
  start: function (english) { Module._mosfetStart(english ? 1 : 0); },
  panelWidth: function () { return Module._mosfetPanelWidth(); },
  panelHeight: function () { return Module._mosfetPanelHeight(); },
  // The selector's place on the panel, in panel pixels.
  selectorBox: function (selector) {
    return {
      left: Module._mosfetSelectorLeft(selector),
      top: Module._mosfetSelectorTop(selector),
      width: Module._mosfetSelectorWidth(selector),
      height: Module._mosfetSelectorHeight(selector),
    };
  },
  // The largest zoom the page asks for: beyond it a wide, dense screen would ask for a canvas
  // larger than a browser holds.
  maxZoom: function () { return Module._mosfetMaxZoom(); },
  // How the core's rule fits the panel to a room of width x height device pixels, by the rule
  // ('auto'), with sharp pixels ('whole') or filling it ('fill'): the scale as a fraction of
  // device pixels per panel pixel, the panel's size there in device pixels, and the whole zoom
  // that a saved picture keeps at that scale.
  fit: function (width, height, mode) {
    Module._mosfetFit(width, height, ['auto', 'whole', 'fill'].indexOf(mode));
    return {
      numerator: Module._mosfetFitPart(0),
      denominator: Module._mosfetFitPart(1),
      width: Module._mosfetFitPart(2),
      height: Module._mosfetFitPart(3),
      wholeZoom: Module._mosfetFitPart(4),
    };
  },
  // The panel as the canvas shows it, at a whole zoom, through the page's printPicture; false
  // where its memory cannot be had.
  print: function (zoom) { return Module._mosfetPrint(zoom) !== 0; },
  // The whole frame anew at that scale; false, with nothing changed, where its memory cannot be
  // had.
  setScale: function (numerator, denominator) {
    return Module._mosfetSetScale(numerator, denominator) !== 0;
  },

  position: function (selector) { return Module._mosfetPosition(selector); },
  // The label beside the selector, as it shows.
  caption: function (selector) { return Module.UTF8ToString(Module._mosfetCaption(selector)); },
  // The text that a link writes for the selector's position: "6", "-3", "+2".
  settingText: function (selector, position) {
    return Module.UTF8ToString(Module._mosfetSettingText(selector, position));
  },
  // Every position of the selector, lowest first, with the text that a link writes for it.
  settings: function (selector) {
    var all = [];
    var highest = Module._mosfetSelectorHighest(selector);
    for (var position = Module._mosfetSelectorLowest(selector); position <= highest; ++position) {
      all.push({ position: position, text: Program.settingText(selector, position) });
    }
    return all;
  },
  // One press of the upper (`raise`) or lower arrow, as a user's.
  press: function (selector, raise) { Module._mosfetPress(selector, raise ? 1 : 0); },
  // The selectors walked to the drain's and the gate's positions by presses from where they
  // stand, the drain's first, as a user gets there; false where a position is out of range.
  walkTo: function (drain, gate) { return Module._mosfetWalkTo(drain, gate) === 1; },
  // The arrow shows held down, or released again.
  hold: function (selector, raise, held) {
    Module._mosfetHoldArrow(selector, raise ? 1 : 0, held ? 1 : 0);
  },
  // The display's texts, in English or in Czech, and its title in them.
  setLanguage: function (english) { Module._mosfetSetLanguage(english ? 1 : 0); },
  title: function () { return Module.UTF8ToString(Module._mosfetTitle()); },

  // The time controls, on the timer's clock: the timer's own switch and period stay as the
  // selectors set them.
  setPaused: function (paused) { Module._mosfetSetTimeControl(0, paused ? 1 : 0); },
  paused: function () { return Module._mosfetTimeControl(0) !== 0; },
  setSlow: function (slow) { Module._mosfetSetTimeControl(1, slow ? 1 : 0); },
  slow: function () { return Module._mosfetTimeControl(1) !== 0; },
  // One tick of the paused display; false where no timer runs.
  step: function () { return Module._mosfetStep() !== 0; },
  // `ticks` periods pass at once, as a link's "ticks=N" asks.
  advance: function (ticks) { Module._mosfetAdvance(ticks); },
  // The ticks since the start for a link that reopens this picture; -1 where none can.
  ticksFromStart: function () { return Module._mosfetTicksFromStart(); },
  // What the display shows, in numbers and words, in English or Czech: Readings.line, the short
  // line; Readings.sentence, for screen readers; Readings.stepRefusal, why a step shows nothing.
  readings: function (english, which) {
    return Module.UTF8ToString(Module._mosfetReadings(english ? 1 : 0, which));
  },

  // Saving: a copy of the live display as it stands now, which gives the picture and goes on for
  // the animation. The picture comes back through the page's savedPng, the animation's image
  // blocks through its gifBlock.
  exportStart: function (zoom) { Module._mosfetExportStart(zoom); },
  exportPicture: function () { Module._mosfetExportPicture(); },
  exportFrames: function (seconds) { return Module._mosfetExportFrames(seconds); },
  exportAddFrame: function () { Module._mosfetExportAddFrame(); },
  exportFinish: function () { Module._mosfetExportFinish(); },
  exportEnd: function () { Module._mosfetExportEnd(); },
};
