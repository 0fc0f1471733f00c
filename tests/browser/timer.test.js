'use strict';
// The animation timer on the page's real clock: ticks come at the operating point's period while
// it runs, and stop where a setting switches it off. Ticks are counted against the page's own
// clock over a window of time, with room for a busy machine; nothing depends on when a
// screenshot happens to be taken.
const assert = require('node:assert/strict');
const { after, before, describe, it } = require('node:test');
const display = require('./display');

const { Buttons } = display;

// Ticks delivered, the canvas and the milliseconds that passed, over `milliseconds` of the
// page's time.
async function watch(page, milliseconds) {
  const canvasBefore = (await display.readCanvas(page)).data;
  const counted = await page.evaluate(async (duration) => {
    const start = performance.now();
    const ticks = Module._mosfetTicksDelivered();
    await new Promise((resolve) => setTimeout(resolve, duration));
    return { ticks: Module._mosfetTicksDelivered() - ticks, elapsed: performance.now() - start };
  }, milliseconds);
  const canvasAfter = (await display.readCanvas(page)).data;
  return { ...counted, moved: !canvasBefore.equals(canvasAfter) };
}

describe('timer', () => {
  let browser;
  before(async () => { browser = await display.launchBrowser(); });
  after(async () => { await browser.close(); });

  // Periods from the operating points' rows: 99 ms at 1 V and 0 V, 40 ms at full current,
  // 112 ms at -2 V.
  const Running = [
    { name: '1 V and 0 V', drain: 1, gateClicks: 0, period: 99 },
    { name: '4 V and +2 V', drain: 4, gateClicks: 1, period: 40 },
    { name: '1 V and -2 V', drain: 1, gateClicks: -2, period: 112 },
  ];

  // The electrons move, one tick per period: never more ticks than periods, and at least half
  // of them however busy the machine is.
  for (const setting of Running) {
    it(`ticks every ${setting.period} ms at ${setting.name}`, async () => {
      const opened = await display.openPage(browser);
      const { page } = opened;
      await display.clickToSetting(page, setting);
      assert.equal(await display.clockPeriod(page), setting.period, `${setting.name}: the clock's period`);
      const seen = await watch(page, 2500);
      const periods = seen.elapsed / setting.period;
      assert.ok(seen.ticks <= periods + 1 && seen.ticks >= periods / 2,
        `${setting.name}: ${seen.ticks} ticks in ${Math.round(seen.elapsed)} ms`);
      assert.ok(seen.moved, `${setting.name}: the electrons moved`);
      await opened.close();
    });
  }

  const Stopping = [
    { name: 'gate down to -3 V', drain: 4, gateClicks: 1, press: Buttons.lowerGate, presses: 4 },
    { name: 'drain down to 0 V', drain: 1, gateClicks: 0, press: Buttons.lowerDrain, presses: 1 },
  ];

  // A setting where the timer is off stops the ticks and with them the electrons.
  for (const setting of Stopping) {
    it(`stops at ${setting.name}`, async () => {
      const opened = await display.openPage(browser);
      const { page } = opened;
      await display.clickToSetting(page, setting);
      assert.ok((await watch(page, 500)).ticks > 0, `${setting.name}: ticking before`);
      await display.clickTimes(page, setting.press, setting.presses);
      assert.equal(await display.clockPeriod(page), 0, `${setting.name}: clock stopped`);
      const seen = await watch(page, 1000);
      assert.deepEqual({ ticks: seen.ticks, moved: seen.moved }, { ticks: 0, moved: false }, setting.name);
      await opened.close();
    });
  }

  // Clicks that keep both the switch and the period (5 V and 6 V at 0 V: 65 ms) leave the
  // rhythm alone: were the clock restarted by each click, clicks every 25 ms would let no tick
  // through.
  it('keeps its rhythm through clicks that change neither switch nor period', async () => {
    const opened = await display.openPage(browser);
    const { page } = opened;
    await display.clickToSetting(page, { drain: 5, gateClicks: 0 });
    assert.equal(await display.clockPeriod(page), 65);
    const counted = await page.evaluate(async ({ raise, lower }) => {
      const arrows = [raise, lower].map((name) => document.querySelector(`[aria-label="${name}"]`));
      const start = performance.now();
      const ticks = Module._mosfetTicksDelivered();
      for (let click = 0; performance.now() - start < 2000; ++click) {
        arrows[click % 2].click();
        await new Promise((resolve) => setTimeout(resolve, 25));
      }
      return { ticks: Module._mosfetTicksDelivered() - ticks, elapsed: performance.now() - start };
    }, { raise: Buttons.raiseDrain, lower: Buttons.lowerDrain });
    const periods = counted.elapsed / 65;
    assert.ok(counted.ticks <= periods + 1 && counted.ticks >= periods / 2,
      `${counted.ticks} ticks in ${Math.round(counted.elapsed)} ms`);
    await opened.close();
  });
});
