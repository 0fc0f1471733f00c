'use strict';
// The panel fitted to the screen by the program's rule, as the screen shows it: filling the room
// through the scaler on projectors and phones, every device pixel inside a panel pixel exactly
// its colour and the edges mixed by area, and at zoom 2 on 1920 x 1080 the exact blocks; the
// arrows pressed where they are drawn; the switch and the link; print.
const assert = require('node:assert/strict');
const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { after, before, describe, it } = require('node:test');
const { devices } = require('playwright-core');
const { PNG } = require('pngjs');
const display = require('./display');

// The whole canvas inside the viewport, and the page not wider than the screen.
async function wholePanelOnScreen(page) {
  return page.evaluate(() => {
    const box = document.getElementById('canvas').getBoundingClientRect();
    const root = document.documentElement;
    return box.left >= 0 && box.top >= 0 && box.right <= root.clientWidth + 0.01 &&
      box.bottom <= root.clientHeight + 0.01 && root.scrollWidth <= root.clientWidth;
  });
}

describe('fit', () => {
  let browser;
  before(async () => { browser = await display.launchBrowser(); });
  after(async () => { await browser.close(); });

  const touch = { hasTouch: true, isMobile: true };
  // [name, context options, whole: the zoom where the rule keeps one, else null]
  const Screens = [
    ['a projector of 1280 x 720', { viewport: { width: 1280, height: 720 } }, null],
    ['1366 x 768', { viewport: { width: 1366, height: 768 } }, null],
    ['1920 x 1080', { viewport: { width: 1920, height: 1080 } }, 2],
    ['an iPhone SE upright', display.deviceOptions(devices['iPhone SE']), null],
    // On its side, zoom 1 fills 86 % of the height above the large controls.
    ['an iPhone SE on its side', display.deviceOptions(devices['iPhone SE landscape']), 1],
    ['a Pixel 7 upright', display.deviceOptions(devices['Pixel 7']), null],
    ['a phone of 390 x 844 at ratio 3', { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, ...touch }, null],
  ];
  const setting = { drain: 6, gate: '0', gateClicks: 0, ticks: 5 };

  for (const [name, device, whole] of Screens) {
    it(`shows the whole panel filling the room on ${name}`, async () => {
      const opened = await display.openPage(browser, { device });
      const { page } = opened;
      await display.holdClock(page);
      await display.clickToSetting(page, setting, device.hasTouch ? 'tap' : 'click');
      await display.step(page, setting.ticks);
      assert.ok(await wholePanelOnScreen(page), `${name}: the whole panel is on the screen`);
      const scale = await display.shownScale(page);
      const frame = display.snapshot(setting);
      let expected;
      if (whole) {
        assert.deepEqual(scale, { numerator: whole, denominator: 1 }, name);
        expected = display.snapshot({ ...setting, zoom: whole });
      } else {
        assert.notEqual(scale.denominator, 1, `${name}: the panel fills the room`);
        expected = display.scaledFrame(frame, scale.numerator, scale.denominator);
        // As wide as the room allows: the width, or the height above the strip, is used up.
        const room = await page.evaluate(() => ({
          width: document.body.clientWidth * devicePixelRatio,
          height: (document.documentElement.clientHeight -
            document.getElementById('strip').offsetHeight) * devicePixelRatio,
        }));
        assert.ok(expected.width > room.width - scale.numerator / scale.denominator - 1 ||
          expected.height > room.height - scale.numerator / scale.denominator - 1,
          `${name}: ${expected.width} x ${expected.height} in ${room.width} x ${room.height}`);
      }
      const shown = await display.canvasOnScreen(page, () => page.screenshot({ scale: 'device' }));
      const found = display.differences(shown, expected);
      assert.equal(found.length, 0, `${name}: ${display.describeDifferences(found)}`);
      await opened.close();
    });
  }

  // At a scale that is not whole, a tap or a click in the middle of an arrow as the canvas draws
  // it presses that arrow.
  for (const [name, device] of [Screens[0], Screens[3]]) {
    it(`presses the scaled arrows where they are drawn on ${name}`, async () => {
      const opened = await display.openPage(browser, { device });
      const { page } = opened;
      const scale = await display.shownScale(page);
      const unit = scale.numerator / scale.denominator / (device.deviceScaleFactor || 1);
      const origin = await page.evaluate(() => {
        const box = document.getElementById('canvas').getBoundingClientRect();
        return { x: box.left, y: box.top };
      });
      const [drain, gate] = await display.selectorRects(page);
      const middle = (rect, upper) => ({
        x: origin.x + (rect.x + rect.width / 2) * unit,
        y: origin.y + (rect.y + (upper ? rect.height / 4 : rect.height * 3 / 4)) * unit,
      });
      const at = async (point) => {
        if (device.hasTouch) {
          await page.touchscreen.tap(point.x, point.y);
        } else {
          await page.mouse.click(point.x, point.y);
        }
      };
      await at(middle(drain, true));
      await at(middle(drain, true));
      await at(middle(gate, false));
      const positions = await page.evaluate(() => [Module._mosfetPosition(1), Module._mosfetPosition(2)]);
      assert.deepEqual(positions, [2, -1], name);
      await opened.close();
    });
  }

  // The switch overrides the rule either way and the link keeps it; a link opens with it.
  it('switches between sharp pixels and filling the screen, and links to the choice', async () => {
    const opened = await display.openPage(browser, { width: 1280, height: 720 });
    const { page } = opened;
    assert.notEqual((await display.shownScale(page)).denominator, 1, 'the rule fills 1280 x 720');
    await page.locator('[data-fit="whole"]').click();
    assert.deepEqual(await display.shownScale(page), { numerator: 1, denominator: 1 });
    assert.equal(await page.locator('[data-fit="whole"]').getAttribute('aria-pressed'), 'true');
    assert.match(page.url(), /#drain=0&gate=0&fit=whole$/);
    const shown = await display.canvasOnScreen(page, () => page.screenshot({ scale: 'device' }));
    assert.equal(display.differences(shown, display.snapshot({ drain: 0, gate: '0' })).length, 0);
    await opened.close();

    const large = await display.openPage(browser, { width: 1920, height: 1080, hash: '#fit=fill' });
    assert.notEqual((await display.shownScale(large.page)).denominator, 1, 'fit=fill fills 1920 x 1080');
    assert.equal(await large.page.locator('[data-fit="fill"]').getAttribute('aria-pressed'), 'true');
    await large.close();
  });

  // Browser zoom at 200 % on 1366 x 768: the page's device pixels stay, the panel no smaller.
  it('keeps the panel as large under browser zoom', async () => {
    const opened = await display.openPage(browser, { width: 1366, height: 768 });
    const { page } = opened;
    const before = await page.evaluate(() => document.getElementById('canvas').width);
    const session = await page.context().newCDPSession(page);
    await session.send('Emulation.setDeviceMetricsOverride',
      { width: 683, height: 384, deviceScaleFactor: 2, mobile: false });
    await page.waitForFunction(() => devicePixelRatio === 2);
    await page.waitForTimeout(200);
    const zoomed = await page.evaluate(() => document.getElementById('canvas').width);
    assert.ok(zoomed >= before, `${zoomed} device pixels wide, ${before} before the zoom`);
    await opened.close();
  });

  // Printed, the first sheet has the panel alone across its printable width: one page, the
  // panel's pixels at 300 dots per inch or more, the setting and the readings under it, no
  // button.
  it('prints the panel alone', async () => {
    const opened = await display.openPage(browser, { width: 1920, height: 1080, hash: '#drain=6&gate=0' });
    const { page } = opened;
    const pdf = await page.pdf({ format: 'A4', margin: { top: 0, bottom: 0, left: 0, right: 0 } });
    const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'mosfet-print-'));
    try {
      const file = path.join(folder, 'sheet.pdf');
      fs.writeFileSync(file, pdf);
      const pages = execFileSync('pdfinfo', [file]).toString().match(/^Pages:\s+(\d+)/m)[1];
      assert.equal(pages, '1', 'one sheet');
      const text = execFileSync('pdftotext', [file, '-']).toString();
      assert.doesNotMatch(text, /Licences|Save picture|Copy link|Sharp pixels/, 'no button on paper');
      assert.match(text, /Drain-source voltage 6 V, gate-source voltage 0 V/);
      const readings = await page.locator('#readings').textContent();
      const words = (shown) => shown.replace(/\s+/g, ' ').trim();
      assert.ok(readings.trim() && words(text).includes(words(readings)),
        `the readings "${readings}" on paper: ${words(text)}`);
      // At 100 dots per inch the panel's dark pixels span the printable width between the
      // page's margins of 12 mm (0.47 in): 210 mm less 24 mm is 7.32 in, 732 dots.
      execFileSync('pdftoppm', ['-r', '100', '-png', '-singlefile', file, path.join(folder, 'sheet')]);
      const sheet = PNG.sync.read(fs.readFileSync(path.join(folder, 'sheet.png')));
      let left = sheet.width;
      let right = -1;
      for (let y = 0; y < sheet.height; ++y) {
        for (let x = 0; x < sheet.width; ++x) {
          const i = (y * sheet.width + x) * 4;
          if (sheet.data[i] < 128 && sheet.data[i + 1] < 128 && sheet.data[i + 2] < 128) {
            left = Math.min(left, x);
            right = Math.max(right, x);
          }
        }
      }
      assert.ok(left >= 45 && left <= 60 && right >= sheet.width - 60 && right <= sheet.width - 45,
        `the panel across the printable width: dark from ${left} to ${right} of ${sheet.width}`);
      const printed = await page.evaluate(() => {
        const picture = document.getElementById('print-picture');
        return picture.width;
      });
      assert.equal(printed, 0, 'the frame for print is let go after printing');
    } finally {
      fs.rmSync(folder, { recursive: true, force: true });
    }
    await opened.close();
  });
});
