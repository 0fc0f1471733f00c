'use strict';
// The main checks in Debian's Firefox ESR, headless, driven by puppeteer-core over WebDriver
// BiDi: the start, a setting reached by mouse and keyboard, links, Czech, the phone layout, and
// the screen's pixels against the snapshot command's frames at ratios 1, 2.625 and 3, and the
// saved picture and animation against the command's files.
const assert = require('node:assert/strict');
const { after, before, describe, it } = require('node:test');
const { PNG } = require('pngjs');
const puppeteer = require('puppeteer-core');
const display = require('./display');

const { Buttons } = display;

// `languages`: what the browser asks pages for, as its settings say it.
function launchFirefox(languages = 'en-US, en') {
  return puppeteer.launch({
    browser: 'firefox',
    protocol: 'webDriverBiDi',
    executablePath: process.env.FIREFOX || '/usr/bin/firefox-esr',
    headless: true,
    extraPrefsFirefox: { 'intl.accept_languages': languages },
  });
}

// A fresh start in a context of its own; every console error and uncaught exception is kept for
// close() to report.
async function openPage(browser, { width = 800, height = 600, deviceScaleFactor = 1, hasTouch = false,
  hash = '' } = {}) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  const problems = [];
  page.on('console', (message) => {
    if (message.type() === 'error') {
      problems.push(`console error: ${message.text()}`);
    }
  });
  page.on('pageerror', (error) => problems.push(`uncaught: ${error.message}`));
  await page.setViewport({ width, height, deviceScaleFactor, hasTouch, isMobile: hasTouch });
  await page.goto(display.pageUrl + hash);
  await page.waitForSelector('html[data-state="running"]');
  return {
    page,
    async close() {
      await context.close();
      assert.deepEqual(problems, [], 'the page logged no error');
    },
  };
}

// The control of that name that the page shows: a large control where they are shown, or the
// panel's arrow.
function control(name) {
  return `.step[aria-label="${name}"]`;
}

// The screen against the snapshot at a whole zoom, or, for a zoom of null, against the snapshot
// scaled by the definition of the program's scaler to the scale the page fills the room at.
async function screenAgainstSnapshot(page, setting, zoom) {
  const shown = await display.canvasOnScreen(page, () => page.screenshot());
  let expected = display.snapshot({ ...setting, zoom: zoom || 1 });
  if (zoom === null) {
    const { numerator, denominator } = await display.shownScale(page);
    assert.notEqual(denominator, 1, 'the panel fills the room');
    expected = display.scaledFrame(expected, numerator, denominator);
  }
  return display.differences(shown, expected);
}

// The voltages that a screen reader hears after a change, before the readings.
async function spoken(page) {
  const sentence = await page.$eval('#voltages', (element) => element.textContent);
  const colon = sentence.indexOf(':');
  return colon < 0 ? sentence : `${sentence.slice(0, colon)}.`;
}

describe('firefox', () => {
  let browser;
  before(async () => { browser = await launchFirefox(); });
  after(async () => { await browser.close(); });

  // The panel stands in the middle of the window, the page's scroll-bar gutter notwithstanding.
  it('starts with the window\'s pixels, centred', async () => {
    const opened = await openPage(browser);
    const { page } = opened;
    assert.equal(await page.title(), 'MOSFET – depletion type');
    const found = await screenAgainstSnapshot(page, { drain: 0, gate: '0' }, 1);
    assert.equal(found.length, 0, display.describeDifferences(found));
    const sides = await page.evaluate(() => {
      const box = document.getElementById('canvas').getBoundingClientRect();
      return [box.left, window.innerWidth - box.right];
    });
    assert.ok(Math.abs(sides[0] - sides[1]) <= 1, `${sides[0]} px left, ${sides[1]} px right`);
    await opened.close();
  });

  // The panel's arrows by mouse, the large controls from the keyboard.
  it('reaches a setting by mouse and keyboard', async () => {
    const opened = await openPage(browser);
    const { page } = opened;
    await display.holdClock(page);
    for (let click = 0; click < 3; ++click) {
      await page.click('.arrow.raise[data-selector="1"]');
    }
    for (const key of ['Tab', 'Tab', 'Tab', ' ']) {
      await page.keyboard.press(key);
    }
    assert.equal(await page.evaluate(() => document.activeElement.getAttribute('aria-label')), Buttons.lowerGate);
    assert.equal(await spoken(page), 'Drain-source voltage 3 V, gate-source voltage \u22121 V.');
    const found = await screenAgainstSnapshot(page, { drain: 3, gate: '-1' }, 1);
    assert.equal(found.length, 0, display.describeDifferences(found));
    await opened.close();
  });

  // The files as the page hands them to the browser: the blobs kept and their links' clicks
  // caught, so that no download dialog comes; then decoded against the command's frames.
  it('saves the picture and the animation as the command makes them', async () => {
    const opened = await openPage(browser, { hash: '#drain=6&gate=0' });
    const { page } = opened;
    await page.evaluate(() => {
      window.savedFiles = [];
      const makeUrl = URL.createObjectURL;
      URL.createObjectURL = (blob) => {
        window.savedFiles.push({ blob });
        return makeUrl.call(URL, blob);
      };
      HTMLAnchorElement.prototype.click = function () {
        window.savedFiles.at(-1).name = this.download;
      };
    });
    for (const [button, said] of [['#save-picture', 'The picture is saved.'],
      ['#save-animation', 'The animation is saved.']]) {
      await page.click(button);
      await page.waitForFunction((text) => document.getElementById('status').textContent === text,
        {}, said);
    }
    const files = await page.evaluate(() => Promise.all(window.savedFiles.map(async (file) => {
      const bytes = new Uint8Array(await file.blob.arrayBuffer());
      let binary = '';
      for (let i = 0; i < bytes.length; i += 0x8000) {
        binary += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
      }
      return { name: file.name, base64: btoa(binary) };
    })));
    assert.deepEqual(files.map((f) => f.name), ['mosfet-6V-0V.png', 'mosfet-6V-0V.gif']);
    const png = PNG.sync.read(Buffer.from(files[0].base64, 'base64'));
    const found = display.differences({ width: png.width, height: png.height, data: png.data },
      display.snapshot({ drain: 6, gate: '0' }));
    assert.equal(found.length, 0, `the picture: ${display.describeDifferences(found)}`);
    const gif = display.decodeGif(Buffer.from(files[1].base64, 'base64'));
    const expected = display.commandGif({ drain: 6, gate: '0', zoom: 1 });
    assert.deepEqual(gif.frames.map((f) => f.delay), expected.frames.map((f) => f.delay), 'the delays');
    gif.frames.forEach((frame, k) => {
      assert.ok(frame.data.equals(expected.frames[k].data), `frame ${k} is the command's`);
    });
    await opened.close();
  });

  it('opens a link to a setting and follows the changes', async () => {
    const opened = await openPage(browser, { hash: '#drain=5&gate=-3' });
    const { page } = opened;
    const found = await screenAgainstSnapshot(page, { drain: 5, gate: '-3' }, 1);
    assert.equal(found.length, 0, display.describeDifferences(found));
    await page.click(control(Buttons.lowerDrain));
    assert.equal(await page.evaluate(() => location.hash), '#drain=4&gate=-3');
    await opened.close();
  });

  // Phones of both common densities: large controls for fingers, taps that reach a setting, and
  // the screen exactly the snapshot's. (Firefox's emulated touch leaves the pointer fine, so the
  // licences link keeps its size for a mouse here.)
  const Phones = [
    { width: 412, height: 915, deviceScaleFactor: 2.625 },
    { width: 390, height: 844, deviceScaleFactor: 3 },
  ];
  for (const phone of Phones) {
    it(`takes fingers on a phone at ratio ${phone.deviceScaleFactor}`, async () => {
      const opened = await openPage(browser, { ...phone, hasTouch: true });
      const { page } = opened;
      const sizes = await page.$$eval('.step', (buttons) => buttons
        .filter((b) => b.getClientRects().length > 0)
        .map((b) => [b.getAttribute('aria-label'), b.offsetWidth, b.offsetHeight]));
      assert.equal(sizes.length, 4, `four large controls: ${JSON.stringify(sizes)}`);
      assert.ok(await page.evaluate(() => document.documentElement.scrollWidth <=
        document.documentElement.clientWidth), 'the page does not scroll sideways');
      for (const [name, width, height] of sizes) {
        assert.ok(width >= 44 && height >= 44, `"${name}" is ${width} x ${height}`);
      }
      await display.holdClock(page);
      for (const name of [Buttons.raiseDrain, Buttons.raiseDrain, Buttons.lowerGate]) {
        await page.tap(control(name));
      }
      assert.equal(await spoken(page), 'Drain-source voltage 2 V, gate-source voltage \u22121 V.');
      // Zoom 1 would fill less than three quarters of their width: the panel fills it.
      const found = await screenAgainstSnapshot(page, { drain: 2, gate: '-1' }, null);
      assert.equal(found.length, 0, display.describeDifferences(found));
      await opened.close();
    });
  }

  // A projector's 1280 x 720 and an iPhone SE upright: the whole panel fills the room, every
  // device pixel as the scaler defines it.
  for (const screen of [{ width: 1280, height: 720 },
    { width: 320, height: 568, deviceScaleFactor: 2, hasTouch: true }]) {
    it(`fills ${screen.width} x ${screen.height} CSS pixels`, async () => {
      // At the start no timer runs, so the frame is the snapshot's.
      const opened = await openPage(browser, screen);
      const { page } = opened;
      const found = await screenAgainstSnapshot(page, { drain: 0, gate: '0' }, null);
      assert.equal(found.length, 0, display.describeDifferences(found));
      await opened.close();
    });
  }
});

describe('firefox in Czech', () => {
  let browser;
  before(async () => { browser = await launchFirefox('cs'); });
  after(async () => { await browser.close(); });

  it('speaks Czech to a Czech browser', async () => {
    const opened = await openPage(browser);
    const { page } = opened;
    assert.equal(await page.evaluate(() => document.documentElement.lang), 'cs');
    await display.holdClock(page);
    await page.click('.step[aria-label="Zvýšit napětí drain–source"]');
    assert.equal(await spoken(page), 'Napětí drain–source 1 V, napětí gate–source 0 V.');
    const found = await screenAgainstSnapshot(page, { drain: 1, gate: '0', language: 'cs' }, 1);
    assert.equal(found.length, 0, display.describeDifferences(found));
    await opened.close();
  });
});
