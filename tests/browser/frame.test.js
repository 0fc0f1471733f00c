'use strict';
// The canvas against the desktop renderer's frame (mosfet-snapshot), pixel for pixel, arrows
// included, for settings reached by clicking the page's arrows; and the zoom: whole panel pixels
// as exact blocks of device pixels at any density.
const assert = require('node:assert/strict');
const { after, before, describe, it } = require('node:test');
const { PNG } = require('pngjs');
const display = require('./display');

// Every channel shape, the narrowest and widest labels, and the electrons after known numbers of
// ticks. gateClicks counts presses of the gate's arrows from 0 V; +2 V is one press up.
const Settings = [
  { name: 'start: 0 V and 0 V', drain: 0, gate: '0', gateClicks: 0 },
  { name: 'open channel, narrowest drain label', drain: 1, gate: '0', gateClicks: 0 },
  { name: 'open channel at -1 V', drain: 2, gate: '-1', gateClicks: -1 },
  { name: 'pinched exactly: depth 0 still counts as open', drain: 3, gate: '0', gateClicks: 0 },
  { name: 'pinched off', drain: 6, gate: '-1', gateClicks: -1 },
  { name: 'no channel at -3 V', drain: 5, gate: '-3', gateClicks: -3 },
  { name: 'no channel at -4 V, widest negative label', drain: 8, gate: '-4', gateClicks: -4 },
  { name: '+2 V at 0 V: the band below the line, widest label', drain: 0, gate: '+2', gateClicks: 1 },
  { name: 'the +2 V wedge across the line', drain: 2, gate: '+2', gateClicks: 1 },
  { name: '+2 V open to the drain at depth 0', drain: 4, gate: '+2', gateClicks: 1 },
  { name: '+2 V pinched off', drain: 8, gate: '+2', gateClicks: 1 },
  { name: 'electrons after 25 ticks at 3 V and 0 V', drain: 3, gate: '0', gateClicks: 0, ticks: 25 },
  { name: 'electrons after 40 ticks at 1 V and -2 V', drain: 1, gate: '-2', gateClicks: -2, ticks: 40 },
  { name: 'electrons after 300 ticks at 8 V and +2 V', drain: 8, gate: '+2', gateClicks: 1, ticks: 300 },
  { name: 'no ticks where the timer is off (-3 V)', drain: 4, gate: '-3', gateClicks: -3, ticks: 30 },
];

describe('canvas', () => {
  let browser;
  before(async () => { browser = await display.launchBrowser(); });
  after(async () => { await browser.close(); });

  // Each setting from a fresh start, clicked through the page's buttons, equals the snapshot.
  for (const setting of Settings) {
    it(`equals the desktop frame: ${setting.name}`, async () => {
      const opened = await display.openPage(browser);
      const { page } = opened;
      await display.holdClock(page);
      await display.clickToSetting(page, setting);
      await display.step(page, setting.ticks || 0);
      const canvas = await display.readCanvas(page);
      const found = display.differences(canvas, display.snapshot(setting));
      assert.equal(found.length, 0, `${setting.name}: ${display.describeDifferences(found)}`);
      await opened.close();
    });
  }
});

describe('zoom', () => {
  // Chosen so that a scroll bar of up to 20 pixels does not change the answer.
  const Screens = [
    // Narrower than the panel: it fills the width rather than scroll.
    { width: 700, deviceScaleFactor: 1, zoom: null },
    { width: 1600, deviceScaleFactor: 1, zoom: 2 },
    { width: 2300, deviceScaleFactor: 1, zoom: 3 },
    { width: 800, deviceScaleFactor: 2, zoom: 2 },
    { width: 1200, deviceScaleFactor: 2, zoom: 3 },
    { width: 1100, deviceScaleFactor: 1.5, zoom: 2 },
    { width: 1300, deviceScaleFactor: 1.25, zoom: 2 },
    { width: 1000, deviceScaleFactor: 2.625, zoom: 3 },
    // 4470 x 2070 device pixels: the canvas's copy outgrows the program's first memory.
    { width: 1600, deviceScaleFactor: 3, zoom: 6 },
  ];

  // The largest whole zoom that fits the page's width in device pixels (the screens are high
  // enough for the height not to count): canvas and arrows take exactly zoom device pixels for
  // each panel pixel, the screen shows the frame as exact blocks; a page narrower than the panel
  // is filled, without a scroll bar.
  for (const screen of Screens) {
    const name = `${screen.width} CSS pixels at ratio ${screen.deviceScaleFactor}`;
    it(`picks zoom ${screen.zoom || 'filling'} for ${name}`, async () => {
      const browser = await display.launchBrowser({ ...screen, height: 1300 });
      const opened = await display.openPage(browser, { screen: true });
      const { page } = opened;
      const shown = await page.evaluate(() => {
        const canvas = document.getElementById('canvas');
        const box = canvas.getBoundingClientRect();
        const arrow = document.querySelector('.arrow.lower[data-selector="2"]').getBoundingClientRect();
        return {
          canvas: [canvas.width, canvas.height, box.width * devicePixelRatio, box.height * devicePixelRatio],
          arrow: [arrow.x - box.x, arrow.y - box.y, arrow.width, arrow.height].map((v) => v * devicePixelRatio),
          scrolls: document.documentElement.scrollWidth > document.documentElement.clientWidth,
        };
      });
      const z = screen.zoom;
      if (z === null) {
        const { numerator, denominator } = await display.shownScale(page);
        assert.ok(denominator !== 1 && shown.canvas[0] <= screen.width && !shown.scrolls,
          `${name}: the panel fills the width: ${shown.canvas}, ${numerator} / ${denominator}`);
        const expected = display.scaledFrame(display.snapshot({ drain: 0, gate: '0' }), numerator,
          denominator);
        const onScreen = display.differences(
          await display.canvasOnScreen(page, () => page.screenshot({ scale: 'device' })), expected);
        assert.equal(onScreen.length, 0, `${name}, screen: ${display.describeDifferences(onScreen)}`);
        await opened.close();
        await browser.close();
        return;
      }
      const near = (actual, expected) => actual.every((v, i) => Math.abs(v - expected[i]) < 0.05);
      assert.ok(near(shown.canvas, [745 * z, 345 * z, 745 * z, 345 * z]),
        `${name}: canvas and its place in device pixels: ${shown.canvas}`);
      // The gate's lower arrow, on the canvas: the lower 13 of the selector's 25 rows at (72, 80),
      // 17 wide.
      assert.ok(near(shown.arrow, [72 * z, 92 * z, 17 * z, 13 * z]),
        `${name}: lower gate arrow in device pixels: ${shown.arrow}`);
      assert.equal(shown.scrolls, screen.width < 745, `${name}: scrolls only when narrower than the panel`);

      const expected = display.snapshot({ drain: 0, gate: '0', zoom: z });
      const box = await page.locator('#canvas').boundingBox();
      const screenshot = PNG.sync.read(await page.screenshot({ clip: box, fullPage: true }));
      const onScreen = display.differences(screenshot, expected);
      assert.equal(onScreen.length, 0, `${name}, screen: ${display.describeDifferences(onScreen)}`);
      await opened.close();
      await browser.close();
    });
  }

  // In a course page's iframe the display takes the iframe as its page. The README's 760 x 360
  // shows exactly the panel, at zoom 1 in the top left corner, and nothing else: no scroll bar,
  // no controls under it. A larger one enlarges the panel and has room for the controls.
  const Iframes = [
    { width: 760, height: 360, zoom: 1, onlyThePanel: true },
    { width: 1540, height: 800, zoom: 2, onlyThePanel: false },
  ];
  for (const iframe of Iframes) {
    it(`fits an iframe of ${iframe.width} x ${iframe.height} at zoom ${iframe.zoom}`, async () => {
      const browser = await display.launchBrowser();
      const opened = await display.openPage(browser, { width: 1700, height: 900,
        url: display.coursePage(iframe.width, iframe.height) });
      const frame = display.displayFrame(opened.page);
      const shown = await frame.evaluate(() => ({
        canvas: document.getElementById('canvas').width,
        scrolls: document.documentElement.scrollWidth > document.documentElement.clientWidth ||
          document.documentElement.scrollHeight > document.documentElement.clientHeight,
      }));
      assert.deepEqual(shown, { canvas: 745 * iframe.zoom, scrolls: false });
      if (iframe.onlyThePanel) {
        // What the iframe shows, inside its border.
        const inside = await opened.page.locator('iframe').evaluate((element) => {
          const box = element.getBoundingClientRect();
          return { x: box.x + element.clientLeft, y: box.y + element.clientTop,
            width: element.clientWidth, height: element.clientHeight };
        });
        const screenshot = PNG.sync.read(await opened.page.screenshot({ clip: inside }));
        const panel = { x: 0, y: 0, width: 745, height: 345 };
        const white = { width: screenshot.width, height: screenshot.height,
          data: Buffer.alloc(screenshot.data.length, 255) };
        const inPanel = display.differences(screenshot, white, [panel]);
        assert.equal(inPanel.length, 0, `white around the panel: ${display.describeDifferences(inPanel)}`);
        const cropped = display.crop(screenshot, panel);
        const onScreen = display.differences(cropped, display.snapshot({ drain: 0, gate: '0' }));
        assert.equal(onScreen.length, 0, `the panel: ${display.describeDifferences(onScreen)}`);
      }
      await frame.getByRole('button', { name: display.Buttons.raiseDrain }).click();
      assert.equal(await display.screenReaderText(frame),
        'Drain-source voltage 1 V, gate-source voltage 0 V.');
      await opened.close();
      await browser.close();
    });
  }

  // With the density that Playwright emulates (deviceScaleFactor 2) the canvas holds the 1x frame
  // as exact 2 x 2 blocks.
  it('holds 2 x 2 blocks of the desktop frame at ratio 2', async () => {
    const browser = await display.launchBrowser();
    const setting = { drain: 3, gate: '+2', gateClicks: 1, ticks: 12, zoom: 2 };
    const opened = await display.openPage(browser, { width: 800, deviceScaleFactor: 2 });
    const { page } = opened;
    await display.holdClock(page);
    await display.clickToSetting(page, setting);
    await display.step(page, setting.ticks);
    const found = display.differences(await display.readCanvas(page), display.snapshot(setting));
    assert.equal(found.length, 0, display.describeDifferences(found));
    await opened.close();
    await browser.close();
  });
});
