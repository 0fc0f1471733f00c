'use strict';
// Pause, step and slow motion under the panel and on the keys, links to a paused moment, and the
// readings in numbers and words: against mosfet-snapshot's pictures and the page's own clock.
const assert = require('node:assert/strict');
const { after, before, describe, it } = require('node:test');
const display = require('./display');

const { Buttons } = display;

async function ticks(page) {
  return page.evaluate(() => Module._mosfetTicksDelivered());
}

async function sameAsSnapshot(page, setting, what) {
  const found = display.differences(await display.readCanvas(page), display.snapshot(setting));
  assert.equal(found.length, 0, `${what}: ${display.describeDifferences(found)}`);
}

describe('time controls', () => {
  let browser;
  before(async () => { browser = await display.launchBrowser(); });
  after(async () => { await browser.close(); });

  // A link to a moment opens exactly the command's picture of it, paused; step shows the next
  // tick, and Copy link names that moment.
  it('opens #drain=6&gate=0&ticks=20&paused as mosfet-snapshot --ticks 20 and steps on', async () => {
    const opened = await display.openPage(browser, { hash: '#drain=6&gate=0&ticks=20&paused' });
    const { page } = opened;
    await sameAsSnapshot(page, { drain: 6, gate: 0, ticks: 20 }, 'opened');
    assert.equal(await display.button(page, 'Play').count(), 1, 'the play button shows');
    const before = await ticks(page);
    await page.waitForTimeout(200);
    assert.equal(await ticks(page), before, 'a tick while paused');
    await sameAsSnapshot(page, { drain: 6, gate: 0, ticks: 20 }, 'after 200 ms paused');

    await display.button(page, 'Step').click();
    await sameAsSnapshot(page, { drain: 6, gate: 0, ticks: 21 }, 'after a step');
    await page.keyboard.press('.');
    await sameAsSnapshot(page, { drain: 6, gate: 0, ticks: 22 }, 'after "."');
    await page.context().grantPermissions(['clipboard-read', 'clipboard-write']);
    await display.button(page, 'Copy link').click();
    await page.waitForFunction(() => document.getElementById('status').textContent !== '');
    const link = await page.evaluate(() => navigator.clipboard.readText());
    assert.match(link, /#drain=6&gate=0&ticks=22&paused$/);
    await opened.close();
  });

  // Paused, a click still changes the labels, the readings and the instruments, but the
  // electrons keep their places: at +2 V the picture is the command's after the same ticks.
  it('keeps the electrons still while a paused display changes its setting', async () => {
    const opened = await display.openPage(browser, { hash: '#drain=6&gate=0&ticks=20&paused' });
    const { page } = opened;
    await display.button(page, Buttons.raiseGate).click();
    assert.equal(await display.screenReaderSentence(page),
      'Drain-source voltage 6 V, gate-source voltage +2 V: drain current 3.06 mA, saturation '
      + 'region, channel pinched off at the drain end.');
    assert.equal(await page.locator('#readings').textContent(),
      'Drain current 3.06 mA · saturation region · channel pinched off at the drain end');
    assert.match(await page.locator('#canvas').getAttribute('aria-label'), /drain current 3\.06 mA/);
    await page.waitForTimeout(200);
    // At 6 V the channel is pinched off at either gate step, where every tick puts an electron
    // on the same row, so the electrons left where 20 ticks at 0 V put them are the command's.
    await sameAsSnapshot(page, { drain: 6, gate: '+2', ticks: 20 }, 'the electrons where 20 ticks put them');
    await opened.close();
  });

  // Slow motion: the clock's period four times the timer's; play and pause by K and Space.
  it('slows the clock to four periods and plays and pauses by keys', async () => {
    const opened = await display.openPage(browser, { hash: '#drain=4&gate=%2B2' });
    const { page } = opened;
    assert.equal(await display.clockPeriod(page), 40);
    await display.button(page, 'Slow motion').click();
    assert.equal(await display.clockPeriod(page), 160, 'slowed');
    assert.equal(await display.button(page, 'Slow motion').getAttribute('aria-pressed'), 'true');
    await page.keyboard.press('k');
    assert.equal(await display.clockPeriod(page), 0, 'K paused');
    // Space outside a button: a button's Space is its own.
    await page.evaluate(() => document.activeElement.blur());
    await page.keyboard.press(' ');
    assert.equal(await display.clockPeriod(page), 160, 'Space played, still slow');
    await opened.close();
  });

  // A page asked to keep still starts paused, the play button showing; at 0 V a step says why it
  // does nothing.
  it('starts paused where the user asks for reduced motion', async () => {
    const opened = await display.openPage(browser, { hash: '#drain=6&gate=0', reducedMotion: 'reduce' });
    const { page } = opened;
    assert.equal(await display.button(page, 'Play').count(), 1);
    await page.waitForTimeout(300);
    assert.equal(await ticks(page), 0, 'the electrons moved');
    await sameAsSnapshot(page, { drain: 6, gate: 0 }, 'at the start');
    await opened.close();

    const still = await display.openPage(browser);
    await display.button(still.page, 'Step').click();
    assert.equal(await still.page.locator('#status').textContent(),
      'Nothing to step: at 0 V on the drain no current flows.');
    await still.close();
  });

  // The readings in Czech for a Czech browser: the decimal comma, the chart's region names.
  it('says the readings in the browser\'s language', async () => {
    const opened = await display.openPage(browser, { hash: '#drain=1&gate=-1', locale: 'cs-CZ' });
    const { page } = opened;
    assert.equal(await page.locator('#readings').textContent(),
      'Proud drainu 0,55 mA · odporová oblast · kanál otevřený až k drainu');
    await opened.close();
  });
});
