'use strict';
// The page on the devices students use, emulated with Playwright's device descriptors: controls
// large enough for a finger, taps that reach a setting, and the fit of the zoom to laptops' pages
// of every shape; the zoom's upper limit, a zoom without memory for its frame, and a canvas that
// the browser empties and gives back.
const assert = require('node:assert/strict');
const { after, before, describe, it } = require('node:test');
const { devices } = require('playwright-core');
const display = require('./display');

// The smallest target for a finger that accessibility guidelines allow, in CSS pixels.
const FingerTarget = 44;

// The canvas against the snapshot at a whole zoom, or, for a zoom of null, against the snapshot
// scaled by the definition of the program's scaler to the scale the page shows.
async function canvasAgainstSnapshot(page, setting, zoom) {
  let expected = display.snapshot({ ...setting, zoom: zoom || 1 });
  if (zoom === null) {
    const scale = await display.shownScale(page);
    assert.notEqual(scale.denominator, 1, 'the panel fills the room');
    expected = display.scaledFrame(expected, scale.numerator, scale.denominator);
  }
  return display.differences(await display.readCanvas(page), expected);
}

describe('phones and tablets', () => {
  let browser;
  before(async () => { browser = await display.launchBrowser(); });
  after(async () => { await browser.close(); });

  // The zoom that fits each screen, in device pixels; null where zoom 1 would leave the panel
  // small and it fills the screen's width instead.
  const Devices = [
    { name: 'Pixel 7', zoom: null },
    { name: 'Pixel 7 landscape', zoom: 2 },
    { name: 'Galaxy Tab S4', zoom: 2 },
  ];
  const setting = { drain: 3, gate: '-1', gateClicks: -1 };

  // Every control a finger can reach is at least 44 x 44 CSS pixels, and taps on them reach a
  // setting whose canvas is the snapshot's.
  for (const device of Devices) {
    it(`takes fingers on a ${device.name}`, async () => {
      const opened = await display.openPage(browser, { device: display.deviceOptions(devices[device.name]) });
      const { page } = opened;
      const controls = page.getByRole('button');
      assert.ok(await controls.count() >= 5, `${device.name}: four large controls and the licences`);
      for (const control of await controls.all()) {
        const box = await control.boundingBox();
        const name = await control.getAttribute('aria-label') || await control.textContent();
        assert.ok(box.width >= FingerTarget && box.height >= FingerTarget,
          `${device.name}: "${name}" is ${box.width} x ${box.height}`);
      }
      await display.holdClock(page);
      await display.clickToSetting(page, setting, 'tap');
      const found = await canvasAgainstSnapshot(page, setting, device.zoom);
      assert.equal(found.length, 0, `${device.name}: ${display.describeDifferences(found)}`);
      await opened.close();
    });
  }
});

describe('laptops', () => {
  let browser;
  before(async () => { browser = await display.launchBrowser(); });
  after(async () => { await browser.close(); });

  // The panel fits the page's height as well as its width, with the controls under it; it stands
  // in the middle of the page's width, on a whole pixel. Where zoom 1 would fill less than three
  // quarters of the room (zoom null), the panel fills it: its width, or its height above the
  // controls.
  const Pages = [
    { width: 1366, height: 657, zoom: null },
    { width: 1920, height: 600, zoom: null },
    // Wide enough for zoom 2, and high enough for the panel at zoom 2 but not for the controls.
    { width: 1600, height: 720, zoom: null },
    { width: 1920, height: 960, zoom: 2 },
  ];
  for (const shape of Pages) {
    const name = `${shape.width} x ${shape.height}`;
    it(`shows the whole panel, centred, at zoom ${shape.zoom || 'filling'} on ${name}`, async () => {
      const opened = await display.openPage(browser, shape);
      const shown = await opened.page.evaluate(() => {
        const canvas = document.getElementById('canvas');
        const box = canvas.getBoundingClientRect();
        const page = document.documentElement;
        return { zoom: canvas.width / 745, scale: canvas.dataset.scale, left: box.left,
          right: page.clientWidth - box.right, width: page.clientWidth,
          bottom: document.getElementById('strip').getBoundingClientRect().bottom, height: page.clientHeight };
      });
      if (shape.zoom) {
        assert.equal(shown.zoom, shape.zoom, `${name}: zoom`);
      } else {
        assert.doesNotMatch(shown.scale, /\/1$/, `${name}: the panel fills the room`);
        assert.ok(shown.left + shown.right <= 2 || shown.bottom >= shown.height - 2,
          `${name}: the room is filled: ${shown.left} px left, the controls end at ${shown.bottom}`);
      }
      assert.ok(Math.abs(shown.left - shown.right) <= 1, `${name}: ${shown.left} px left, ${shown.right} px right`);
      assert.ok(shown.bottom <= shown.height, `${name}: the controls end at ${shown.bottom} of ${shown.height}`);
      await opened.close();
    });
  }

  // However wide and dense the screen, the zoom stops at 8, as on the desktop: beyond it the
  // browser could not hold the canvas.
  it('stops the zoom at 8', async () => {
    const opened = await display.openPage(browser, { width: 1100, height: 700, deviceScaleFactor: 8 });
    const canvas = await opened.page.evaluate(() => document.getElementById('canvas').width);
    assert.equal(canvas, 745 * 8);
    await opened.close();
  });

  // A canvas that the browser emptied (its memory taken back) gets the whole frame again when it
  // comes back.
  it('puts the whole frame on a restored canvas', async () => {
    const opened = await display.openPage(browser);
    const { page } = opened;
    await display.holdClock(page);
    const setting = { drain: 2, gate: '+2', gateClicks: 1 };
    await display.clickToSetting(page, setting);
    await page.evaluate(() => {
      const canvas = document.getElementById('canvas');
      canvas.getContext('2d').clearRect(0, 0, canvas.width, canvas.height);
      canvas.dispatchEvent(new Event('contextrestored'));
    });
    const found = await canvasAgainstSnapshot(page, setting, 1);
    assert.equal(found.length, 0, display.describeDifferences(found));
    await opened.close();
  });
});

describe('memory', () => {
  // WebAssembly memory of at most 64 MiB (1024 pages of 64 KiB), as on a device short of memory:
  // at zoom 8 the enlarged frame alone would take 66 MB.
  let browser;
  before(async () => { browser = await display.launchBrowser(null, ['--js-flags=--wasm-max-mem-pages=1024']); });
  after(async () => { await browser.close(); });

  // A zoom whose frame finds no memory gives way to the next smaller one: the canvas holds the
  // whole frame as exact blocks, presses go on working, and nothing escapes as an error.
  it('takes a smaller zoom when the frame at the largest finds no memory', async () => {
    const opened = await display.openPage(browser, { width: 1100, height: 700, deviceScaleFactor: 8 });
    const { page } = opened;
    await display.holdClock(page);
    const setting = { drain: 1, gate: '+2', gateClicks: 1 };
    await display.clickToSetting(page, setting);
    // The top left pixel of every block, which is the frame at zoom 1 when the blocks are exact.
    const shown = await page.evaluate(() => {
      const canvas = document.getElementById('canvas');
      const zoom = canvas.width / 745;
      const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
      const corners = new Uint8Array(745 * 345 * 4);
      for (let y = 0; y < 345; ++y) {
        for (let x = 0; x < 745; ++x) {
          const at = (y * zoom * canvas.width + x * zoom) * 4;
          corners.set(data.subarray(at, at + 4), (y * 745 + x) * 4);
        }
      }
      let binary = '';
      for (let i = 0; i < corners.length; i += 0x8000) {
        binary += String.fromCharCode.apply(null, corners.subarray(i, i + 0x8000));
      }
      return { zoom, corners: btoa(binary) };
    });
    assert.ok(Number.isInteger(shown.zoom) && shown.zoom >= 1 && shown.zoom < 8, `zoom ${shown.zoom}`);
    const corners = { width: 745, height: 345, data: Buffer.from(shown.corners, 'base64') };
    const found = display.differences(corners, display.snapshot(setting));
    assert.equal(found.length, 0, `zoom ${shown.zoom}: ${display.describeDifferences(found)}`);
    await opened.close();
  });
});
