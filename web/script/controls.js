// The selectors' controls: the arrows over the panel's own arrows, and the large controls under
// the panel for fingers, each with the label's value and the voltages for screen readers; and
// the language switch. They only forward presses: the program keeps the positions and limits.

// `running` says whether the display has started; `pressed` follows every press, `switched` a
// language chosen with the switch.
function Controls(words, running, pressed, switched) {
  // An arrow or a large control held down repeats its press, with the desktop's delay and
  // rhythm.
  var RepeatDelay = 300;
  var RepeatInterval = 100;

  var bar = document.getElementById('bar');
  var voltages = document.getElementById('voltages');
  var readings = document.getElementById('readings');
  var canvas = document.getElementById('canvas');
  var values = document.querySelectorAll('.value');
  var arrows = document.querySelectorAll('.arrow');
  var repeat = null;
  var held = null;

  function press(selector, raise) {
    if (!running()) {
      return;
    }
    Program.press(selector, raise);
    pressed();
  }

  // The canvas shows the arrow under a pressed pointer, or a held Space key, held down, as the
  // window's arrow shows while held.
  function showHeld(element) {
    if (element === held || !running()) {
      return;
    }
    [held, element].forEach(function (arrow, down) {
      if (arrow) {
        Program.hold(Number(arrow.dataset.selector), arrow.dataset.raise === '1', down === 1);
      }
    });
    held = element;
  }

  function stopRepeat() {
    clearTimeout(repeat);
    repeat = null;
    showHeld(null);
  }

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

  // The switch sets the language of the page's words and of the display's texts at once.
  Array.prototype.forEach.call(document.querySelectorAll('[data-language]'), function (element) {
    element.addEventListener('click', function () {
      if (running()) {
        switched(element.dataset.language);
      }
    });
  });

  // The arrows stand at the selectors' places, the upper one over the upper half, as the
  // desktop lays out its two arrow buttons; one panel pixel is `unit` CSS pixels.
  function placeArrows(unit) {
    Array.prototype.forEach.call(arrows, function (element) {
      var raise = element.dataset.raise === '1';
      var box = Program.selectorBox(Number(element.dataset.selector));
      var upper = Math.floor(box.height / 2);
      var style = element.style;
      style.left = box.left * unit + 'px';
      style.top = (raise ? box.top : box.top + upper) * unit + 'px';
      style.width = box.width * unit + 'px';
      style.height = (raise ? upper : box.height - upper) * unit + 'px';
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

  // After every change, not on every tick: the labels' values on the large controls, the
  // readings in the strip, and for screen readers the voltages, the current, the region and the
  // channel, which the canvas's label says too.
  function showValues(english) {
    var said = Program.readings(english, Readings.sentence);
    if (voltages.textContent !== said) {
      voltages.textContent = said;
    }
    readings.textContent = Program.readings(english, Readings.line);
    canvas.setAttribute('aria-label', words.text().canvas + '. ' + said);
    values[0].textContent = Program.caption(1);
    values[1].textContent = Program.caption(2);
  }

  return { placeArrows: placeArrows, showBar: showBar, showValues: showValues };
}
