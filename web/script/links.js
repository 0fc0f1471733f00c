// Links to a setting: the address's fragment names the drain's volts and the gate's as the
// labels write them, and the language once one is chosen: "#drain=6&gate=+2&lang=en".

// The link's parts: "#drain=V&gate=V&lang=L", each key at most once, in any order, each
// optional, lang one of `languages`; the volts as written, null where left out. Null without a
// fragment, false for anything else.
function readLink(fragment, languages) {
  if (fragment === '' || fragment === '#') {
    return null;
  }
  var found = { drain: null, gate: null, lang: '' };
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
    if (pair[1] === 'lang') {
      if (languages.indexOf(value) < 0) {
        return false;
      }
      found.lang = value;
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

// The fragment for a setting, from the volts as a link writes them and the language chosen ('' for
// none).
function settingFragment(drain, gate, chosen) {
  return '#drain=' + drain + '&gate=' + gate + (chosen === '' ? '' : '&lang=' + chosen);
}

// The page's address and its link. `linked` is what the address's link asks for (readLink);
// `words` holds the language chosen, `status` the status line.
function Links(linked, words, status, running) {
  var linkField = document.getElementById('link-field');
  var shown = '';

  function text(selector) {
    return Program.settingText(selector, Program.position(selector));
  }

  // The fragment for the setting the selectors show.
  function current() {
    return settingFragment(text(1), text(2), words.chosen());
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

  // As a user gets there from the start: the drain first, then the gate, one press at a time.
  function walk(positions) {
    positions.forEach(function (position, index) {
      var selector = index + 1;
      var steps = position - Program.position(selector);
      for (var step = 0; step < Math.abs(steps); ++step) {
        Program.press(selector, steps > 0);
      }
    });
  }

  // The address with the setting now. Where the clipboard is refused (an embedding's policy, a
  // browser that asks the user), the link stands selected in a field for the user to copy.
  document.getElementById('copy-link').addEventListener('click', function () {
    if (!running()) {
      return;
    }
    var link = location.href.replace(/#.*$/, '') + current();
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

  return { target: target, walk: walk, current: current, keep: keep };
}
