'use strict';
// The page's own words in the browser's language: Czech for Czech browsers, English for every
// other, and the display's own texts with them; the language in use shows pressed. The language
// switch, or lang in the address's fragment, puts both in the language chosen.
const assert = require('node:assert/strict');
const { after, before, describe, it } = require('node:test');
const display = require('./display');

const { Buttons } = display;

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
      const setting = { drain: 1, gate: '-1', language: language.lang };
      const found = display.differences(await display.readCanvas(page), display.snapshot(setting));
      assert.equal(await page.title(), language.lang === 'cs' ? 'MOSFET-ochuzovací typ' : 'MOSFET – depletion type');
      assert.deepEqual((await state(page)).pressed, [language.lang === 'cs' ? 'Čeština' : 'English']);
      assert.equal(found.length, 0, `${language.locale}: ${display.describeDifferences(found)}`);
      await opened.close();
    });
  }

  // The two names of the chart's regions, Czech and English together, in panel pixels: the only
  // place where the English display differs from the Czech one.
  const RegionNames = [{ x: 322, y: 38, width: 90, height: 11 }, { x: 519, y: 39, width: 95, height: 10 }];

  async function state(page) {
    return page.evaluate(() => ({
      lang: document.documentElement.lang,
      title: document.title,
      hash: location.hash,
      pressed: Array.from(document.querySelectorAll('#languages [aria-pressed="true"]'), (b) => b.textContent),
    }));
  }

  // The canvas against the snapshot command's picture at the setting, in the display's language.
  async function assertShows(page, setting, language, what) {
    const found = display.differences(await display.readCanvas(page), display.snapshot({ ...setting, language }),
      await display.selectorRects(page));
    assert.equal(found.length, 0, `${what}: ${display.describeDifferences(found)}`);
  }

  // The switch in an English browser: English at first, then Czech words and display, then
  // English words and display,
  // each time kept in the address; a reload opens in the language last chosen.
  it('switches the page and the display between Czech and English', async () => {
    const opened = await display.openPage(browser, { hash: '#drain=0&gate=+2' });
    const { page } = opened;
    const setting = { drain: 0, gate: '+2' };
    assert.deepEqual(await state(page), { lang: 'en', title: 'MOSFET – depletion type', hash: '#drain=0&gate=+2', pressed: ['English'] });
    await assertShows(page, setting, 'en', 'before a choice');

    await page.getByRole('button', { name: 'Čeština', exact: true }).click();
    assert.deepEqual(await state(page),
      { lang: 'cs', title: 'MOSFET-ochuzovací typ', hash: '#drain=0&gate=+2&lang=cs', pressed: ['Čeština'] });
    assert.equal(await display.button(page, 'Zvýšit napětí drain–source').count(), 1);
    assert.equal(await page.getByRole('group', { name: 'Jazyk stránky a zobrazení' }).count(), 1);
    await assertShows(page, setting, 'cs', 'in Czech');

    await page.getByRole('button', { name: 'English', exact: true }).click();
    assert.deepEqual(await state(page),
      { lang: 'en', title: 'MOSFET – depletion type', hash: '#drain=0&gate=+2&lang=en', pressed: ['English'] });
    assert.equal(await display.screenReaderText(page), 'Drain-source voltage 0 V, gate-source voltage +2 V.');
    await assertShows(page, setting, 'en', 'in English');
    const czech = display.snapshot({ ...setting, language: 'cs' });
    const outside = display.differences(await display.readCanvas(page), czech,
      [...RegionNames, ...await display.selectorRects(page)]);
    assert.equal(outside.length, 0, `English against Czech outside the names: ${display.describeDifferences(outside)}`);

    await display.button(page, Buttons.raiseGate).click();
    assert.equal((await state(page)).hash, '#drain=0&gate=+2&lang=en', 'a press at the limit');
    await display.button(page, Buttons.lowerGate).click();
    assert.equal((await state(page)).hash, '#drain=0&gate=0&lang=en', 'the next setting keeps the language');
    await Promise.all([page.waitForEvent('load'), page.reload()]);
    await page.waitForSelector('html[data-state="running"]');
    assert.deepEqual(await state(page),
      { lang: 'en', title: 'MOSFET – depletion type', hash: '#drain=0&gate=0&lang=en', pressed: ['English'] });
    await opened.close();
  });

  // A link with lang opens the page and the display in that language whatever the browser's, as
  // the snapshot command draws that language.
  const Linked = [
    { locale: 'cs-CZ', hash: '#drain=5&gate=-3&lang=en', setting: { drain: 5, gate: '-3' }, language: 'en',
      title: 'MOSFET – depletion type', lowerDrain: 'Lower drain-source voltage' },
    { locale: 'en-GB', hash: '#lang=cs&gate=-4&drain=8', setting: { drain: 8, gate: '-4' }, language: 'cs',
      title: 'MOSFET-ochuzovací typ', lowerDrain: 'Snížit napětí drain–source' },
  ];
  for (const link of Linked) {
    it(`opens ${link.hash} in a browser in ${link.locale}`, async () => {
      const opened = await display.openPage(browser, { locale: link.locale, hash: link.hash });
      const { page } = opened;
      const shown = await state(page);
      assert.equal(shown.lang, link.language);
      assert.equal(shown.title, link.title);
      assert.equal(await page.locator('#status').isHidden(), true, 'nothing to say');
      await assertShows(page, link.setting, link.language, link.hash);
      await display.button(page, link.lowerDrain).click();
      assert.equal((await state(page)).hash,
        `#drain=${link.setting.drain - 1}&gate=${link.setting.gate}&lang=${link.language}`);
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
