'use strict';
// The web app's site folder on a real web server (127.0.0.1), in Chromium with a profile of its
// own, as a student installs it: Chromium finds it installable; its service worker keeps the page
// and serves it with the network cut, pixel for pixel as the snapshot command draws the setting;
// a new build on the server takes the old one's place at the next load, and a half-copied one or
// a damaged copy of the worker never does; the icons; and the single file mosfet.html, which registers no service worker.
const assert = require('node:assert/strict');
const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { pathToFileURL } = require('node:url');
const { after, before, describe, it } = require('node:test');
const { chromium } = require('playwright-core');
const { PNG } = require('pngjs');
const display = require('./display');
const { startServer } = require('./static_server');

const { fromEnvironment } = display;

const pageFile = path.resolve(fromEnvironment('MOSFET_WEB_PAGE'));
const builtSite = path.resolve(fromEnvironment('MOSFET_WEB_SITE'));
const iconPixels = path.resolve(fromEnvironment('MOSFET_ICON_PIXELS'));
const buildSite = path.join(__dirname, '..', '..', 'web', 'tools', 'build_site.js');

const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'mosfet-site-'));
process.on('exit', () => fs.rmSync(scratch, { recursive: true, force: true }));

// The site folder built from a page that carries a mark of its build in its head, as a new build
// with a changed page would differ from the last.
function rebuiltSite(name, mark) {
  const page = fs.readFileSync(pageFile, 'utf8').replace('</head>', `<meta name="build-mark" content="${mark}">\n</head>`);
  const changedPage = path.join(scratch, `${name}.html`);
  fs.writeFileSync(changedPage, page);
  const out = path.join(scratch, name);
  execFileSync(process.execPath, [buildSite, '--page', changedPage, '--icons', iconPixels, '--out', out]);
  return out;
}

// The build's worker, as sw.js names it.
function workerName(site) {
  return /^importScripts\('(sw-[0-9a-f]{64}\.js)'\);\n$/.exec(fs.readFileSync(path.join(site, 'sw.js'), 'utf8'))[1];
}

// The build's version, which names its cache, as its worker carries it.
function buildVersion(site) {
  return /"version": "([0-9a-f]+)"/.exec(fs.readFileSync(path.join(site, workerName(site)), 'utf8'))[1];
}

async function buildMark(page) {
  return page.evaluate(() => document.querySelector('meta[name="build-mark"]')?.content ?? null);
}

async function cacheNames(page) {
  return page.evaluate(() => caches.keys());
}

// Runs `body` with Chromium on a profile of its own (see openBrowser), which it closes in any
// case; after a body that passed, nothing may have gone to another origin or been logged but
// what `expected` matches.
async function withBrowser(body, expected = null) {
  const browser = await openBrowser();
  try {
    await body(browser);
  } finally {
    await browser.context.close();
  }
  assert.deepEqual(browser.problems.filter((problem) => !(expected && expected.test(problem))), [],
    'no request to another origin, no error or warning logged');
}

// Chromium with a profile on the disk, as a student's browser has: it does not offer to install
// an app in a private profile.
async function openBrowser() {
  const profile = fs.mkdtempSync(path.join(scratch, 'profile-'));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    args: display.ChromiumArguments,
    viewport: { width: 800, height: 600 },
    locale: 'en-US',
  });
  const page = context.pages()[0] || await context.newPage();
  const problems = [];
  context.on('request', (request) => {
    const { protocol, origin } = new URL(request.url());
    if (protocol !== 'file:' && origin !== server.origin) {
      problems.push(`request to another origin: ${request.url()}`);
    }
  });
  watch(page, problems);
  return { context, page, problems };
}

function watch(page, problems) {
  page.on('console', (message) => {
    if (message.type() === 'error' || message.type() === 'warning') {
      problems.push(`console ${message.type()}: ${message.text()}`);
    }
  });
  page.on('pageerror', (error) => problems.push(`uncaught: ${error.message}`));
}

// A load of the page that waits for the display's first frame.
async function load(page, address) {
  const response = await page.goto(address);
  await page.waitForSelector('html[data-state="running"]');
  return response;
}

async function reload(page) {
  const response = await page.reload();
  await page.waitForSelector('html[data-state="running"]');
  return response;
}

// Waits until the app's caches are the one named, as when a new build's worker has taken over;
// the browser looks for a new worker after a load, so it is given a generous while.
async function onlyCache(page, name) {
  for (let waited = 0; JSON.stringify(await cacheNames(page)) !== JSON.stringify([name]); waited += 100) {
    assert.ok(waited < 60000, `only the cache "${name}" after a minute: ${await cacheNames(page)}`);
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
}

// The app closed and opened again: a new window at `address`, then the old one closed, so that
// a worker left waiting would now take over.
async function restarted(browser, page, address) {
  const next = await browser.context.newPage();
  watch(next, browser.problems);
  await page.close();
  await load(next, address);
  return next;
}

// After the page's own look for a new build, which has asked for `paths` since the request
// numbered `since`, and the browser's (an update of the registered worker): the registration's
// active worker and the one waiting, if any.
async function lookedForUpdate(page, since, paths) {
  for (let waited = 0; !paths.every((p) => server.requests.slice(since).includes(p)); waited += 50) {
    assert.ok(waited < 10000, `the page asks for ${paths}`);
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
  return page.evaluate(async () => {
    const registration = await navigator.serviceWorker.getRegistration();
    await registration.update().catch(() => {});
    const worker = registration.installing;
    if (worker) {
      await new Promise((resolve) => worker.addEventListener('statechange', () => {
        if (worker.state !== 'installing') {
          resolve();
        }
      }));
    }
    return { active: registration.active && registration.active.scriptURL,
      waiting: registration.waiting && registration.waiting.scriptURL };
  });
}

// The first visit: the page registers its worker, which keeps the build; then a reload, which
// the worker answers.
async function install(page) {
  await load(page, `${server.origin}/site/`);
  await page.evaluate(() => navigator.serviceWorker.ready);
  const response = await reload(page);
  assert.ok(response.fromServiceWorker(), 'the reload comes from the service worker');
  assert.ok(await page.evaluate(() => navigator.serviceWorker.controller !== null), 'the worker controls the page');
}

// The screen, where the canvas is, against the snapshot command's frame of the setting; the
// page's own arrows stand where the snapshot draws the selectors.
async function assertShows(page, setting, label) {
  const box = await page.locator('#canvas').boundingBox();
  const screenshot = PNG.sync.read(await page.screenshot({ clip: box }));
  const found = display.differences(screenshot, display.snapshot(setting), await display.selectorRects(page));
  assert.equal(found.length, 0, `${label}: ${display.describeDifferences(found)}`);
}

let server;

describe('site', () => {
  before(async () => {
    const course = path.join(scratch, 'course.html');
    fs.writeFileSync(course, `<!doctype html><html lang="en"><meta charset="utf-8"><title>Course</title><link rel="icon" href="data:,">
<iframe src="/mosfet.html" title="MOSFET-ochuzovací typ" width="760" height="360"></iframe>
</html>`);
    server = await startServer({ '/site/': builtSite, '/mosfet.html': pageFile, '/course.html': course });
  });
  after(async () => { await server.close(); });

  // Chromium reads the manifest without an error and finds nothing that keeps it from offering
  // to install the app; the app's name, its window and its icons are the site's.
  it('is installable', async () => {
    await withBrowser(async (browser) => {
      const { page } = browser;
      await load(page, `${server.origin}/site/`);
      await page.evaluate(() => navigator.serviceWorker.ready);
      const cdp = await browser.context.newCDPSession(page);
      const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
      assert.deepEqual(installabilityErrors, [], 'installability errors');
      const { url, errors, data } = await cdp.send('Page.getAppManifest');
      assert.deepEqual(errors, [], 'manifest errors');
      const manifest = JSON.parse(data);
      const icons = manifest.icons.map((icon) => `${icon.sizes} ${icon.purpose}`).sort();
      assert.deepEqual({
        name: manifest.name, lang: manifest.lang, display: manifest.display,
        start: new URL(manifest.start_url, url).href, background: manifest.background_color, icons,
      }, {
        name: 'MOSFET-ochuzovací typ', lang: 'cs', display: 'standalone', start: `${server.origin}/site/`,
        background: '#ffffff', icons: ['192x192 any', '192x192 maskable', '512x512 any', '512x512 maskable'],
      });
      const head = await page.evaluate(() => ({
        theme: document.querySelector('meta[name="theme-color"]').content,
        touchIcon: document.querySelector('link[rel="apple-touch-icon"]').href,
        iosTitle: document.querySelector('meta[name="apple-mobile-web-app-title"]').content,
      }));
      assert.deepEqual(head, { theme: manifest.theme_color, touchIcon: `${server.origin}/site/apple-touch-icon.png`,
        iosTitle: manifest.short_name });
    });
  });

  // With the network cut, a reload and a link to a setting show the working display from the
  // worker's cache alone: the start address at 0 V and 0 V, the link at its setting, pixel for
  // pixel as the snapshot command draws them, and clicks go on working.
  it('works offline after one visit', async () => {
    await withBrowser(async (browser) => {
      const { page } = browser;
      await install(page);
      await browser.context.setOffline(true);
      await reload(page);
      await assertShows(page, { drain: 0, gate: '0' }, 'offline, the start address');
      await page.goto('about:blank');
      await load(page, `${server.origin}/site/#drain=5&gate=-3`);
      await assertShows(page, { drain: 5, gate: '-3' }, 'offline, a link to 5 V and -3 V');
      await display.button(page, display.Buttons.raiseGate).click();
      assert.equal(await display.screenReaderText(page), 'Drain-source voltage 5 V, gate-source voltage \u22122 V.');
    });
  });

  // A new build copied onto the server: the next load still starts at once with the build the
  // app has, while the new worker fetches the new one, takes over and deletes the old cache; the
  // load after that is the new build, offline too. An app left open finds a build copied
  // meanwhile when it comes back to the screen, and shows it at its next load.
  it('takes a new build at the next load and deletes the old one', async () => {
    await withBrowser(async (browser) => {
      const { page } = browser;
      const builds = ['1', '2', '3'].map((mark) => ({ mark, site: rebuiltSite(`build-${mark}`, mark) }));
      server.routes['/site/'] = builds[0].site;
      try {
        await install(page);
        assert.equal(await buildMark(page), '1');
        const names = await cacheNames(page);
        assert.equal(names.length, 1, `one cache: ${names}`);
        assert.ok(names[0].endsWith(` ${buildVersion(builds[0].site)}`), `the cache is the build's: ${names[0]}`);
        const cacheOf = (build) => names[0].replace(/ [0-9a-f]+$/, ` ${buildVersion(build.site)}`);

        server.routes['/site/'] = builds[1].site;
        await reload(page);
        assert.equal(await buildMark(page), '1', 'the load that finds the new build shows the kept one');
        await onlyCache(page, cacheOf(builds[1]));
        await reload(page);
        assert.equal(await buildMark(page), '2', 'the next load');

        server.routes['/site/'] = builds[2].site;
        await page.evaluate(() => document.dispatchEvent(new Event('visibilitychange')));
        await onlyCache(page, cacheOf(builds[2]));
        await browser.context.setOffline(true);
        await reload(page);
        assert.equal(await buildMark(page), '3', 'offline, the next load after coming back to the screen');
        await assertShows(page, { drain: 0, gate: '0' }, 'the new build offline');
      } finally {
        server.routes['/site/'] = builtSite;
      }
    });
  });

  // A build copied only in part (the new worker beside the old page) or a network's page in
  // place of a file: the new worker finds a file that is not its build's and gives up, and the
  // app keeps the build it has.
  it('keeps its build when the server holds files of another', async () => {
    await withBrowser(async (browser) => {
      const { page } = browser;
      const first = rebuiltSite('kept', '1');
      const second = rebuiltSite('half-copied', '2');
      const mixed = path.join(scratch, 'mixed');
      fs.cpSync(first, mixed, { recursive: true });
      for (const name of ['sw.js', workerName(second)]) {
        fs.copyFileSync(path.join(second, name), path.join(mixed, name));
      }
      server.routes['/site/'] = first;
      try {
        await install(page);
        const kept = await cacheNames(page);
        server.routes['/site/'] = mixed;
        const state = await page.evaluate(async () => {
          const registration = await navigator.serviceWorker.getRegistration();
          const found = new Promise((resolve) => registration.addEventListener('updatefound', resolve, { once: true }));
          document.dispatchEvent(new Event('visibilitychange'));
          await found;
          const worker = registration.installing;
          await new Promise((resolve) => {
            const settled = () => worker.state === 'redundant' || worker.state === 'activated';
            if (settled()) {
              resolve();
            }
            worker.addEventListener('statechange', () => settled() && resolve());
          });
          return worker.state;
        });
        assert.equal(state, 'redundant', 'the new worker gave up');
        assert.deepEqual(await cacheNames(page), kept, 'the caches');
        await browser.context.setOffline(true);
        await reload(page);
        assert.equal(await buildMark(page), '1', 'offline, the kept build');
      } finally {
        server.routes['/site/'] = builtSite;
      }
    });
  });

  // Earlier builds registered sw.js itself: the browser of such an app takes sw.js as a worker
  // that loads the file it names and checks it, and the page then registers that file by its name.
  it('moves a registration of sw.js to the worker it names', async () => {
    await withBrowser(async (browser) => {
      const { page } = browser;
      const site = path.join(scratch, 'registered-sw-js');
      fs.cpSync(builtSite, site, { recursive: true });
      fs.writeFileSync(path.join(site, 'earlier.html'), '<!doctype html><title>Earlier</title><link rel="icon" href="data:,">');
      server.routes['/site/'] = site;
      try {
        await page.goto(`${server.origin}/site/earlier.html`);
        const registered = await page.evaluate(async () => {
          await navigator.serviceWorker.register('sw.js');
          return (await navigator.serviceWorker.ready).active.scriptURL;
        });
        assert.equal(registered, `${server.origin}/site/sw.js`);
        const names = await cacheNames(page);
        assert.equal(names.length, 1, `one cache: ${names}`);
        await load(page, `${server.origin}/site/`);
        const named = `${server.origin}/site/${workerName(site)}`;
        for (let waited = 0; await page.evaluate(() => navigator.serviceWorker.controller?.scriptURL) !== named; waited += 100) {
          assert.ok(waited < 30000, 'the named worker controls the page');
          await new Promise((resolve) => setTimeout(resolve, 100));
        }
        assert.deepEqual(await cacheNames(page), names, 'the same cache');
        await browser.context.setOffline(true);
        await reload(page);
        await assertShows(page, { drain: 0, gate: '0' }, 'offline after the move');
      } finally {
        server.routes['/site/'] = builtSite;
      }
    });
  });

  // The worker's files handed out damaged, as a copy onto a full disk or a faulty line leaves
  // them, by a new build or by the app's own: no damaged worker is taken, neither by the page nor
  // by the browser's own look for an update. The app goes on starting offline with its build and
  // its cache after visits and a restart, and with the whole files back it takes the new build.
  const cutBetweenStatements = (worker) => worker.subarray(0, worker.indexOf("\nself.addEventListener('activate'") + 1);
  const Damages = [
    { label: 'sw.js empty', file: 'sw.js', damage: () => Buffer.alloc(0) },
    { label: 'sw.js cut short', file: 'sw.js', damage: (sw) => sw.subarray(0, 20) },
    // The browser logs the page's request for the worker of that name, which is not found.
    { label: 'sw.js with a byte of the name changed', file: 'sw.js', logs: /^console error: Failed to load resource: .* 404 /,
      damage: (sw) => Buffer.from(sw.toString().replace(/[0-9a-f](?=\.js')/, (digit) => (digit === '0' ? '1' : '0'))) },
    { label: 'the new worker cut between two statements', file: 'worker', damage: cutBetweenStatements },
    { label: "the new worker with 'index.html' made 'index.htMl'", file: 'worker',
      damage: (worker) => Buffer.from(worker.toString().replace("'index.html'", "'index.htMl'").replace('"index.html"', '"index.htMl"')) },
    { label: "the app's own worker cut between two statements", file: 'own worker', damage: cutBetweenStatements },
    { label: "the app's own worker with 'index.html' made 'index.htMl'", file: 'own worker',
      damage: (worker) => Buffer.from(worker.toString().replace('"index.html"', '"index.htMl"')) },
  ];
  for (const { label, file, damage, logs } of Damages) {
    it(`keeps its build and starts offline when the server hands out ${label}`, async () => {
      await withBrowser(async (browser) => {
        let { page } = browser;
        const first = rebuiltSite('before-damage', '1');
        const second = rebuiltSite('damaged', '2');
        const newBuild = file !== 'own worker';
        const served = newBuild ? second : first;
        const damagedPath = `/site/${file === 'sw.js' ? 'sw.js' : workerName(served)}`;
        assert.notDeepEqual(damage(fs.readFileSync(path.join(served, damagedPath.slice(6)))),
          fs.readFileSync(path.join(served, damagedPath.slice(6))), 'the damage changes the file');
        server.routes['/site/'] = first;
        try {
          await install(page);
          const kept = await cacheNames(page);
          const ownWorker = await page.evaluate(() => navigator.serviceWorker.controller.scriptURL);
          server.routes['/site/'] = served;
          server.damaged[damagedPath] = damage;
          // Two visits and a restart, each with the page's and the browser's look for a build.
          const looks = file === 'worker' ? ['/site/sw.js', damagedPath] : ['/site/sw.js'];
          for (let visit = 0; visit < 3; ++visit) {
            const since = server.requests.length;
            if (visit === 2) {
              page = await restarted(browser, page, `${server.origin}/site/`);
            } else {
              await reload(page);
            }
            assert.deepEqual(await lookedForUpdate(page, since, looks), { active: ownWorker, waiting: null },
              `visit ${visit + 1}: the app's worker, none waiting`);
          }
          assert.deepEqual(await cacheNames(page), kept, 'the caches after the damaged visits');
          await browser.context.setOffline(true);
          page = await restarted(browser, page, `${server.origin}/site/`);
          assert.equal(await buildMark(page), '1', 'offline after the damaged visits');
          await assertShows(page, { drain: 0, gate: '0' }, 'offline after the damaged visits');

          await browser.context.setOffline(false);
          delete server.damaged[damagedPath];
          await reload(page);
          if (newBuild) {
            await onlyCache(page, kept[0].replace(/ [0-9a-f]+$/, ` ${buildVersion(second)}`));
          }
          await browser.context.setOffline(true);
          page = await restarted(browser, page, `${server.origin}/site/`);
          assert.equal(await buildMark(page), newBuild ? '2' : '1', 'offline with the whole files back');
        } finally {
          server.routes['/site/'] = builtSite;
          server.damaged = {};
        }
      }, logs);
    });
  }

  // From the disk a page cannot register a worker, and a course page's iframe must not bring
  // one onto the course's site: mosfet.html asks for none, and logs nothing about one.
  it('leaves mosfet.html without a service worker, from the disk and in an iframe', async () => {
    assert.ok(!fs.readFileSync(pageFile, 'utf8').includes('serviceWorker'), 'mosfet.html names no service worker');
    await withBrowser(async (browser) => {
      const { page } = browser;
      const cdp = await browser.context.newCDPSession(page);
      const registrations = [];
      cdp.on('ServiceWorker.workerRegistrationUpdated', (event) => {
        registrations.push(...event.registrations.filter((r) => !r.isDeleted).map((r) => r.scopeURL));
      });
      await cdp.send('ServiceWorker.enable');
      await load(page, pathToFileURL(pageFile).href);
      await page.goto(`${server.origin}/course.html`);
      const frame = page.frames().find((f) => f.url() === `${server.origin}/mosfet.html`);
      await frame.waitForSelector('html[data-state="running"]');
      assert.equal(await frame.evaluate(async () => (await navigator.serviceWorker.getRegistrations()).length), 0,
        'registrations in the iframe');
      assert.deepEqual(registrations, [], 'registrations that Chromium reports');
    });
  });
});

// The icons that the manifest and the page's head name, read back from the site folder.
describe('site icons', () => {
  const manifest = JSON.parse(fs.readFileSync(path.join(builtSite, 'manifest.webmanifest'), 'utf8'));
  const index = fs.readFileSync(path.join(builtSite, 'index.html'), 'utf8');
  const background = Buffer.from([1, 3, 5].map((i) => parseInt(manifest.background_color.slice(i, i + 2), 16)));
  const fromHead = [...index.matchAll(/<link rel="(icon|apple-touch-icon)"[^>]* sizes="(\d+)x\d+" href="([^"]+)">/g)]
    .map(([, rel, size, src]) => ({ src, size: Number(size), homeScreen: rel === 'apple-touch-icon' }));
  const Icons = [
    ...manifest.icons.map((icon) => ({ src: icon.src, size: Number(icon.sizes.split('x')[0]),
      homeScreen: icon.purpose === 'maskable' })),
    ...fromHead,
  ];

  it('names the icons of the home screens and the tab', () => {
    assert.deepEqual(fromHead.map((icon) => `${icon.src} ${icon.size}`).sort(),
      ['apple-touch-icon.png 180', 'favicon-32.png 32']);
  });

  // Each icon as large as it says. The program's icon keeps its clear corners; a home screen's is
  // opaque throughout, and only the manifest's background lies outside the middle circle of 80 %
  // of its width, which no launcher's mask cuts.
  for (const icon of Icons) {
    it(`${icon.src}: ${icon.size} px, ${icon.homeScreen ? 'opaque, the drawing in the middle circle' : 'clear corners'}`, () => {
      const png = PNG.sync.read(fs.readFileSync(path.join(builtSite, icon.src)));
      assert.equal(`${png.width} x ${png.height}`, `${icon.size} x ${icon.size}`);
      const alpha = (x, y) => png.data[(y * png.width + x) * 4 + 3];
      const size = icon.size;
      if (!icon.homeScreen) {
        const corners = [alpha(0, 0), alpha(size - 1, 0)];
        assert.deepEqual(corners, [0, 0], 'the top corners are clear');
        assert.equal(alpha(size / 2, size - 1), 255, 'the substrate at the bottom is opaque');
        return;
      }
      const centre = size / 2;
      const radius = 0.4 * size;
      const wrong = [];
      for (let y = 0; y < size; ++y) {
        for (let x = 0; x < size; ++x) {
          const i = (y * size + x) * 4;
          const dx = Math.max(Math.abs(x - centre), Math.abs(x + 1 - centre));
          const dy = Math.max(Math.abs(y - centre), Math.abs(y + 1 - centre));
          if (png.data[i + 3] !== 255 ||
              (dx * dx + dy * dy > radius * radius && png.data.compare(background, 0, 3, i, i + 3) !== 0)) {
            wrong.push(`(${x}, ${y})`);
          }
        }
      }
      assert.equal(wrong.length, 0, `not opaque or not the background outside the circle: ${wrong.slice(0, 5)}`);
      assert.notEqual(png.data.compare(background, 0, 3, (size / 2 * size + size / 2) * 4,
        (size / 2 * size + size / 2) * 4 + 3), 0, 'the drawing in the middle');
    });
  }

  // The web build draws with the same renderer as the desktop's build: its tab icon is the
  // desktop's installed 32 px icon, pixel for pixel.
  it('draws the tab icon as the desktop build does', () => {
    const folder = fs.mkdtempSync(path.join(scratch, 'desktop-icons-'));
    execFileSync(fromEnvironment('MOSFET_ICONS'), [folder]);
    const desktop = PNG.sync.read(fs.readFileSync(path.join(folder, '32x32.png')));
    const web = PNG.sync.read(fs.readFileSync(path.join(builtSite, 'favicon-32.png')));
    const found = display.differences(web, desktop);
    assert.equal(found.length, 0, display.describeDifferences(found));
  });
});
