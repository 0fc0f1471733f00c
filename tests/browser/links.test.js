'use strict';
// Links to a setting: the address's fragment opens the display there, as the snapshot command
// reaches it, and follows every change; a fragment that names no setting opens the start.
const assert = require('node:assert/strict');
const { after, before, describe, it } = require('node:test');
const display = require('./display');

const { Buttons } = display;

function spokenText(drain, gate) {
  return `Drain-source voltage ${drain} V, gate-source voltage ${gate} V.`;
}

async function statusLine(page) {
  return page.evaluate(() => {
    const status = document.getElementById('status');
    return status.hidden ? '' : status.textContent;
  });
}

describe('links', () => {
  let browser;
  before(async () => { browser = await display.launchBrowser(); });
  after(async () => { await browser.close(); });

  // These settings stop the timer, so the canvas is the snapshot's without holding the clock.
  const Linked = [
    { hash: '#drain=5&gate=-3', drain: 5, gate: '-3' },
    { hash: '#drain=0&gate=+2', drain: 0, gate: '+2' },
    // The other spelling of +2 V, as the README writes it.
    { hash: '#gate=2&drain=0', drain: 0, gate: '+2' },
    { hash: '#gate=-4&drain=7', drain: 7, gate: '-4' },
  ];
  for (const link of Linked) {
    it(`opens ${link.hash} as the snapshot shows it`, async () => {
      const opened = await display.openPage(browser, { hash: link.hash });
      const { page } = opened;
      const found = display.differences(await display.readCanvas(page), display.snapshot(link));
      assert.equal(found.length, 0, `${link.hash}: ${display.describeDifferences(found)}`);
      assert.equal(await statusLine(page), '', `${link.hash}: nothing to say`);
      await opened.close();
    });
  }

  // Each change puts the new setting into the address, in place of the last one.
  it('follows every change in the address without new history entries', async () => {
    const opened = await display.openPage(browser, { hash: '#drain=5&gate=-3' });
    const { page } = opened;
    const entries = await page.evaluate(() => history.length);
    const steps = [
      [Buttons.raiseGate, '#drain=5&gate=-2'],
      [Buttons.lowerDrain, '#drain=4&gate=-2'],
      [Buttons.raiseGate, '#drain=4&gate=-1'],
      [Buttons.raiseGate, '#drain=4&gate=0'],
      [Buttons.raiseGate, '#drain=4&gate=+2'],
      [Buttons.raiseGate, '#drain=4&gate=+2'],
    ];
    for (const [name, hash] of steps) {
      await display.button(page, name).click();
      assert.equal(await page.evaluate(() => location.hash), hash, `after "${name}"`);
    }
    assert.equal(await page.evaluate(() => history.length), entries, 'history entries');
    await opened.close();
  });

  // A new fragment typed into the address opens the display afresh at that setting.
  it('opens a fragment typed into the address', async () => {
    const opened = await display.openPage(browser);
    const { page } = opened;
    await display.button(page, Buttons.raiseDrain).click();
    await Promise.all([page.waitForEvent('load'), page.evaluate(() => { location.hash = '#drain=3&gate=-1'; })]);
    await page.waitForSelector('html[data-state="running"]');
    assert.equal(await display.screenReaderText(page), spokenText(3, '\u22121'));
    await opened.close();
  });

  // Unknown keys, values out of range or in another spelling, repeated keys and garbage: the
  // display opens at 0 V and 0 V and says so, logs no error (close() checks), and writes nothing
  // of the fragment into the page.
  const Bad = [
    '#drain=9&gate=0',
    '#drain=5&gate=1',
    '#drain=5&gate=-3&gate=0',
    '#drain=5&colour=red',
    '#drain=+5',
    '#drain=5&gate=-3&lang=de',
    '#lang=en&lang=en',
    '#drain=5&lang=EN',
    '#drain=%E0%A4%A',
    '#<img src=x onerror="document.title=1">',
  ];
  for (const hash of Bad) {
    it(`opens the start for ${hash}`, async () => {
      const opened = await display.openPage(browser, { hash });
      const { page } = opened;
      assert.equal(await display.screenReaderText(page), spokenText(0, '0'), hash);
      assert.equal(await statusLine(page),
        'The address does not name a setting; the display starts at 0 V and 0 V.', hash);
      assert.equal(await page.evaluate(() => document.querySelectorAll('img').length), 0, hash);
      assert.equal(await page.title(), 'MOSFET – depletion type', hash);
      // The first change names the setting, and the status line has nothing more to say.
      await display.button(page, Buttons.raiseDrain).click();
      assert.equal(await page.evaluate(() => location.hash), '#drain=1&gate=0', hash);
      assert.equal(await statusLine(page), '', hash);
      await opened.close();
    });
  }
});
