// The time controls under the panel: play and pause, step and slow motion, as buttons and keys
// (Space or K outside a button for play and pause, "." for a step). They only forward: the
// program's timer keeps its switch and period, and its clock is held, stepped or slowed.
// `changed` follows every change of what the buttons show.
function TimeControls(words, status, running) {
  var playPause = document.getElementById('play-pause');
  var stepOnce = document.getElementById('step-once');
  var slow = document.getElementById('slow');

  // The play button shows what a press does: "Play" while paused.
  function show() {
    var paused = Program.paused();
    playPause.textContent = words.text()[paused ? 'play' : 'pause'];
    playPause.setAttribute('aria-pressed', 'false');
    slow.setAttribute('aria-pressed', String(Program.slow()));
  }

  function togglePause() {
    if (running()) {
      Program.setPaused(!Program.paused());
      show();
    }
  }

  // Where no timer runs a step shows nothing, and the status line says why.
  function step() {
    if (!running()) {
      return;
    }
    if (Program.step()) {
      status.say('');
    } else {
      status.say(function () { return Program.readings(words.language() === 'en', Readings.stepRefusal); });
    }
    show();
  }

  playPause.addEventListener('click', togglePause);
  stepOnce.addEventListener('click', step);
  slow.addEventListener('click', function () {
    if (running()) {
      Program.setSlow(!Program.slow());
      show();
    }
  });

  // Keys anywhere but where a control takes them itself: a button's own Space, a field's text.
  document.addEventListener('keydown', function (event) {
    if (event.ctrlKey || event.metaKey || event.altKey || event.defaultPrevented) {
      return;
    }
    var target = event.target;
    var taken = target && /^(BUTTON|INPUT|TEXTAREA|SELECT|PROGRESS)$/.test(target.tagName);
    if ((event.key === ' ' && !taken) || event.key === 'k' || event.key === 'K') {
      event.preventDefault();
      togglePause();
    } else if (event.key === '.' && !(target && target.tagName === 'INPUT')) {
      event.preventDefault();
      step();
    }
  });

  // A page asked to keep still (prefers-reduced-motion) starts paused, its play button showing;
  // so does a link that ends in "paused".
  function start(pausedByLink) {
    var still = window.matchMedia && window.matchMedia('(prefers-reduced-motion: reduce)').matches;
    if (pausedByLink || still) {
      Program.setPaused(true);
    }
    show();
  }

  return { show: show, start: start };
}
