// The page's own script. The build puts it in front of the compiled program's script, in the
// same script element, so that the browser parses and runs both in one go and paints the page
// while the WebAssembly compiles, instead of pausing between two scripts to paint first.
//
// The page only shows and forwards: the compiled program draws every pixel, keeps the selectors'
// positions and limits, and runs the timer with its own clock. Here the frame goes on the canvas
// at the largest whole zoom that fits the page, the arrows and the large controls forward
// presses, the address's fragment names the setting, and the page's own words come in the
// browser's language, or in the language chosen with the switch or named by the fragment, which
// then names the display's texts as well.
var Module = (function () {
  'use strict';

  // The page's own words, one table per language. The display's texts (its title and the chart's
  // region names) are the program's: Czech until a language is chosen.
  var Texts = {
    en: {
      canvas: "The transistor's cross-section in its circuit, with a milliammeter, and its output characteristics",
      raiseDrain: 'Raise drain-source voltage',
      lowerDrain: 'Lower drain-source voltage',
      raiseGate: 'Raise gate-source voltage',
      lowerGate: 'Lower gate-source voltage',
      voltages: function (drain, gate) {
        return 'Drain-source voltage ' + drain + ', gate-source voltage ' + gate + '.';
      },
      loading: 'Loading…',
      failed: 'The display could not start in this browser.',
      badLink: 'The address does not name a setting; the display starts at 0 V and 0 V.',
      licences: 'Licences',
      licencesTitle: 'Licences of the code in this page',
      licencesIntro: 'The page also carries compiled code of the following projects; their notices follow.',
      close: 'Close',
      ok: 'OK',
      language: 'Language of the page and the display',
      savePicture: 'Save picture',
      saveAnimation: 'Save animation',
      copyLink: 'Copy link',
      preparing: 'Preparing the animation…',
      progress: 'Animation prepared',
      pictureSaved: 'The picture is saved.',
      animationSaved: 'The animation is saved.',
      saveFailed: 'The file could not be made.',
      linkCopied: 'The link is copied.',
      linkShown: 'The browser did not let the page copy: the link is selected in the field, ready to copy.',
      linkField: 'Link to this setting',
    },
    cs: {
      canvas: 'Řez tranzistorem zapojeným v obvodu s miliampérmetrem a jeho výstupní charakteristiky',
      raiseDrain: 'Zvýšit napětí drain–source',
      lowerDrain: 'Snížit napětí drain–source',
      raiseGate: 'Zvýšit napětí gate–source',
      lowerGate: 'Snížit napětí gate–source',
      voltages: function (drain, gate) {
        return 'Napětí drain–source ' + drain + ', napětí gate–source ' + gate + '.';
      },
      loading: 'Načítá se…',
      failed: 'Zobrazení se v tomto prohlížeči nepodařilo spustit.',
      badLink: 'Adresa neudává platné nastavení; zobrazení začíná na 0 V a 0 V.',
      licences: 'Licence',
      licencesTitle: 'Licence kódu v této stránce',
      licencesIntro: 'Stránka obsahuje také přeložený kód následujících projektů; jejich upozornění následují.',
      close: 'Zavřít',
      ok: 'OK',
      language: 'Jazyk stránky a zobrazení',
      savePicture: 'Uložit obrázek',
      saveAnimation: 'Uložit animaci',
      copyLink: 'Kopírovat odkaz',
      preparing: 'Připravuje se animace…',
      progress: 'Připravená část animace',
      pictureSaved: 'Obrázek je uložen.',
      animationSaved: 'Animace je uložena.',
      saveFailed: 'Soubor se nepodařilo vytvořit.',
      linkCopied: 'Odkaz je zkopírován.',
      linkShown: 'Prohlížeč stránce nedovolil kopírovat: odkaz je označen v poli a připraven ke zkopírování.',
      linkField: 'Odkaz na toto nastavení',
    },
  };

  // An arrow or a large control held down repeats its press, with the desktop's delay and rhythm.
  var RepeatDelay = 300;
  var RepeatInterval = 100;
  // The desktop's largest zoom; beyond it a wide, dense screen would ask for a canvas larger
  // than a browser holds.
  var MaxZoom = 8;
  // Where the panel's arrows would be smaller than this in CSS pixels, fingers get the large
  // controls.
  var SmallestTarget = 44;
  // The gate's settings as a link writes them, and the steps they stand for.
  var GateSteps = { '-4': -4, '-3': -3, '-2': -2, '-1': -1, '0': 0, '+2': 1, '2': 1 };

  var linked = linkedSetting(location.hash);
  // The language chosen by the link or the switch, for the page and the display alike; '' while
  // none is, and the page speaks the browser's language to a display in Czech.
  var chosen = linked ? linked.lang : '';
  var language = chosen || (/^cs(-|$)/i.test((navigator.languages && navigator.languages[0]) ||
                                             navigator.language || '') ? 'cs' : 'en');
  var text = Texts[language];
  // What the status line says, by its key in Texts; '' while it says nothing.
  var statusKey = 'loading';

  function showWords() {
    document.documentElement.lang = language;
    Array.prototype.forEach.call(document.querySelectorAll('[data-text]'), function (element) {
      element.textContent = text[element.dataset.text];
    });
    Array.prototype.forEach.call(document.querySelectorAll('[data-label]'), function (element) {
      element.setAttribute('aria-label', text[element.dataset.label]);
    });
    Array.prototype.forEach.call(document.querySelectorAll('[data-language]'), function (element) {
      element.setAttribute('aria-pressed', String(element.dataset.language === chosen ||
        (chosen === '' && language === 'cs' && element.dataset.language === 'cs')));
    });
  }
  showWords();

  var canvas = document.getElementById('canvas');
  var context = canvas.getContext('2d', { alpha: false });
  var panel = document.getElementById('panel');
  var strip = document.getElementById('strip');
  var bar = document.getElementById('bar');
  var voltages = document.getElementById('voltages');
  var status = document.getElementById('status');
  var errorBox = document.getElementById('error-box');
  var licences = document.getElementById('licences');
  var linkField = document.getElementById('link-field');
  var progress = document.getElementById('progress');
  var saveButtons = document.querySelectorAll('#save-picture, #save-animation');
  var values = document.querySelectorAll('.value');
  var arrows = document.querySelectorAll('.arrow');
  var coarse = window.matchMedia('(pointer: coarse)');
  var errors = [];
  var running = false;
  var zoom = 0;
  var ratio = 0;
  var repeat = null;
  var held = null;
  var part = null;
  var shown = '';

  status.textContent = text[statusKey];

  function caption(selector) {
    return Module.UTF8ToString(Module._mosfetCaption(selector));
  }

  // A screen reader says "minus" for the minus sign, not always for the hyphen the label shows.
  function spoken(label) {
    return label.replace('-', '\u2212');
  }

  // A message of the saving buttons. Like the buttons, it is left out of the zoom's fit, so that
  // the panel's pixels never change for it.
  function say(key) {
    statusKey = key;
    status.textContent = key === '' ? '' : text[key];
    status.hidden = key === '';
    status.classList.toggle('extra', key !== '');
  }

  function setStatus(key) {
    status.classList.remove('extra');
    statusKey = key;
    status.textContent = key === '' ? '' : text[key];
    status.hidden = key === '';
    layout();
  }

  // The fragment names the setting: the drain's volts, and the gate's as the label writes them;
  // and the language, once one is chosen.
  function setting() {
    var gate = Module._mosfetPosition(2);
    return '#drain=' + Module._mosfetPosition(1) + '&gate=' + (gate === 1 ? '+2' : gate) +
           (chosen === '' ? '' : '&lang=' + chosen);
  }

  // The display's texts: its title, which is the page's too, and the chart's region names.
  function showDisplayLanguage() {
    Module._mosfetSetLanguage(chosen === 'en' ? 1 : 0);
    document.title = Module.UTF8ToString(Module._mosfetTitle());
  }

  // The labels' words for the screen reader and the large controls, and the setting in the
  // address without a new history entry. Some embeddings do not let a page change its address;
  // the display works on without it.
  function showSetting() {
    var drain = caption(1);
    var gate = caption(2);
    var said = text.voltages(spoken(drain), spoken(gate));
    if (voltages.textContent !== said) {
      voltages.textContent = said;
    }
    values[0].textContent = drain;
    values[1].textContent = gate;
    var now = setting();
    if (shown !== '' && now !== shown) {
      try {
        history.replaceState(history.state, '', now);
      } catch (error) {
        // The address stays as it was.
      }
      linkField.hidden = true;
      if (!status.hidden) {
        setStatus('');
      }
    }
    shown = now;
  }

  function press(selector, raise) {
    if (!running) {
      return;
    }
    Module._mosfetPress(selector, raise ? 1 : 0);
    showSetting();
  }

  // The setting a link asks for: "#drain=V&gate=V&lang=L", each key at most once, in any order,
  // lang optional; null without a fragment, false for anything else.
  function linkedSetting(fragment) {
    if (fragment === '' || fragment === '#') {
      return null;
    }
    var found = { drain: 0, gate: 0, lang: '' };
    var seen = {};
    var pairs = fragment.slice(1).split('&');
    for (var i = 0; i < pairs.length; ++i) {
      var pair = /^(drain|gate|lang)=([^=]*)$/.exec(pairs[i]);
      if (!pair || seen[pair[1]]) {
        return false;
      }
      seen[pair[1]] = true;
      var value;
      try {
        value = decodeURIComponent(pair[2]);
      } catch (error) {
        return false;
      }
      if (pair[1] === 'drain' && /^[0-8]$/.test(value)) {
        found.drain = Number(value);
      } else if (pair[1] === 'gate' && Object.prototype.hasOwnProperty.call(GateSteps, value)) {
        found.gate = GateSteps[value];
      } else if (pair[1] === 'lang' && Object.prototype.hasOwnProperty.call(Texts, value)) {
        found.lang = value;
      } else {
        return false;
      }
    }
    return found;
  }

  // As a user gets there from the start: the drain first, then the gate, one press at a time.
  function openLinkedSetting() {
    if (linked === false) {
      statusKey = 'badLink';
      status.textContent = text.badLink;
      return;
    }
    statusKey = '';
    status.hidden = true;
    if (chosen !== '') {
      showDisplayLanguage();
    }
    if (linked) {
      for (var volts = 0; volts < linked.drain; ++volts) {
        Module._mosfetPress(1, 1);
      }
      for (var step = 0; step < Math.abs(linked.gate); ++step) {
        Module._mosfetPress(2, linked.gate > 0 ? 1 : 0);
      }
    }
  }

  // The canvas shows the arrow under a pressed pointer, or a held Space key, held down, as the
  // window's arrow shows while held.
  function showHeld(element) {
    if (element === held || !running) {
      return;
    }
    [held, element].forEach(function (arrow, down) {
      if (arrow) {
        Module._mosfetHoldArrow(Number(arrow.dataset.selector), arrow.dataset.raise === '1' ? 1 : 0,
                                down);
      }
    });
    held = element;
  }

  function stopRepeat() {
    clearTimeout(repeat);
    repeat = null;
    showHeld(null);
  }

  // The switch sets the language of the page's words and of the display's texts at once, and the
  // address keeps it, so that a link passed on opens in it.
  Array.prototype.forEach.call(document.querySelectorAll('[data-language]'), function (element) {
    element.addEventListener('click', function () {
      if (!running) {
        return;
      }
      chosen = element.dataset.language;
      language = chosen;
      text = Texts[language];
      showWords();
      if (statusKey !== '') {
        status.textContent = text[statusKey];
      }
      showDisplayLanguage();
      showSetting();
      layout();
    });
  });

  Array.prototype.forEach.call(document.querySelectorAll('.arrow, .step'), function (element) {
    var selector = Number(element.dataset.selector);
    var raise = element.dataset.raise === '1';
    // Mouse, touch and keyboard all end in a click: one press each.
    element.addEventListener('click', function () { press(selector, raise); });
    element.addEventListener('pointerdown', function (event) {
      if (event.button !== 0) {
        return;
      }
      stopRepeat();
      if (element.classList.contains('arrow')) {
        showHeld(element);
      }
      repeat = setTimeout(function again() {
        press(selector, raise);
        repeat = setTimeout(again, RepeatInterval);
      }, RepeatDelay);
    });
    ['pointerup', 'pointercancel', 'pointerleave'].forEach(function (name) {
      element.addEventListener(name, stopRepeat);
    });
    element.addEventListener('contextmenu', function (event) { event.preventDefault(); });
    if (element.classList.contains('arrow')) {
      element.addEventListener('keydown', function (event) {
        if (event.key === ' ') {
          showHeld(element);
        }
      });
      ['keyup', 'blur'].forEach(function (name) {
        element.addEventListener(name, function () {
          if (held === element) {
            showHeld(null);
          }
        });
      });
    }
  });

  // The arrows stand at the selectors' places, the upper one over the upper half, as the
  // desktop lays out its two arrow buttons; one panel pixel is `unit` CSS pixels.
  function placeArrows(unit) {
    Array.prototype.forEach.call(arrows, function (element) {
      var selector = Number(element.dataset.selector);
      var raise = element.dataset.raise === '1';
      var top = Module._mosfetSelectorTop(selector);
      var height = Module._mosfetSelectorHeight(selector);
      var upper = Math.floor(height / 2);
      var style = element.style;
      style.left = Module._mosfetSelectorLeft(selector) * unit + 'px';
      style.top = (raise ? top : top + upper) * unit + 'px';
      style.width = Module._mosfetSelectorWidth(selector) * unit + 'px';
      style.height = (raise ? upper : height - upper) * unit + 'px';
    });
  }

  // Screen readers and the keyboard meet each control once: the large controls where they are
  // shown, otherwise the arrows.
  function showBar(show) {
    bar.hidden = !show;
    Array.prototype.forEach.call(arrows, function (element) {
      if (show) {
        element.setAttribute('aria-hidden', 'true');
        element.tabIndex = -1;
      } else {
        element.removeAttribute('aria-hidden');
        element.removeAttribute('tabindex');
      }
    });
  }

  // The largest whole zoom, in device pixels, at which the panel fits the page's width and, with
  // the strip under it (without the saving buttons, which may wrap below), its height: at least 1 (a smaller page scrolls) and at most MaxZoom. The
  // canvas holds one pixel per device pixel, so every panel pixel is an exact block on any
  // screen density. Fingers, and arrows smaller than a finger, get the large controls. A page
  // just the panel's size, such as an iframe made for it, keeps showing exactly the panel.
  function layout() {
    var newRatio = window.devicePixelRatio || 1;
    var pageWidth = document.documentElement.clientWidth;
    var pageHeight = document.documentElement.clientHeight;
    var panelWidth = Module._mosfetPanelWidth();
    var panelHeight = Module._mosfetPanelHeight();
    var arrowSide = Math.min(Module._mosfetSelectorWidth(1),
                             Math.floor(Module._mosfetSelectorHeight(1) / 2));
    function largest(below) {
      var fit = Math.min(pageWidth * newRatio / panelWidth,
                         (pageHeight - below) * newRatio / panelHeight);
      return Math.min(MaxZoom, Math.max(1, Math.floor(fit + 1e-9)));
    }
    function fits(z, below) {
      return panelWidth * z <= pageWidth * newRatio + 1e-6 &&
             panelHeight * z <= (pageHeight - below) * newRatio + 1e-6;
    }
    strip.classList.remove('tucked');
    strip.classList.add('fitting');
    showBar(true);
    var withBar = strip.offsetHeight;
    showBar(false);
    var withoutBar = strip.offsetHeight;
    strip.classList.remove('fitting');
    var newZoom = largest(withoutBar);
    var useBar = coarse.matches || arrowSide * newZoom / newRatio < SmallestTarget;
    var below = useBar ? withBar : withoutBar;
    if (useBar) {
      newZoom = largest(withBar);
    }
    var panelSized = fits(1, 0) && !fits(1, below);
    if (panelSized) {
      useBar = false;
    }
    strip.classList.toggle('tucked', panelSized);
    showBar(useBar);
    if (newZoom !== zoom || newRatio !== ratio) {
      ratio = newRatio;
      // A zoom whose frame finds no memory is given up for the next smaller one.
      zoom = newZoom;
      while (!Module._mosfetSetZoom(zoom) && zoom > 1) {
        --zoom;
      }
      placeCanvas(panelWidth * zoom, panelHeight * zoom);
      placeArrows(zoom / ratio);
    }
    // In the middle of the window, where the page's empty scroll-bar gutter leaves room: the
    // gutter, kept for a scroll bar yet to come, would otherwise push it aside.
    var panelShown = panelWidth * zoom / ratio;
    var middle = Math.min((Math.max(pageWidth, window.innerWidth) - panelShown) / 2,
                          pageWidth - panelShown);
    panel.style.marginLeft = (panelSized ? 0 : middlePlace(Math.max(0, middle))) + 'px';
  }

  // The place nearest `middle` (CSS pixels), not beyond it, that is a whole number both of CSS
  // pixels, where some browsers put a box whatever its place, and of device pixels, so that the
  // blocks stay exact: any whole CSS pixel at ratio 1, 2 or 3; a multiple of 8 at ratio 2.625.
  function middlePlace(middle) {
    for (var step = 1; step <= 64; ++step) {
      if (Math.abs(step * ratio - Math.round(step * ratio)) < 1e-6) {
        return Math.floor(middle / step) * step;
      }
    }
    return Math.floor(middle);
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

  function showNextError() {
    var error = errors.shift();
    if (!error) {
      return;
    }
    document.getElementById('error-caption').textContent = error.caption;
    document.getElementById('error-text').textContent = error.text;
    errorBox.showModal();
  }
  errorBox.addEventListener('close', showNextError);
  document.getElementById('licences-open').addEventListener('click', function () {
    licences.showModal();
  });

  var exporter = PageExport({
    zoom: function () { return zoom; },
    english: function () { return chosen === 'en'; },
    setting: setting,
    say: say,
    busy: function (working) {
      Array.prototype.forEach.call(saveButtons, function (button) {
        button.setAttribute('aria-disabled', String(working));
      });
    },
    // The share done, 0 to 1; below 0 the bar goes away.
    progress: function (share) {
      progress.hidden = share < 0;
      progress.value = Math.max(0, share);
    },
  });
  document.getElementById('save-picture').addEventListener('click', function () {
    if (running) {
      exporter.savePicture();
    }
  });
  document.getElementById('save-animation').addEventListener('click', function () {
    if (running) {
      exporter.saveAnimation();
    }
  });

  // The address with the setting now. Where the clipboard is refused (an embedding's policy, a
  // browser that asks the user), the link stands selected in a field for the user to copy.
  document.getElementById('copy-link').addEventListener('click', function () {
    if (!running) {
      return;
    }
    var link = location.href.replace(/#.*$/, '') + setting();
    function showField() {
      linkField.value = link;
      linkField.hidden = false;
      linkField.focus();
      linkField.select();
      say('linkShown');
    }
    try {
      navigator.clipboard.writeText(link).then(function () {
        linkField.hidden = true;
        say('linkCopied');
      }, showField);
    } catch (error) {
      showField();
    }
  });
  // A canvas whose memory the browser took back comes back empty: the whole frame goes on it
  // again.
  canvas.addEventListener('contextrestored', function () {
    if (zoom > 0) {
      Module._mosfetSetZoom(zoom);
    }
  });

  return {
    // Frames before the first layout, at a link's presses, are left out: the whole frame follows
    // at the page's zoom.
    showFrame: function (pixels, x, y, width, height, screenWidth, screenHeight) {
      if (zoom === 0) {
        return;
      }
      if (canvas.width !== screenWidth || canvas.height !== screenHeight) {
        canvas.width = screenWidth;
        canvas.height = screenHeight;
      }
      // A whole frame goes on the canvas straight from the program's memory. A smaller part
      // goes through an image of its own, which the canvas takes faster; a tick's rectangle is
      // always the same size, so its image is kept.
      if (width === screenWidth && height === screenHeight) {
        context.putImageData(new ImageData(pixels, width, height), x, y);
      } else {
        if (!part || part.width !== width || part.height !== height) {
          part = new ImageData(width, height);
        }
        part.data.set(pixels);
        context.putImageData(part, x, y);
      }
      if (!running) {
        running = true;
        performance.mark('mosfet-first-frame');
        document.documentElement.dataset.state = 'running';
      }
    },
    savedPng: function (png) {
      exporter.takePng(png);
    },
    gifBlock: function (block) {
      exporter.takeGifBlock(block);
    },
    // For benchmarks: an animation of `seconds` at the page's zoom and setting, as a promise of
    // its bytes.
    testAnimation: function (seconds) {
      return exporter.benchAnimation(seconds);
    },
    // Each error gets its own box, one after the other, as the desktop's modal boxes come.
    showErrorBox: function (caption, text) {
      errors.push({ caption: caption, text: text });
      if (!errorBox.open) {
        showNextError();
      }
    },
    postRun: [function () {
      openLinkedSetting();
      layout();
      showSetting();
      window.addEventListener('resize', layout);
      coarse.addEventListener('change', layout);
      watchRatio();
      // A fragment typed into the address opens the display afresh at that setting.
      window.addEventListener('hashchange', function () { location.reload(); });
    }],
    onAbort: function () {
      statusKey = 'failed';
      status.hidden = false;
      status.textContent = text.failed;
    },
  };
})();
