'use strict';
// The page's "Licences" dialog names the program's own licence first, the MIT licence exactly as
// LICENSE has it, in every language; the notices of the other projects' code come after it.
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { after, before, describe, it } = require('node:test');
const display = require('./display');

const Licence = fs.readFileSync(path.join(__dirname, '..', '..', 'LICENSE'), 'utf8').trim();
// Three of the other notices, whole, as the build took them from Debian's files and from the
// pako package that the web build installed.
const FullNotices = ['/usr/share/common-licenses/Apache-2.0',
  '/usr/share/emscripten/system/lib/libc/musl/COPYRIGHT',
  path.join(__dirname, '..', '..', 'web', 'node_modules', 'pako', 'LICENSE')]
  .map((file) => fs.readFileSync(file, 'utf8').trim());

const Languages = [
  { locale: 'en-US', button: 'Licences', dialog: 'Licences of the code in this page', close: 'Close' },
  { locale: 'cs-CZ', button: 'Licence', dialog: 'Licence kódu v této stránce', close: 'Zavřít' },
];

describe('licences', () => {
  let browser;
  before(async () => { browser = await display.launchBrowser(); });
  after(async () => { await browser.close(); });

  for (const language of Languages) {
    it(`names the program's MIT licence first (${language.locale})`, async () => {
      const opened = await display.openPage(browser, { locale: language.locale });
      const { page } = opened;
      await page.getByRole('button', { name: language.button, exact: true }).click();
      const dialog = page.getByRole('dialog', { name: language.dialog });
      await dialog.waitFor();

      const headings = await dialog.getByRole('heading', { level: 3 }).allTextContents();
      assert.equal(headings[0], 'MOSFET-ochuzovací typ', headings.join(', '));
      assert.ok(headings.indexOf('Emscripten') > 0, `the others' notices follow: ${headings.join(', ')}`);
      const texts = await dialog.locator('pre').allTextContents();
      assert.equal(texts[0], Licence);
      for (const notice of FullNotices) {
        assert.ok(texts.includes(notice), `a notice in full: ${notice.slice(0, 60)}`);
      }

      await dialog.getByRole('button', { name: language.close }).click();
      await dialog.waitFor({ state: 'hidden' });
      await opened.close();
    });
  }
});
