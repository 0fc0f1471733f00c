'use strict';
// What the screen shows, not only what the canvas holds: on emulated phones, tablets and laptops
// at device pixel ratios 1, 2, 2.625 and 3, with touch, the page's screenshot in device pixels,
// cut at the canvas, is the snapshot command's frame at the page's zoom, arrows included, or,
// where the page fills the screen, that frame scaled as the program's scaler defines it; an arrow
// held down shows the window's pressed arrow.
const assert = require('node:assert/strict');
const { after, before, describe, it } = require('node:test');
const { devices } = require('playwright-core');
const display = require('./display');

const Black = [0, 0, 0];

// The frame with one arrow drawn held down, as the window draws it: its edge and face darker,
// the triangle moved one pixel right and down. `arrow` in panel pixels.
function heldArrow(released, arrow, zoom) {
  const held = { ...released, data: Buffer.from(released.data) };
  const colour = (x, y) => {
    const i = (y * zoom * released.width + x * zoom) * 4;
    return [...released.data.subarray(i, i + 3)];
  };
  for (let y = arrow.y; y < arrow.y + arrow.height; ++y) {
    for (let x = arrow.x; x < arrow.x + arrow.width; ++x) {
      const edge = x === arrow.x || y === arrow.y || x === arrow.x + arrow.width - 1 ||
        y === arrow.y + arrow.height - 1;
      let shade = [204, 204, 204];
      if (edge) {
        shade = [120, 120, 120];
      } else if (colour(x - 1, y - 1).every((v, i) => v === Black[i])) {
        shade = Black;
      }
      for (let dy = 0; dy < zoom; ++dy) {
        for (let dx = 0; dx < zoom; ++dx) {
          held.data.set(shade, ((y * zoom + dy) * released.width + x * zoom + dx) * 4);
        }
      }
    }
  }
  return held;
}

// The screen shows the drain's `which` arrow ('upper' or 'lower') held down between hold() and
// release(), at a setting where its press changes nothing, and the snapshot's frame afterwards;
// only the arrow itself where `arrowOnly` (a focus ring around it is the page's, not the
// window's).
async function showsHeld(page, setting, which, hold, release, arrowOnly = false) {
  const screenshot = () => page.screenshot({ scale: 'device' });
  const [drain] = await display.selectorRects(page);
  const upperHeight = Math.floor(drain.height / 2);
  const arrow = which === 'upper' ? { ...drain, height: upperHeight }
    : { ...drain, y: drain.y + upperHeight, height: drain.height - upperHeight };
  const part = (image) => (arrowOnly ? display.crop(image, display.scaled(arrow, setting.zoom)) : image);
  const shown = async () => part(await display.canvasOnScreen(page, screenshot));
  let expected;
  let heldFrame;
  if (setting.zoom !== null) {
    expected = display.snapshot(setting);
    heldFrame = heldArrow(expected, arrow, setting.zoom);
  } else {
    // Filling the screen: the frames at zoom 1, scaled as the program's scaler defines it.
    const { numerator, denominator } = await display.shownScale(page);
    const frame = display.snapshot({ ...setting, zoom: 1 });
    expected = display.scaledFrame(frame, numerator, denominator);
    heldFrame = display.scaledFrame(heldArrow(frame, arrow, 1), numerator, denominator);
  }
  await hold();
  const held = display.differences(await shown(), part(heldFrame));
  assert.equal(held.length, 0, `${which} arrow held: ${display.describeDifferences(held)}`);
  await release();
  const afterwards = display.differences(await shown(), part(expected));
  assert.equal(afterwards.length, 0, `let go: ${display.describeDifferences(afterwards)}`);
}

describe('screen', () => {
  let browser;
  before(async () => { browser = await display.launchBrowser(); });
  after(async () => { await browser.close(); });

  const touch = { hasTouch: true, isMobile: true };
  const Screens = [
    { name: 'a laptop at ratio 1', device: { viewport: { width: 800, height: 600 }, deviceScaleFactor: 1, ...touch }, zoom: 1 },
    { name: 'a tablet at ratio 2', device: { viewport: { width: 800, height: 1100 }, deviceScaleFactor: 2, ...touch }, zoom: 2 },
    // Zoom 1 would fill 69 % of a Pixel 7's width and 64 % of this phone's: they fill it.
    { name: 'a Pixel 7 (ratio 2.625)', device: display.deviceOptions(devices['Pixel 7']), zoom: null },
    { name: 'a Pixel 7 in landscape (ratio 2.625)', device: display.deviceOptions(devices['Pixel 7 landscape']), zoom: 2 },
    { name: 'a phone of 390 x 844 at ratio 3', device: { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, ...touch }, zoom: null },
  ];
  const setting = { drain: 8, gate: '-1', gateClicks: -1, ticks: 7 };

  for (const screen of Screens) {
    it(`shows the window's pixels on ${screen.name}`, async () => {
      const opened = await display.openPage(browser, { device: screen.device });
      const { page } = opened;
      const screenshot = () => page.screenshot({ scale: 'device' });
      await display.holdClock(page);
      await display.clickToSetting(page, setting, 'tap');
      await display.step(page, setting.ticks);
      const shown = await display.canvasOnScreen(page, screenshot);
      let expected = display.snapshot({ ...setting, zoom: screen.zoom || 1 });
      if (screen.zoom === null) {
        const { numerator, denominator } = await display.shownScale(page);
        assert.notEqual(denominator, 1, `${screen.name}: the panel fills the screen`);
        expected = display.scaledFrame(expected, numerator, denominator);
      }
      const found = display.differences(shown, expected);
      assert.equal(found.length, 0, `${screen.name}: ${display.describeDifferences(found)}`);
      assert.ok(await page.evaluate(() => document.documentElement.scrollWidth <=
        document.documentElement.clientWidth),
        `${screen.name}: the page does not scroll sideways`);

      // The drain's upper arrow, at its limit, held down by the pointer, then let go.
      await page.locator('.arrow.raise[data-selector="1"]').hover({ force: true });
      await showsHeld(page, { ...setting, zoom: screen.zoom }, 'upper',
        () => page.mouse.down(), () => page.mouse.up());
      await opened.close();
    });
  }

  // Where the arrows take the keyboard (large enough, under a mouse), Space held on one shows it
  // held down, as a mouse does.
  it('shows an arrow held by the Space key', async () => {
    const opened = await display.openPage(browser, { width: 3000, height: 1700 });
    const { page } = opened;
    const arrow = page.locator('.arrow.lower[data-selector="1"]');
    await arrow.focus();
    await showsHeld(page, { drain: 0, gate: '0', zoom: 4 }, 'lower',
      () => page.keyboard.down(' '), () => page.keyboard.up(' '), true);
    await opened.close();
  });
});
