// Links to a setting: the address's fragment names the drain's volts and the gate's as the
// labels write them, the language once one is chosen, and the fit once the switch has chosen
// one: "#drain=6&gate=+2&lang=en&fit=fill". A link to a moment adds the ticks since the start and
// that the display stands paused there: "#drain=6&gate=0&ticks=20&paused", the picture that
// mosfet-snapshot --ticks 20 writes.

// The most ticks a link asks for, as many as mosfet-snapshot's --ticks takes.
var MaxLinkTicks = 1000000;

// The link's parts: "#drain=V&gate=V&lang=L&fit=F&ticks=N&paused", each key at most once, in any
// order, each optional, lang one of `languages`, fit "whole" or "fill" (present only where the
// link has it), N a whole number up to MaxLinkTicks; the volts as written, null where left out.
// Null without a fragment, false for anything else.
function readLink(fragment, languages) {
  if (fragment === '' || fragment === '#') {
    return null;
  }
  var found = { drain: null, gate: null, lang: '', ticks: 0, paused: false };
  var seen = {};
  var pairs = fragment.slice(1).split('&');
  for (var i = 0; i < pairs.length; ++i) {
    if (pairs[i] === 'paused' && !found.paused) {
      found.paused = true;
      continue;
    }
    var pair = /^(drain|gate|lang|fit|ticks)=([^=]*)$/.exec(pairs[i]);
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
    if (pair[1] === 'lang') {
      if (languages.indexOf(value) < 0) {
        return false;
      }
      found.lang = value;
    } else if (pair[1] === 'fit') {
      if (value !== 'whole' && value !== 'fill') {
        return false;
      }
      found.fit = value;
    } else if (pair[1] === 'ticks') {
      if (!/^(0|[1-9][0-9]{0,6})$/.test(value) || Number(value) > MaxLinkTicks) {
        return false;
      }
      found.ticks = Number(value);
    } else {
      found[pair[1]] = value;
    }
  }
  return found;
}

// The selector's position that a link's `written` volts name, among `settings` (each position
// with the text that a link writes for it), where the plus sign may be left out; the selector's
// start, 0, where the link leaves it out; null where it names none.
function linkedPosition(written, settings) {
  if (written === null) {
    return 0;
  }
  for (var i = 0; i < settings.length; ++i) {
    if (settings[i].text === written || settings[i].text === '+' + written) {
      return settings[i].position;
    }
  }
  return null;
}

// The fragment for a setting, from the volts as a link writes them, the language chosen ('' for
// none) and the fit chosen ('' or left out for none).
function settingFragment(drain, gate, chosen, fit) {
  return '#drain=' + drain + '&gate=' + gate + (chosen === '' ? '' : '&lang=' + chosen) +
         (fit ? '&fit=' + fit : '');
}

// The page's address and its link. `linked` is what the address's link asks for (readLink);
// `words` holds the language chosen, `status` the status line, `fit` the fit chosen.
function Links(linked, words, status, running, fit) {
  var linkField = document.getElementById('link-field');
  var shown = '';

  function text(selector) {
    return Program.settingText(selector, Program.position(selector));
  }

  // The fragment for the setting the selectors show.
  function current() {
    return settingFragment(text(1), text(2), words.chosen(), fit());
  }

  // The setting in the address without a new history entry. Some embeddings do not let a page
  // change its address; the display works on without it. A new setting takes away the link
  // field and the last message; true where the status line was cleared.
  function keep() {
    var now = current();
    var cleared = false;
    if (shown !== '' && now !== shown) {
      try {
        history.replaceState(history.state, '', now);
      } catch (error) {
        // The address stays as it was.
      }
      linkField.hidden = true;
      if (status.shown()) {
        status.show('');
        cleared = true;
      }
    }
    shown = now;
    return cleared;
  }

  // The selectors' positions that the link asks for; null without a link, false where it names
  // no setting.
  function target() {
    if (!linked) {
      return linked;
    }
    var positions = [linkedPosition(linked.drain, Program.settings(1)),
                     linkedPosition(linked.gate, Program.settings(2))];
    return positions.indexOf(null) >= 0 ? false : positions;
  }

  // As a user gets there from the start: the drain first, then the gate, one press at a time,
  // by the program's own walk; then the ticks that the link names pass.
  function walk(positions) {
    Program.walkTo(positions[0], positions[1]);
    if (linked && linked.ticks > 0) {
      Program.advance(linked.ticks);
    }
  }

  // Paused where the picture is the one that a fresh start, the walk and so many ticks give,
  // the link names that moment; otherwise the setting alone.
  function copied() {
    var ticks = Program.paused() ? Program.ticksFromStart() : -1;
    return current() + (ticks >= 0 ? '&ticks=' + ticks + '&paused' : '');
  }

  // The address with the setting now. Where the clipboard is refused (an embedding's policy, a
  // browser that asks the user), the link stands selected in a field for the user to copy.
  document.getElementById('copy-link').addEventListener('click', function () {
    if (!running()) {
      return;
    }
    var link = location.href.replace(/#.*$/, '') + copied();
    function showField() {
      linkField.value = link;
      linkField.hidden = false;
      linkField.focus();
      linkField.select();
      status.say('linkShown');
    }
    try {
      navigator.clipboard.writeText(link).then(function () {
        linkField.hidden = true;
        status.say('linkCopied');
      }, showField);
    } catch (error) {
      showField();
    }
  });

  return {
    target: target, walk: walk, current: current, keep: keep,
    pausedByLink: function () { return Boolean(linked && linked.paused); },
  };
}
