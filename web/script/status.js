// The status line under the panel, the error boxes and the licences dialog: what the page tells
// the user.

// The one writer of the status line. It says one of the page's texts, by its key in Texts, or a
// text that a function gives in the language of the moment (the program's), or nothing (''), and
// says it again in a newly chosen language. An `extra` message, such as the
// saving buttons', is left out of the zoom's fit, like the buttons themselves, so that the
// panel's pixels never change for it; the others count in the fit.
function StatusLine(element, words) {
  var key = 'loading';

  function text() {
    return typeof key === 'function' ? key() : words.text()[key];
  }

  function write(newKey, extra) {
    key = newKey;
    element.textContent = key === '' ? '' : text();
    element.hidden = key === '';
    element.classList.toggle('extra', extra === true && key !== '');
  }
  write(key, false);

  return {
    say: function (newKey) { write(newKey, true); },
    // A message that counts in the fit, or '' for none; the caller lays out the page again.
    show: function (newKey) { write(newKey, false); },
    shown: function () { return key !== ''; },
    // The same message in the page's language now.
    retell: function () {
      if (key !== '') {
        element.textContent = text();
      }
    },
  };
}

// What the page carries deflated (raw deflate, as base64) in an inert script element, which the
// build's tools/notices.js writes: the text as a promise, inflated by the browser's own
// DecompressionStream.
function packedText(id) {
  var binary = atob(document.getElementById(id).textContent);
  var bytes = new Uint8Array(binary.length);
  for (var i = 0; i < binary.length; ++i) {
    bytes[i] = binary.charCodeAt(i);
  }
  var stream = new Blob([bytes]).stream().pipeThrough(new DecompressionStream('deflate-raw'));
  return new Response(stream).text();
}

// The licences' dialog gets its texts the first time it opens, from the script element
// "licences-packed": the program's licence and the other projects' notices, two pieces of HTML
// that the build wrote.
function fillLicences() {
  return packedText('licences-packed').then(function (text) {
    var parts = JSON.parse(text);
    document.getElementById('licences-program').innerHTML = parts[0];
    document.getElementById('licences-notices').innerHTML = parts[1];
  });
}

// Each error gets its own box, one after the other, as the desktop's modal boxes come. The
// "Licences" button opens the licences' dialog.
function MessageBoxes() {
  var errorBox = document.getElementById('error-box');
  var errors = [];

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
  var licences = document.getElementById('licences');
  var filled = null;
  document.getElementById('licences-open').addEventListener('click', function () {
    if (!filled) {
      filled = fillLicences().catch(function (error) {
        filled = null;
        throw error;
      });
    }
    var show = function () {
      if (!licences.open) {
        licences.showModal();
      }
    };
    filled.then(show, show);
  });

  return {
    showError: function (caption, text) {
      errors.push({ caption: caption, text: text });
      if (!errorBox.open) {
        showNextError();
      }
    },
  };
}
