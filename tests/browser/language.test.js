'use strict';
// The page's own words in the browser's language: Czech for Czech browsers, English for every
// other; the display's own texts are the same in both.
const assert = require('node:assert/strict');
const { after, before, describe, it } = require('node:test');
const display = require('./display');

const Czech = {
  lang: 'cs',
  buttons: ['Zvýšit napětí drain–source', 'Snížit napětí drain–source',
    'Zvýšit napětí gate–source', 'Snížit napětí gate–source'],
  spoken: 'Napětí drain–source 1 V, napětí gate–source \u22121 V.',
  licences: 'Licence',
};

// A browser set to Czech may say the bare language or a country's variant of it.
const Languages = [
  { locale: 'cs-CZ', ...Czech },
  { locale: 'cs', ...Czech },
  {
    locale: 'en-GB',
    lang: 'en',
    buttons: Object.values(display.Buttons),
    spoken: 'Drain-source voltage 1 V, gate-source voltage \u22121 V.',
    licences: 'Licences',
  },
  {
    locale: 'de-DE',
    lang: 'en',
    buttons: Object.values(display.Buttons),
    spoken: 'Drain-source voltage 1 V, gate-source voltage \u22121 V.',
    licences: 'Licences',
  },
];

describe('language', () => {
  let browser;
  before(async () => { browser = await display.launchBrowser(); });
  after(async () => { await browser.close(); });

  for (const language of Languages) {
    it(`speaks ${language.lang} to a browser in ${language.locale}`, async () => {
      const opened = await display.openPage(browser, { locale: language.locale });
      const { page } = opened;
      await display.holdClock(page);
      assert.equal(await page.evaluate(() => document.documentElement.lang), language.lang);
      const [raiseDrain, , , lowerGate] = language.buttons;
      for (const name of language.buttons) {
        assert.equal(await display.button(page, name).count(), 1, `${language.locale}: "${name}"`);
      }
      await display.button(page, raiseDrain).click();
      await display.button(page, lowerGate).click();
      assert.equal(await display.screenReaderText(page), language.spoken, language.locale);
      assert.equal(await page.getByRole('button', { name: language.licences, exact: true }).count(), 1,
        `${language.locale}: the licences`);
      const setting = { drain: 1, gate: '-1' };
      const found = display.differences(await display.readCanvas(page), display.snapshot(setting));
      assert.equal(found.length, 0, `${language.locale}: ${display.describeDifferences(found)}`);
      await opened.close();
    });
  }

  // The licences of the code compiled into the page, shown from the page itself.
  it('shows the licences of the code in the page', async () => {
    const opened = await display.openPage(browser);
    const { page } = opened;
    await page.getByRole('button', { name: 'Licences', exact: true }).click();
    const dialog = page.getByRole('dialog', { name: 'Licences of the code in this page' });
    await dialog.waitFor();
    const headings = await dialog.getByRole('heading', { level: 3 }).allTextContents();
    for (const component of ['Emscripten', 'musl', 'LLVM libc++', 'LLVM libc++abi', 'LLVM compiler-rt',
      'LLVM libunwind', 'Apache License, Version 2.0']) {
      assert.ok(headings.includes(component), `a notice for ${component}: ${headings.join(', ')}`);
    }
    const text = await dialog.textContent();
    for (const words of ['Rich Felker', 'The Emscripten Authors', 'University of Illinois/NCSA',
      'LLVM Exceptions', 'TERMS AND CONDITIONS FOR USE, REPRODUCTION, AND DISTRIBUTION']) {
      assert.ok(text.includes(words), `the notices say "${words}"`);
    }
    await dialog.getByRole('button', { name: 'Close' }).click();
    await dialog.waitFor({ state: 'hidden' });
    await opened.close();
  });
});
