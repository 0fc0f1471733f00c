'use strict';
// The page's arrows as a user meets them: mouse, touch and keyboard, the limits, the
// screen-reader text, and the error box.
const assert = require('node:assert/strict');
const { after, before, describe, it } = require('node:test');
const display = require('./display');

const { Buttons } = display;

function spokenText(drain, gate) {
  return `Drain-source voltage ${drain} V, gate-source voltage ${gate} V.`;
}

// Everything a press could change: the frame, the words for the screen reader, the timer's clock.
async function state(page) {
  const canvas = await display.readCanvas(page);
  return {
    canvas: canvas.data.toString('base64'),
    text: await display.screenReaderText(page),
    period: await display.clockPeriod(page),
    ticks: await display.ticksDelivered(page),
  };
}

describe('arrows', () => {
  let browser;
  before(async () => { browser = await display.launchBrowser(); });
  after(async () => { await browser.close(); });

  // The page carries the window's title, in the browser's language.
  it('has the window title', async () => {
    const opened = await display.openPage(browser);
    assert.equal(await opened.page.title(), 'MOSFET – depletion type');
    await opened.close();
  });

  const Limits = [
    { name: 'drain at 0 V, lower arrow', drain: 0, gateClicks: 0, press: Buttons.lowerDrain },
    { name: 'drain at 8 V, raise arrow', drain: 8, gateClicks: 0, press: Buttons.raiseDrain },
    { name: 'gate at -4 V, lower arrow', drain: 2, gateClicks: -4, press: Buttons.lowerGate },
    { name: 'gate at +2 V, raise arrow', drain: 2, gateClicks: 1, press: Buttons.raiseGate },
  ];

  // A click at a limit, single or double, changes nothing at all.
  for (const limit of Limits) {
    it(`does nothing at a limit: ${limit.name}`, async () => {
      const opened = await display.openPage(browser);
      const { page } = opened;
      await display.holdClock(page);
      await display.clickToSetting(page, limit);
      const before = await state(page);
      await display.button(page, limit.press).click();
      await display.button(page, limit.press).dblclick();
      assert.deepEqual(await state(page), before, limit.name);
      await opened.close();
    });
  }

  // Every click that moves a selector is spoken, with the minus sign for negative volts.
  it('keeps the screen-reader text with every change', async () => {
    const opened = await display.openPage(browser);
    const { page } = opened;
    assert.equal(await display.screenReaderText(page), spokenText(0, '0'));
    const steps = [
      ...[1, 2, 3, 4, 5, 6, 7, 8].map((drain) => [Buttons.raiseDrain, drain, '0']),
      [Buttons.lowerDrain, 7, '0'],
      [Buttons.raiseGate, 7, '+2'],
      [Buttons.lowerGate, 7, '0'],
      ...['\u22121', '\u22122', '\u22123', '\u22124'].map((gate) => [Buttons.lowerGate, 7, gate]),
      [Buttons.raiseGate, 7, '\u22123'],
    ];
    for (const [name, drain, gate] of steps) {
      await display.button(page, name).click();
      assert.equal(await display.screenReaderText(page), spokenText(drain, gate), `after "${name}"`);
    }
    assert.equal(await page.locator('#voltages').getAttribute('aria-live'), 'polite');
    await opened.close();
  });

  // Tab walks the large controls in order, each selector's "−" before its "+", and never the
  // panel's arrows behind them; Enter and Space each press the focused one.
  it('works from the keyboard', async () => {
    const opened = await display.openPage(browser);
    const { page } = opened;
    const focused = () => page.evaluate(() => document.activeElement.getAttribute('aria-label'));
    const steps = [
      ['Tab', Buttons.lowerDrain, spokenText(0, '0')],
      ['Tab', Buttons.raiseDrain, spokenText(0, '0')],
      ['Enter', Buttons.raiseDrain, spokenText(1, '0')],
      ['Space', Buttons.raiseDrain, spokenText(2, '0')],
      ['Shift+Tab', Buttons.lowerDrain, spokenText(2, '0')],
      ['Space', Buttons.lowerDrain, spokenText(1, '0')],
      ['Tab', Buttons.raiseDrain, spokenText(1, '0')],
      ['Tab', Buttons.lowerGate, spokenText(1, '0')],
      ['Space', Buttons.lowerGate, spokenText(1, '\u22121')],
      ['Tab', Buttons.raiseGate, spokenText(1, '\u22121')],
      ['Enter', Buttons.raiseGate, spokenText(1, '0')],
      ['Enter', Buttons.raiseGate, spokenText(1, '+2')],
    ];
    for (const [key, name, text] of steps) {
      await page.keyboard.press(key);
      assert.equal(await focused(), name, `focus after ${key}`);
      assert.equal(await display.screenReaderText(page), text, `text after ${key} on "${name}"`);
    }
    await opened.close();
  });

  // A screen reader meets each control once: the large controls where they are shown (a page of
  // the default size, and a touch screen however large its arrows), the panel's arrows where
  // they are large enough for a finger and the pointer is a mouse (zoom 4).
  const Screens = [
    { name: 'large controls', width: 800, height: 600, controls: '.step' },
    { name: 'arrows at zoom 4', width: 3000, height: 1700, controls: '.arrow' },
    { name: 'large controls on a touch screen at zoom 4', width: 3000, height: 1700, hasTouch: true,
      controls: '.step' },
  ];
  for (const screen of Screens) {
    it(`names each control once: ${screen.name}`, async () => {
      const opened = await display.openPage(browser, screen);
      const { page } = opened;
      for (const name of Object.values(Buttons)) {
        const found = page.getByRole('button', { name, exact: true });
        assert.equal(await found.count(), 1, `${screen.name}: "${name}"`);
        assert.ok(await found.evaluate((element, selector) => element.matches(selector), screen.controls),
          `${screen.name}: "${name}" is one of ${screen.controls}`);
      }
      await opened.close();
    });
  }

  // A tap is one press, as a click is.
  it('works by touch', async () => {
    const opened = await display.openPage(browser, { hasTouch: true });
    const { page } = opened;
    await display.button(page, Buttons.raiseDrain).tap();
    await display.button(page, Buttons.raiseGate).tap();
    assert.equal(await display.screenReaderText(page), spokenText(1, '+2'));
    await opened.close();
  });

  // Holding a control down repeats its press until the selector's limit; letting go adds a
  // press that the limit swallows. The panel's arrows keep working beside the large controls.
  const Held = [
    { name: 'the large "+"', control: (page) => display.button(page, Buttons.raiseDrain) },
    { name: "the panel's upper arrow", control: (page) => page.locator('.arrow.raise[data-selector="1"]') },
  ];
  for (const held of Held) {
    it(`repeats ${held.name} while held, up to the limit`, async () => {
      const opened = await display.openPage(browser);
      const { page } = opened;
      await held.control(page).hover();
      await page.mouse.down();
      await page.waitForFunction(() => document.getElementById('voltages').textContent.includes('voltage 8 V'));
      await page.mouse.up();
      assert.equal(await display.screenReaderText(page), spokenText(8, '0'));
      await opened.close();
    });
  }

  // An error in a handler shows the error box, captioned with the application's title and the
  // message with its full stop; the page goes on afterwards.
  it('shows a handler error in the error box', async () => {
    const opened = await display.openPage(browser);
    const { page } = opened;
    await page.evaluate(() => Module._mosfetTestNoTimersLeft());
    await display.button(page, Buttons.raiseDrain).click();
    const box = page.getByRole('alertdialog');
    await box.waitFor();
    assert.equal(await box.locator('#error-caption').textContent(), 'mosfet');
    assert.equal(await box.locator('#error-text').textContent(), 'Not enough timers available.');
    // The handler ran up to the timer: the label already shows the new voltage.
    assert.equal(await display.screenReaderText(page), spokenText(1, '0'));
    await box.getByRole('button', { name: 'OK' }).click();
    await box.waitFor({ state: 'hidden' });
    await display.button(page, Buttons.lowerDrain).click();
    assert.equal(await display.screenReaderText(page), spokenText(0, '0'));
    assert.equal(await box.isVisible(), false, 'switching the timer off raises no error');
    await opened.close();
  });
});
