'use strict';
// The page's "Save animation" in headless Chromium: the time from the start of an animation to
// its bytes, and the file's size, for 10 s at zoom 1 and 2 and for the button's own 5 s at zoom
// 2, at 6 V and 0 V (the channel pinched off, 48 ms a frame), as bench/animation_bench.cpp
// measures the command's. The live display ticks on meanwhile, as it does for a user.
// Goals: the page's 5 s at zoom 2 within 1 s; 10 s at zoom 1 under 100 KB. Then "Save picture"
// at 6 V and 0 V at zoom 1 and 2: the time from the press to the download, the first press (which
// loads the deflate library) and the median of the next ones, and the file's size, beside the
// command's PNG of the same picture (MOSFET_SNAPSHOT, default build/snapshot/mosfet-snapshot)
// where it is built, whether the two are the same bytes, and `optipng -o7` of the command's file
// where optipng is installed.
//
// usage: node bench/web/export_bench.js PAGE.html
// It uses the browser tests' npm packages: run `npm ci` in tests/browser first.
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { execFileSync } = require('node:child_process');

const page = process.argv[2];
if (!page) {
  console.error('usage: node bench/web/export_bench.js PAGE.html');
  process.exit(2);
}
process.env.MOSFET_WEB_PAGE = path.resolve(page);
const display = require('../../tests/browser/display');

const Rounds = 7;
const Cases = [
  { seconds: 10, zoom: 1 },
  { seconds: 10, zoom: 2 },
  { seconds: 5, zoom: 2 },
];

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
}

async function main() {
  const browser = await display.launchBrowser();
  try {
    for (const { seconds, zoom } of Cases) {
      // Zoom 2 from a device pixel ratio of 2 on a page of the same size.
      const opened = await display.openPage(browser,
        { width: 800, height: 600, deviceScaleFactor: zoom, hash: '#drain=6&gate=0' });
      // The first round lets the browser optimise the code; it is not counted.
      const times = await opened.page.evaluate(async ({ seconds, rounds }) => {
        const found = [];
        for (let round = 0; round <= rounds; ++round) {
          const start = performance.now();
          const bytes = await Module.testAnimation(seconds);
          found.push({ milliseconds: performance.now() - start, bytes: bytes.length });
        }
        return found.slice(1);
      }, { seconds, rounds: Rounds });
      const milliseconds = median(times.map((t) => t.milliseconds));
      console.log(`${seconds} s at zoom ${zoom}: ${milliseconds.toFixed(0)} ms (median of ` +
        `${Rounds}, from ${Math.min(...times.map((t) => t.milliseconds)).toFixed(0)} to ` +
        `${Math.max(...times.map((t) => t.milliseconds)).toFixed(0)}), ${times[0].bytes} bytes`);
      await opened.close();
    }
    const snapshot = process.env.MOSFET_SNAPSHOT ||
      path.join(__dirname, '../../build/snapshot/mosfet-snapshot');
    // Paused at the walk, the page saves the command's picture, with the texts in the browser's
    // language (en-US): the files compare like for like.
    for (const zoom of [1, 2]) {
      const opened = await display.openPage(browser,
        { width: 800, height: 600, deviceScaleFactor: zoom, hash: '#drain=6&gate=0&paused' });
      const times = [];
      let saved = null;
      for (let round = 0; round <= Rounds; ++round) {
        const start = performance.now();
        const [file] = await Promise.all([
          opened.page.waitForEvent('download'),
          opened.page.locator('#save-picture').click(),
        ]);
        saved = fs.readFileSync(await file.path());
        times.push(performance.now() - start);
        await opened.page.locator('#status').filter({ hasText: 'saved' }).waitFor();
      }
      let anchors = '';
      if (fs.existsSync(snapshot)) {
        const out = path.join(os.tmpdir(), `export-bench-${process.pid}.png`);
        const optimised = path.join(os.tmpdir(), `export-bench-${process.pid}-optipng.png`);
        execFileSync(snapshot, ['--drain', '6', '--gate', '0', '--zoom', String(zoom),
          '--language', 'en', out]);
        const command = fs.readFileSync(out);
        anchors = `, the command's ${command.length} bytes` +
          `${command.equals(saved) ? ' (the same bytes)' : ' (other bytes)'}`;
        try {
          execFileSync('optipng', ['-o7', '-quiet', '-out', optimised, out]);
          anchors += `, optipng -o7 ${fs.statSync(optimised).size} bytes`;
        } catch (error) {
          anchors += ', no optipng';
        }
        fs.rmSync(out, { force: true });
        fs.rmSync(optimised, { force: true });
      }
      const later = times.slice(1);
      console.log(`picture at zoom ${zoom}: ${saved.length} bytes${anchors}; the press to the ` +
        `download ${times[0].toFixed(0)} ms the first time, then ${median(later).toFixed(0)} ms ` +
        `(median of ${Rounds}, from ${Math.min(...later).toFixed(0)} to ` +
        `${Math.max(...later).toFixed(0)})`);
      await opened.close();
    }
  } finally {
    await browser.close();
  }
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
