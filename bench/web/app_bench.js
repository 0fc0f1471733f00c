'use strict';
// The installed web app's start beside the single file's, in one run of headless Chromium: from
// the start of navigation to the display's first frame on the canvas,
// - for mosfet.html opened from the disk, each load in a fresh browser context, and each in a new
//   page of the installed app's profile, as the app's loads are;
// - for the site folder's page served by its service worker from its cache, with the network
//   cut, in a profile where the app has been installed: once with the worker stopped before each
//   load, as when the app is started after a while, and once with it still running, as at a
//   reload. The server on 127.0.0.1 only serves the first visit, which installs the app.
// The loads of the three kinds take turns, so that all see the same load on a shared machine.
//
// usage: node bench/web/app_bench.js [LOADS]   (default 21; median of each kind)
// It uses the browser tests' npm packages (run `npm ci` in tests/browser first) and the web build
// in build-web/ (`./run.sh --web`); MOSFET_WEB_PAGE names another build's mosfet.html, whose
// site folder lies beside it.
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { pathToFileURL } = require('node:url');

const root = path.join(__dirname, '..', '..');
process.env.MOSFET_WEB_PAGE = path.resolve(process.env.MOSFET_WEB_PAGE || path.join(root, 'build-web', 'web', 'mosfet.html'));
const { chromium } = require('../../tests/browser/node_modules/playwright-core');
const display = require('../../tests/browser/display');
const { startServer } = require('../../tests/browser/static_server');

const pageFile = process.env.MOSFET_WEB_PAGE;
const site = path.join(path.dirname(pageFile), 'site');
const loads = Number(process.argv[2] || 21);

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
}

async function firstFrame(page, address) {
  await page.goto(address);
  await page.waitForSelector('html[data-state="running"]');
  return page.evaluate(() => performance.getEntriesByName('mosfet-first-frame')[0].startTime);
}

async function main() {
  if (!Number.isInteger(loads) || loads < 1) {
    console.error('usage: node bench/web/app_bench.js [LOADS]');
    process.exit(2);
  }
  const server = await startServer({ '/site/': site });
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'mosfet-app-bench-'));
  const app = await chromium.launchPersistentContext(profile, {
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    args: display.ChromiumArguments,
    viewport: { width: 800, height: 600 },
  });
  const installing = app.pages()[0] || await app.newPage();
  await installing.goto(`${server.origin}/site/`);
  await installing.evaluate(() => navigator.serviceWorker.ready);
  await installing.reload();
  if (!await installing.evaluate(() => navigator.serviceWorker.controller !== null)) {
    throw new Error('the service worker does not control the site\'s page');
  }
  await app.setOffline(true);
  const cdp = await app.newCDPSession(installing);
  await cdp.send('ServiceWorker.enable');

  const browser = await display.launchBrowser();
  const times = { file: [], fileInProfile: [], cold: [], warm: [] };
  for (let load = 0; load < loads; ++load) {
    const context = await browser.newContext({ viewport: { width: 800, height: 600 } });
    times.file.push(await firstFrame(await context.newPage(), pathToFileURL(pageFile).href));
    await context.close();
    const fromDisk = await app.newPage();
    times.fileInProfile.push(await firstFrame(fromDisk, pathToFileURL(pageFile).href));
    await fromDisk.close();

    await cdp.send('ServiceWorker.stopAllWorkers');
    const cold = await app.newPage();
    times.cold.push(await firstFrame(cold, `${server.origin}/site/`));
    await cold.close();
    // The worker that served the cold start still runs.
    const warm = await app.newPage();
    times.warm.push(await firstFrame(warm, `${server.origin}/site/`));
    await warm.close();
  }
  const version = browser.version();
  await browser.close();
  await app.close();
  await server.close();
  fs.rmSync(profile, { recursive: true, force: true });

  const file = median(times.file);
  console.log(`Chromium ${version}, headless; median of ${loads} loads of each kind, taking turns`);
  console.log('| Start | First frame | / single file |');
  console.log('|---|---|---|');
  const rows = [
    ['mosfet.html from the disk', times.file],
    ['mosfet.html from the disk, in the app\'s profile', times.fileInProfile],
    ['installed app, worker stopped before (offline)', times.cold],
    ['installed app, worker running (offline)', times.warm],
  ];
  for (const [name, values] of rows) {
    console.log(`| ${name} | ${median(values).toFixed(1)} ms | ${(median(values) / file).toFixed(2)} |`);
  }
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
