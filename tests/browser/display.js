'use strict';
// What the browser tests share: Debian's Chromium, headless; the web edition's page opened from
// the file system, watched for network requests and console errors; its canvas read back; and the
// desktop renderer's frame for a setting, written by mosfet-snapshot.
const assert = require('node:assert/strict');
const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { pathToFileURL } = require('node:url');
const { chromium } = require('playwright-core');
const { GifReader } = require('omggif');
const { PNG } = require('pngjs');

function fromEnvironment(name) {
  const value = process.env[name];
  if (!value) {
    throw new Error(`${name} is not set: run the browser tests through ctest (see tests/browser/CMakeLists.txt)`);
  }
  return value;
}

const pageUrl = pathToFileURL(path.resolve(fromEnvironment('MOSFET_WEB_PAGE'))).href;

// This machine's network is closed: Chromium's own background connections would only be refused
// and logged, so they are switched off. Playwright gives every launch a fresh profile directory.
const ChromiumArguments = [
  '--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
  '--disable-background-networking', '--disable-component-update', '--disable-sync',
];

// `screen` gives the browser a screen of its own, { width, height, deviceScaleFactor }, for pages
// opened with { screen: true }: the density is then the display's, as on a real high-density
// screen, where Playwright's emulated one lays the page out in whole CSS pixels.
// `extraArguments` go to Chromium as well.
function launchBrowser(screen, extraArguments = []) {
  const args = [...ChromiumArguments, ...extraArguments];
  if (screen) {
    args.push(`--force-device-scale-factor=${screen.deviceScaleFactor}`,
      `--window-size=${screen.width},${screen.height}`);
  }
  return chromium.launch({ executablePath: process.env.CHROMIUM || '/usr/bin/chromium', args });
}

const Buttons = {
  raiseDrain: 'Raise drain-source voltage',
  lowerDrain: 'Lower drain-source voltage',
  raiseGate: 'Raise gate-source voltage',
  lowerGate: 'Lower gate-source voltage',
};

function withoutFragment(address) {
  return address.replace(/#.*$/s, '');
}

// The options of a browser context for one of Playwright's device descriptors: its screen,
// density, touch and user agent, in this Chromium.
function deviceOptions(descriptor) {
  const { defaultBrowserType, ...options } = descriptor;
  return options;
}

// A fresh start of the program in a page of its own, or in an iframe of the page at `url`, with
// the address's fragment `hash`; on a device (a context's options, see deviceOptions) or a plain
// viewport; in the browser language `locale`, with the motion the user prefers. Every request other than these pages, every
// fetch (the WebAssembly is decoded in the page, never fetched from a data: URL), and every
// console error or uncaught exception, is kept for close() to report.
async function openPage(browser, { width = 800, height = 600, deviceScaleFactor = 1, hasTouch = false,
  screen = false, url = pageUrl, hash = '', device = null, locale = 'en-US', reducedMotion = 'no-preference' } = {}) {
  let options = { viewport: { width, height }, deviceScaleFactor, hasTouch };
  if (screen) {
    options = { viewport: null };
  } else if (device) {
    options = device;
  }
  const context = await browser.newContext({ ...options, locale, reducedMotion });
  // Playwright does not see fetches of data: URLs; every fetch the page makes is logged as an
  // error instead, which close() reports.
  await context.addInitScript(() => {
    const fetchInPage = window.fetch;
    window.fetch = function (...args) {
      console.error(`fetch: ${String(args[0]).slice(0, 40)}`);
      return fetchInPage.apply(this, args);
    };
  });
  const page = await context.newPage();
  const problems = [];
  page.on('request', (request) => {
    const address = withoutFragment(request.url());
    if (address !== withoutFragment(url) && address !== pageUrl) {
      problems.push(`request: ${address}`);
    }
  });
  page.on('console', (message) => {
    if (message.type() === 'error') {
      problems.push(`console error: ${message.text()}`);
    }
  });
  page.on('pageerror', (error) => problems.push(`uncaught: ${error.message}`));
  await page.goto(url + hash);
  // The display runs once it has put its first frame on the canvas, in an iframe of a host page
  // as well.
  const display = url === pageUrl ? page.mainFrame() : displayFrame(page);
  await display.waitForSelector('html[data-state="running"]');
  return {
    page,
    problems,
    async close() {
      await context.close();
      assert.deepEqual(problems, [], 'the page made no request and logged no error');
    },
  };
}

// The display's frame in a course page.
function displayFrame(page) {
  return page.frames().find((f) => withoutFragment(f.url()) === pageUrl);
}

function button(page, name) {
  return page.getByRole('button', { name, exact: true });
}

// `how`: 'click' with the mouse, or 'tap' with a finger.
async function clickTimes(page, name, times, how = 'click') {
  for (let i = 0; i < times; ++i) {
    await button(page, name)[how]();
  }
}

// The setting as a user reaches it: the drain's arrow first, then the gate's, one click at a
// time, as mosfet-snapshot presses them.
async function clickToSetting(page, { drain, gateClicks }, how = 'click') {
  await clickTimes(page, Buttons.raiseDrain, drain, how);
  await clickTimes(page, gateClicks > 0 ? Buttons.raiseGate : Buttons.lowerGate, Math.abs(gateClicks), how);
}

// The real clock stops; from now on ticks come only from step().
async function holdClock(page) {
  await page.evaluate(() => Module._mosfetTestHoldClock());
}

async function step(page, ticks) {
  await page.evaluate((count) => Module._mosfetTestStep(count), ticks);
}

async function ticksDelivered(page) {
  return page.evaluate(() => Module._mosfetTicksDelivered());
}

async function clockPeriod(page) {
  return page.evaluate(() => Module._mosfetClockPeriod());
}

// The voltages that a screen reader hears after a change: the first part of the display's
// sentence, before the current, the region and the channel.
async function screenReaderText(page) {
  const sentence = await screenReaderSentence(page);
  const colon = sentence.indexOf(':');
  return colon < 0 ? sentence : `${sentence.slice(0, colon)}.`;
}

// The whole sentence that a screen reader hears after a change.
async function screenReaderSentence(page) {
  return page.locator('#voltages').textContent();
}

// The canvas's pixels, RGBA, exactly as they are held: one canvas pixel per device pixel.
async function readCanvas(page) {
  const { width, height, base64 } = await page.evaluate(() => {
    const canvas = document.getElementById('canvas');
    const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    let binary = '';
    for (let i = 0; i < data.length; i += 0x8000) {
      binary += String.fromCharCode.apply(null, data.subarray(i, i + 0x8000));
    }
    return { width: canvas.width, height: canvas.height, base64: btoa(binary) };
  });
  return { width, height, data: Buffer.from(base64, 'base64') };
}

// The selectors' rectangles in panel pixels, as the program places them.
async function selectorRects(page) {
  return page.evaluate(() => [1, 2].map((selector) => ({
    x: Module._mosfetSelectorLeft(selector),
    y: Module._mosfetSelectorTop(selector),
    width: Module._mosfetSelectorWidth(selector),
    height: Module._mosfetSelectorHeight(selector),
  })));
}

const snapshotFolder = fs.mkdtempSync(path.join(os.tmpdir(), 'mosfet-browser-'));
process.on('exit', () => fs.rmSync(snapshotFolder, { recursive: true, force: true }));

// A course page of its own in the scratch folder, with the display in an iframe.
function coursePage(iframeWidth, iframeHeight) {
  const file = path.join(snapshotFolder, `course-${iframeWidth}x${iframeHeight}.html`);
  fs.writeFileSync(file, `<!doctype html><html lang="en"><meta charset="utf-8"><title>Course</title>
<h1>Depletion-type MOSFET</h1>
<iframe src="${pageUrl}" title="MOSFET-ochuzovací typ" width="${iframeWidth}" height="${iframeHeight}"></iframe>
</html>`);
  return pathToFileURL(file).href;
}

// The desktop renderer's frame at a setting, selectors drawn, as mosfet-snapshot's PNG file; the
// display's texts in English, as the tests' browsers (en-US) have the page show them, unless
// `language` is 'cs'.
function snapshotBytes({ drain, gate, ticks = 0, zoom = 1, language = 'en' }) {
  const file = path.join(snapshotFolder, `d${drain}-g${gate}-t${ticks}-z${zoom}-${language}.png`);
  if (!fs.existsSync(file)) {
    execFileSync(fromEnvironment('MOSFET_SNAPSHOT'), ['--drain', String(drain), '--gate', String(gate), '--ticks',
      String(ticks), '--zoom', String(zoom), '--language', language, file]);
  }
  return fs.readFileSync(file);
}

// The same frame as an RGBA image.
function snapshot(setting) {
  const png = PNG.sync.read(snapshotBytes(setting));
  return { width: png.width, height: png.height, data: png.data };
}

// Every frame of a GIF as a viewer shows it, each drawn over the one before, with its delay and
// rectangle.
function decodeGif(bytes) {
  const reader = new GifReader(new Uint8Array(bytes));
  const canvas = Buffer.alloc(reader.width * reader.height * 4);
  const frames = [];
  for (let i = 0; i < reader.numFrames(); ++i) {
    const info = reader.frameInfo(i);
    assert.ok(info.disposal <= 1, `frame ${i} stays in place`);
    reader.decodeAndBlitFrameRGBA(i, canvas);
    frames.push({ data: Buffer.from(canvas), delay: info.delay,
      area: [info.x, info.y, info.width, info.height] });
  }
  return { width: reader.width, height: reader.height, loop: reader.loopCount(), frames };
}

// The snapshot command's animation of 5 s from a setting, decoded.
function commandGif({ drain, gate, zoom, ticks = 0 }, language = 'en') {
  const file = path.join(snapshotFolder, `d${drain}-g${gate}-t${ticks}-z${zoom}-${language}.gif`);
  execFileSync(fromEnvironment('MOSFET_SNAPSHOT'), ['--drain', String(drain), '--gate', gate, '--zoom',
    String(zoom), '--language', language, '--ticks', String(ticks), '--seconds', '5', file]);
  return decodeGif(fs.readFileSync(file));
}

// The pixels where two images differ, outside the given rectangles (in the images' pixels).
function differences(actual, expected, excluded = []) {
  assert.equal(`${actual.width} x ${actual.height}`, `${expected.width} x ${expected.height}`,
    'the images have the same size');
  const found = [];
  for (let y = 0; y < actual.height; ++y) {
    for (let x = 0; x < actual.width; ++x) {
      if (excluded.some((r) => x >= r.x && y >= r.y && x < r.x + r.width && y < r.y + r.height)) {
        continue;
      }
      const i = (y * actual.width + x) * 4;
      if (actual.data.compare(expected.data, i, i + 4, i, i + 4) !== 0) {
        found.push({ x, y });
      }
    }
  }
  return found;
}

function describeDifferences(found) {
  const first = found.slice(0, 5).map(({ x, y }) => `(${x}, ${y})`).join(', ');
  return `${found.length} pixels differ${found.length > 0 ? `, first ${first}` : ''}`;
}

// A rectangle of an RGBA image.
function crop(image, rect) {
  const data = Buffer.alloc(rect.width * rect.height * 4);
  for (let y = 0; y < rect.height; ++y) {
    const from = ((rect.y + y) * image.width + rect.x) * 4;
    image.data.copy(data, y * rect.width * 4, from, from + rect.width * 4);
  }
  return { width: rect.width, height: rect.height, data };
}

// The canvas as the screen shows it: `screenshot` (a function that gives the page's viewport as
// a PNG in device pixels) cut at the canvas's box, which lies on whole device pixels. A browser
// reports the box in its layout units, which may round it by up to half of one (1/60 CSS pixel
// in Firefox, 1/64 in Chromium). Works with Playwright's pages and Puppeteer's alike.
async function canvasOnScreen(page, screenshot) {
  const box = await page.evaluate(() => {
    const shown = document.getElementById('canvas').getBoundingClientRect();
    return { ratio: devicePixelRatio, edges: [shown.left, shown.top, shown.width, shown.height] };
  });
  const [x, y, width, height] = box.edges.map((v) => v * box.ratio);
  const whole = [x, y, width, height].map(Math.round);
  const rounding = box.ratio / 120;
  assert.ok([x, y, width, height].every((v, i) => Math.abs(v - whole[i]) <= rounding),
    `the canvas's box in device pixels is whole: ${[x, y, width, height]}`);
  const shot = PNG.sync.read(Buffer.from(await screenshot()));
  return crop(shot, { x: whole[0], y: whole[1], width: whole[2], height: whole[3] });
}

// An RGBA frame at numerator / denominator device pixels per panel pixel, worked out from the
// definition one device pixel at a time: a device pixel x covers [x q, (x + 1) q) and a panel
// pixel i covers [i p, (i + 1) p); its colour is the panel's colours weighted by the overlaps,
// across times down, over the area it covers, rounded to nearest with halves up. The sums stay
// far below 2^53, where doubles count exactly.
function scaledFrame(frame, numerator, denominator) {
  const p = numerator;
  const q = denominator;
  const axis = (pixels) => {
    const extent = pixels * p;
    const spans = [];
    for (let x = 0; x * q < extent; ++x) {
      const low = x * q;
      const high = Math.min(low + q, extent);
      const parts = [];
      for (let i = Math.floor(low / p); i * p < high; ++i) {
        parts.push([i, Math.min(high, (i + 1) * p) - Math.max(low, i * p)]);
      }
      spans.push({ parts, total: high - low });
    }
    return spans;
  };
  const across = axis(frame.width);
  const down = axis(frame.height);
  const data = Buffer.alloc(across.length * down.length * 4);
  down.forEach((row, y) => {
    across.forEach((column, x) => {
      const sums = [0, 0, 0];
      for (const [j, h] of row.parts) {
        for (const [i, w] of column.parts) {
          const at = (j * frame.width + i) * 4;
          for (let c = 0; c < 3; ++c) {
            sums[c] += w * h * frame.data[at + c];
          }
        }
      }
      const area = row.total * column.total;
      const out = (y * across.length + x) * 4;
      for (let c = 0; c < 3; ++c) {
        data[out + c] = Math.floor((2 * sums[c] + area) / (2 * area));
      }
      data[out + 3] = 255;
    });
  });
  return { width: across.length, height: down.length, data };
}

// The scale the page shows the panel at, as numerator and denominator.
async function shownScale(page) {
  const written = await page.evaluate(() => document.getElementById('canvas').dataset.scale);
  const [numerator, denominator] = written.split('/').map(Number);
  return { numerator, denominator };
}

function scaled(rect, zoom) {
  return { x: rect.x * zoom, y: rect.y * zoom, width: rect.width * zoom, height: rect.height * zoom };
}

function grown(rect, margin) {
  return { x: rect.x - margin, y: rect.y - margin, width: rect.width + 2 * margin, height: rect.height + 2 * margin };
}

module.exports = {
  scaledFrame,
  shownScale,
  Buttons,
  ChromiumArguments,
  button,
  clickTimes,
  clickToSetting,
  clockPeriod,
  canvasOnScreen,
  commandGif,
  coursePage,
  crop,
  decodeGif,
  deviceOptions,
  displayFrame,
  describeDifferences,
  differences,
  fromEnvironment,
  grown,
  holdClock,
  launchBrowser,
  openPage,
  pageUrl,
  readCanvas,
  scaled,
  screenReaderSentence,
  screenReaderText,
  selectorRects,
  snapshot,
  snapshotBytes,
  step,
  ticksDelivered,
};
