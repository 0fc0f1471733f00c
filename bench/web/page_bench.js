'use strict';
// The web edition's speed and size in headless Chromium, for one or more builds of the page side
// by side in one run, each figure beside its yardstick from the same run:
// - one timer tick at 3 V and 0 V: the drift of the 21 electrons, the repaint of the channel
//   view's rectangle, its copy into the canvas's pixels and putImageData; the builds' rounds
//   take turns, and the native renderer's BM_RendererTick (render_bench) is measured right
//   before and after them;
// - loading the page from the file system to its first frame on the canvas, and to the
//   rendering that shows it; the loads of a blank page, of a floor page that only decodes the
//   first page's first frame from a PNG and draws it on a canvas, of a copy of the first page
//   whose scripts do not run (its own bytes: to where its script would start), and of every
//   build take turns, so that all see the same load on a shared machine; for every build also
//   the moment its program is ready, compiled and instantiated, before it has drawn anything;
// - the size of each HTML file.
//
// usage: node bench/web/page_bench.js [--render-bench PATH] NAME=PAGE.html [NAME=PAGE.html ...]
// The first page is the one the ratios are given for. It uses the browser tests' npm packages:
// run `npm ci` in tests/browser first. bench/web/measure.sh runs it on this tree's page and on
// the page of an earlier revision.
const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { pathToFileURL } = require('node:url');
const zlib = require('node:zlib');

const Usage = 'usage: node bench/web/page_bench.js [--render-bench PATH] [--viewport WIDTHxHEIGHT] NAME=PAGE.html [NAME=PAGE.html ...]';

function parseArguments(args) {
  const pages = [];
  let renderBench = null;
  let viewport = { width: 800, height: 600 };
  for (let i = 0; i < args.length; ++i) {
    if (args[i] === '--render-bench' && i + 1 < args.length) {
      renderBench = args[++i];
      continue;
    }
    const size = args[i] === '--viewport' && i + 1 < args.length ? /^(\d+)x(\d+)$/.exec(args[i + 1]) : null;
    if (size) {
      viewport = { width: Number(size[1]), height: Number(size[2]) };
      ++i;
      continue;
    }
    const match = /^([^=]+)=(.+)$/.exec(args[i]);
    if (!match) {
      console.error(Usage);
      process.exit(2);
    }
    pages.push({ name: match[1], file: path.resolve(match[2]) });
  }
  if (pages.length === 0) {
    console.error(Usage);
    process.exit(2);
  }
  return { pages, renderBench, viewport };
}

// Every page opens in a window of this size: by default one where the panel fits once, at zoom 1.
const { pages, renderBench, viewport } = parseArguments(process.argv.slice(2));
// The tests' helpers open this page by default; every measurement here names its page itself.
process.env.MOSFET_WEB_PAGE = pages[0].file;
const display = require('../../tests/browser/display');

const TicksPerRound = 2000;
const TickRounds = 15;
const WarmUpTicks = 10000;
const Loads = 15;

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
}

// A page at 3 V and 0 V, the clock held, warmed up: the browser first runs WebAssembly from a
// quick baseline compile and swaps in optimised code for hot functions as it goes; the figures
// are for the optimised code, as the native ones are.
async function openForTicks(browser, file) {
  const context = await browser.newContext({ viewport });
  const page = await context.newPage();
  await page.goto(pathToFileURL(file).href);
  await page.waitForSelector('html[data-state="running"]');
  await page.evaluate((warmUp) => {
    Module._mosfetTestHoldClock();
    for (let press = 0; press < 3; ++press) {
      Module._mosfetPress(1, 1);
    }
    Module._mosfetTestStep(warmUp);
  }, WarmUpTicks);
  return { context, page };
}

// Microseconds per tick over one round, timed by the page's own clock over many ticks, since a
// page's clock is coarse.
function tickRound(page) {
  return page.evaluate((ticks) => {
    const start = performance.now();
    Module._mosfetTestStep(ticks);
    return (performance.now() - start) * 1000 / ticks;
  }, TicksPerRound);
}

// The first page's first frame as a PNG data: URL, as it stood on the canvas when the page said it
// runs.
async function firstFrameAsPng(browser) {
  const context = await browser.newContext({ viewport });
  const page = await context.newPage();
  await page.goto(pathToFileURL(pages[0].file).href);
  await page.waitForSelector('html[data-state="running"]');
  const frame = await page.evaluate(() => {
    const canvas = document.getElementById('canvas');
    return { url: canvas.toDataURL('image/png'), width: canvas.width, height: canvas.height };
  });
  await context.close();
  return frame;
}

// Milliseconds that a blank page's first putImageData of a frame of that size takes, on a
// canvas of its own: what any page pays to show such a frame from its own pixels.
async function measurePut(browser, url, frame) {
  const context = await browser.newContext({ viewport });
  const page = await context.newPage();
  await page.goto(url);
  const time = await page.evaluate(({ width, height }) => {
    const canvas = document.createElement('canvas');
    canvas.width = width;
    canvas.height = height;
    document.body.append(canvas);
    const context = canvas.getContext('2d', { alpha: false });
    const pixels = new ImageData(width, height);
    pixels.data.fill(255);
    const start = performance.now();
    context.putImageData(pixels, 0, 0);
    return performance.now() - start;
  }, frame);
  await context.close();
  return time;
}

// The least a page can do to show that frame: decode the picture and draw it on a canvas.
function floorPage(pngUrl) {
  return `<!doctype html><html lang="en"><meta charset="utf-8"><title>Floor</title>
<canvas id="canvas"></canvas>
<script>
var picture = new Image();
picture.src = '${pngUrl}';
picture.decode().then(function () {
  var canvas = document.getElementById('canvas');
  canvas.width = picture.naturalWidth;
  canvas.height = picture.naturalHeight;
  canvas.getContext('2d', { alpha: false }).drawImage(picture, 0, 0);
  performance.mark('mosfet-first-frame');
  document.documentElement.dataset.state = 'running';
});
</script></html>`;
}

async function measureTicks(browser) {
  const opened = [];
  for (const page of pages) {
    opened.push(await openForTicks(browser, page.file));
  }
  const rounds = pages.map(() => []);
  for (let round = 0; round < TickRounds; ++round) {
    for (let i = 0; i < opened.length; ++i) {
      rounds[i].push(await tickRound(opened[i].page));
    }
  }
  for (const { context } of opened) {
    await context.close();
  }
  // The fastest round: on a shared machine the others' work only ever adds time.
  return rounds.map((times) => Math.min(...times));
}

// The frame on the canvas is not yet on the screen: the browser shows it with its next rendering
// of the page, after whatever else the page's script does before it lets the browser render. A
// task posted from the next animation frame runs after that rendering: its time is the one given
// for the frame shown.
function markFrameShown() {
  const mark = performance.mark.bind(performance);
  performance.mark = function (name, ...rest) {
    if (name === 'mosfet-first-frame') {
      requestAnimationFrame(() => {
        const channel = new MessageChannel();
        channel.port1.onmessage = () => mark('mosfet-first-frame-shown');
        channel.port2.postMessage(null);
      });
    }
    return mark(name, ...rest);
  };
}

// The first page with its scripts held as text: the browser takes in all its bytes but runs
// none of them, and says where the program's script would have started, right after it.
function bytesPage(html) {
  const Held = '<script type="text/plain">';
  const held = html.replace(/<script>/g, Held);
  const last = held.lastIndexOf(Held);
  if (last < 0) {
    throw new Error('the first page has no script to hold');
  }
  const end = held.indexOf('</script>', last) + '</script>'.length;
  return held.slice(0, end) +
    "<script>performance.mark('mosfet-first-frame');document.documentElement.dataset.state = 'running';</script>" +
    held.slice(end);
}

// The program is ready when its WebAssembly instance is made, by whichever of the browser's
// ways the page makes it.
function markProgramReady() {
  const ready = () => {
    if (performance.getEntriesByName('mosfet-program-ready').length === 0) {
      performance.mark('mosfet-program-ready');
    }
  };
  const Instance = WebAssembly.Instance;
  WebAssembly.Instance = function (module, imports) {
    const instance = new Instance(module, imports);
    ready();
    return instance;
  };
  WebAssembly.Instance.prototype = Instance.prototype;
  const instantiate = WebAssembly.instantiate;
  WebAssembly.instantiate = function (...args) {
    return instantiate.apply(WebAssembly, args).then((result) => {
      ready();
      return result;
    });
  };
}

// Milliseconds from the start of navigation: to the load event, to the program's being ready,
// and to the display's first frame, put on the canvas and shown, where it has them. Every load
// in a context of its own.
async function measureLoad(browser, url, firstFrame) {
  const context = await browser.newContext({ viewport });
  await context.addInitScript(markFrameShown);
  await context.addInitScript(markProgramReady);
  const page = await context.newPage();
  await page.goto(url);
  if (firstFrame) {
    await page.waitForSelector('html[data-state="running"]');
    await page.waitForFunction(() => performance.getEntriesByName('mosfet-first-frame-shown').length > 0);
  }
  const times = await page.evaluate(() => {
    const navigation = performance.getEntriesByType('navigation')[0];
    const frame = performance.getEntriesByName('mosfet-first-frame')[0];
    const shown = performance.getEntriesByName('mosfet-first-frame-shown')[0];
    const ready = performance.getEntriesByName('mosfet-program-ready')[0];
    return { load: navigation.loadEventEnd, frame: frame ? frame.startTime : null,
             shown: shown ? shown.startTime : null, ready: ready ? ready.startTime : null };
  });
  await context.close();
  return times;
}

// The native renderer's median time of one of render_bench's benchmarks, in microseconds.
function nativeTime(benchmark) {
  if (!renderBench) {
    return null;
  }
  const output = execFileSync(renderBench, [`--benchmark_filter=^${benchmark}$`,
    '--benchmark_repetitions=5', '--benchmark_format=json'],
  { env: { ...process.env, QT_QPA_PLATFORM: 'offscreen' }, stdio: ['ignore', 'pipe', 'ignore'] });
  // A render_bench built before the benchmark was there writes nothing.
  const result = output.length === 0 ? undefined
    : JSON.parse(output).benchmarks.find((b) => b.aggregate_name === 'median');
  if (!result) {
    return null;
  }
  const perMicrosecond = { ns: 1e-3, us: 1, ms: 1e3 }[result.time_unit];
  return result.real_time * perMicrosecond;
}

async function main() {
  const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'mosfet-bench-'));
  const blankFile = path.join(scratch, 'blank.html');
  fs.writeFileSync(blankFile, '<!doctype html><html lang="en"><meta charset="utf-8"><title>Blank</title></html>');
  const floorFile = path.join(scratch, 'floor.html');
  const bytesFile = path.join(scratch, 'bytes.html');
  fs.writeFileSync(bytesFile, bytesPage(fs.readFileSync(pages[0].file, 'latin1')), 'latin1');

  const nativeBefore = nativeTime('BM_RendererTick');
  const nativeStart = nativeTime('BM_RendererStart');
  const browser = await display.launchBrowser();
  const version = browser.version();
  const firstFrame = await firstFrameAsPng(browser);
  fs.writeFileSync(floorFile, floorPage(firstFrame.url));
  const ticks = await measureTicks(browser);
  const nativeAfter = nativeTime('BM_RendererTick');
  const blank = [];
  const floor = [];
  const bytes = [];
  const puts = [];
  const loads = pages.map(() => []);
  for (let load = 0; load < Loads; ++load) {
    blank.push((await measureLoad(browser, pathToFileURL(blankFile).href, false)).load);
    floor.push(await measureLoad(browser, pathToFileURL(floorFile).href, true));
    bytes.push(await measureLoad(browser, pathToFileURL(bytesFile).href, true));
    puts.push(await measurePut(browser, pathToFileURL(blankFile).href, firstFrame));
    for (let i = 0; i < pages.length; ++i) {
      loads[i].push(await measureLoad(browser, pathToFileURL(pages[i].file).href, true));
    }
  }
  await browser.close();
  fs.rmSync(scratch, { recursive: true, force: true });

  const native = nativeBefore === null ? null : (nativeBefore + nativeAfter) / 2;
  const fixed = (value, digits = 1) => (value === null ? 'n/a' : value.toFixed(digits));
  const firstFrames = loads.map((times) => median(times.map((time) => time.frame)));
  const shownFrames = loads.map((times) => median(times.map((time) => time.shown)));
  const readyTimes = loads.map((times) => median(times.map((time) => time.ready)));
  console.log(`Chromium ${version}, headless, ${viewport.width} x ${viewport.height}; ticks: the fastest of ${TickRounds} rounds of ${TicksPerRound}; loads: the median of ${Loads}`);
  if (native !== null) {
    console.log(`Native BM_RendererTick: ${fixed(nativeBefore)} µs before, ${fixed(nativeAfter)} µs after the browser's ticks; mean ${fixed(native)} µs`);
    console.log(`Native BM_RendererStart, the window created and first painted, warm: ${nativeStart === null ? 'n/a' : `${fixed(nativeStart / 1000, 2)} ms`}`);
  }
  const blankLoad = median(blank);
  const floorFrame = median(floor.map((time) => time.frame));
  const floorShown = median(floor.map((time) => time.shown));
  console.log(`A blank page from the disk to its load event: ${fixed(blankLoad)} ms`);
  console.log(`The floor page from the disk to its picture on the canvas: ${fixed(floorFrame)} ms (${fixed(floorFrame / blankLoad, 2)} times the blank page); shown: ${fixed(floorShown)} ms (${fixed(floorShown / blankLoad, 2)})`);
  const bytesFrame = median(bytes.map((time) => time.frame));
  console.log(`${pages[0].name}'s own bytes, its scripts not run, to where its script would start: ${fixed(bytesFrame)} ms (${fixed(bytesFrame / blankLoad, 2)} times the blank page)`);
  console.log(`A first putImageData of a ${firstFrame.width} x ${firstFrame.height} frame in a blank page: ${fixed(median(puts), 2)} ms\n`);
  console.log(`| Page | HTML bytes (gzipped) | Tick | Tick / native | Tick / ${pages[0].name} | Program ready | / blank | First frame | First frame / ${pages[0].name} | First frame / blank | Shown | Shown / blank |`);
  console.log('|---|---|---|---|---|---|---|---|---|---|---|---|');
  pages.forEach((page, i) => {
    const html = fs.readFileSync(page.file);
    const gzipped = zlib.gzipSync(html, { level: 9 }).length;
    console.log(`| ${page.name} | ${html.length} (${gzipped}) | ${fixed(ticks[i])} µs | ${native ? fixed(ticks[i] / native, 2) : 'n/a'} | ${fixed(ticks[i] / ticks[0], 2)} | ${fixed(readyTimes[i])} ms | ${fixed(readyTimes[i] / blankLoad, 2)} | ${fixed(firstFrames[i])} ms | ${fixed(firstFrames[i] / firstFrames[0], 2)} | ${fixed(firstFrames[i] / blankLoad, 2)} | ${fixed(shownFrames[i])} ms | ${fixed(shownFrames[i] / blankLoad, 2)} |`);
  });
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
