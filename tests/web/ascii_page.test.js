'use strict';
// The build's tool that writes the page's letters beyond ASCII as character references.
const assert = require('node:assert/strict');
const path = require('node:path');
const { describe, it } = require('node:test');

const { asciiPage } = require(path.join(__dirname, '../../web/tools/ascii_page.js'));

describe('the page in ASCII', () => {
  it('writes each letter beyond ASCII in text, attributes and comments as its code point', () => {
    const Cases = [
      ['<title>MOSFET-ochuzovací typ</title>', '<title>MOSFET-ochuzovac&#237; typ</title>'],
      ['<button lang="cs">Čeština</button>', '<button lang="cs">&#268;e&#353;tina</button>'],
      ['<p title="−">Loading…</p>', '<p title="&#8722;">Loading&#8230;</p>'],
      ['<!-- ř -->', '<!-- &#345; -->'],
      // A letter beyond the 16-bit plane is one reference, not two halves.
      ['<p>\u{1F50C}</p>', '<p>&#128268;</p>'],
    ];
    for (const [page, ascii] of Cases) {
      assert.equal(asciiPage(page), ascii, page);
    }
  });

  it('leaves ASCII scripts and styles as they are around the references', () => {
    const page = '<style>p::before { content: "\\2026"; }</style><p>…</p>' +
                 '<script>var s = "Na\\u010d\\u00edt\\u00e1 se"; if (1 < 2) {}</script>' +
                 '<script type="application/octet-stream">7X3rchs5</script>';
    assert.equal(asciiPage(page), page.replace('…', '&#8230;'));
  });

  it('refuses a letter beyond ASCII in a script or a style, where a reference means nothing', () => {
    const Cases = [
      '<p>a</p>\n<script>var s = "Načítá se";</script>',
      '<STYLE media="print">p::before { content: "…"; }</STYLE>',
      '<script>\nvar a = 1;\n</script>\n<script type="module">"ř"</script >',
    ];
    for (const page of Cases) {
      assert.throws(() => asciiPage(page), /beyond ASCII in the (script|style) element on line/, page);
    }
  });
});
