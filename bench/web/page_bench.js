'use strict';
// The web edition's speed in headless Chromium, each figure beside its yardstick from the same
// run:
// - one timer tick at 3 V and 0 V: the drift of the 21 electrons, the repaint of the channel
//   view's rectangle, its copy into the canvas's pixels and putImageData; beside the native
//   renderer's BM_RendererTick (render_bench), the same tick into the panel's frame;
// - loading the page from the file system to its first frame on the canvas, beside a blank page;
// - the size of the HTML file.
//
// usage: node bench/web/page_bench.js PAGE.html [RENDER_BENCH]
// It uses the browser tests' npm packages: run `npm ci` in tests/browser first.
const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { pathToFileURL } = require('node:url');
const zlib = require('node:zlib');

const [pagePath, renderBench] = process.argv.slice(2);
if (!pagePath) {
  console.error('usage: node bench/web/page_bench.js PAGE.html [RENDER_BENCH]');
  process.exit(2);
}
process.env.MOSFET_WEB_PAGE = pagePath;
const display = require('../../tests/browser/display');

const TicksPerRound = 2000;
const TickRounds = 9;
const WarmUpTicks = 10000;
const Loads = 15;

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
}

// Microseconds per tick, each round timed by the page's own clock over many ticks, since a
// page's clock is coarse.
async function tickTimes(page) {
  return page.evaluate(({ ticks, rounds }) => {
    const times = [];
    for (let round = 0; round < rounds; ++round) {
      const start = performance.now();
      Module._mosfetTestStep(ticks);
      times.push((performance.now() - start) * 1000 / ticks);
    }
    return times;
  }, { ticks: TicksPerRound, rounds: TickRounds });
}

async function measureTicks(browser) {
  const opened = await display.openPage(browser);
  const { page } = opened;
  await display.holdClock(page);
  await display.clickTimes(page, display.Buttons.raiseDrain, 3);
  // The browser first runs WebAssembly from a quick baseline compile and swaps in optimised code
  // for hot functions as it goes; the figures are for the optimised code, as the native ones are.
  await display.step(page, WarmUpTicks);
  const withCanvas = median(await tickTimes(page));
  // The same ticks with the canvas left out: the compiled code's share.
  await page.evaluate(() => {
    window.benchShowFrame = Module.showFrame;
    Module.showFrame = () => {};
  });
  const withoutCanvas = median(await tickTimes(page));
  await page.evaluate(() => { Module.showFrame = window.benchShowFrame; });
  await opened.close();
  return { withCanvas, withoutCanvas };
}

// Milliseconds from the start of navigation: to the load event, and to the display's first
// frame where it has one. Every load in a context of its own.
async function measureLoad(browser, url, firstFrame) {
  const context = await browser.newContext({ viewport: { width: 800, height: 600 } });
  const page = await context.newPage();
  await page.goto(url);
  if (firstFrame) {
    await page.waitForSelector('html[data-state="running"]');
  }
  const times = await page.evaluate(() => {
    const navigation = performance.getEntriesByType('navigation')[0];
    const frame = performance.getEntriesByName('mosfet-first-frame')[0];
    return { load: navigation.loadEventEnd, frame: frame ? frame.startTime : null };
  });
  await context.close();
  return times;
}

function nativeTick() {
  if (!renderBench) {
    return null;
  }
  const output = execFileSync(renderBench, ['--benchmark_filter=^BM_RendererTick$',
    '--benchmark_repetitions=5', '--benchmark_format=json'],
  { env: { ...process.env, QT_QPA_PLATFORM: 'offscreen' }, stdio: ['ignore', 'pipe', 'ignore'] });
  const result = JSON.parse(output).benchmarks.find((b) => b.aggregate_name === 'median');
  const perMicrosecond = { ns: 1e-3, us: 1, ms: 1e3 }[result.time_unit];
  return result.real_time * perMicrosecond;
}

async function main() {
  const blankFile = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'mosfet-bench-')), 'blank.html');
  fs.writeFileSync(blankFile, '<!doctype html><html lang="en"><meta charset="utf-8"><title>Blank</title></html>');

  // The native tick is measured right before and right after the browser's, so that both see
  // the same load on a shared machine.
  const nativeBefore = nativeTick();
  const browser = await display.launchBrowser();
  const version = browser.version();
  const ticks = await measureTicks(browser);
  const nativeAfter = nativeTick();
  const blank = [];
  const page = [];
  for (let load = 0; load < Loads; ++load) {
    blank.push(await measureLoad(browser, pathToFileURL(blankFile).href, false));
    page.push(await measureLoad(browser, display.pageUrl, true));
  }
  await browser.close();
  const native = nativeBefore === null ? null : (nativeBefore + nativeAfter) / 2;

  const html = fs.readFileSync(pagePath);
  const fixed = (value, digits = 1) => (value === null ? 'n/a' : value.toFixed(digits));
  console.log(`Chromium ${version}, headless; medians (${TickRounds} rounds of ${TicksPerRound} ticks, ${Loads} loads)`);
  if (native !== null) {
    console.log(`Native BM_RendererTick: ${fixed(nativeBefore)} µs before, ${fixed(nativeAfter)} µs after the browser's ticks; their mean below\n`);
  }
  console.log('| Measure | Web edition | Yardstick | Ratio |');
  console.log('|---|---|---|---|');
  console.log(`| One tick at 3 V / 0 V, put on the canvas | ${fixed(ticks.withCanvas)} µs | native BM_RendererTick ${fixed(native)} µs | ${native ? fixed(ticks.withCanvas / native, 2) : 'n/a'} |`);
  console.log(`| The same tick without putImageData | ${fixed(ticks.withoutCanvas)} µs | native BM_RendererTick ${fixed(native)} µs | ${native ? fixed(ticks.withoutCanvas / native, 2) : 'n/a'} |`);
  console.log(`| Navigation start to first frame | ${fixed(median(page.map((t) => t.frame)))} ms | blank page loaded ${fixed(median(blank.map((t) => t.load)))} ms | – |`);
  console.log(`| Navigation start to load event | ${fixed(median(page.map((t) => t.load)))} ms | blank page ${fixed(median(blank.map((t) => t.load)))} ms | – |`);
  console.log(`| HTML file | ${(html.length / 1024).toFixed(0)} KiB (${html.length} bytes; ${(zlib.gzipSync(html, { level: 9 }).length / 1024).toFixed(0)} KiB gzipped) | goal < 1 MB | – |`);
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
