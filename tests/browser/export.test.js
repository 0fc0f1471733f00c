'use strict';
// "Save picture", "Save animation" and "Copy link": the files the page downloads, decoded, equal
// the snapshot command's pixel for pixel, at two settings and zoom 1 and 2, and at a moment
// paused after some ticks; the live display is neither changed on the canvas nor disturbed in
// its next frames; the link reaches the clipboard, or stands selected in a field where the
// clipboard is refused.
const assert = require('node:assert/strict');
const fs = require('node:fs');
const { after, before, describe, it } = require('node:test');
const { devices } = require('playwright-core');
const { PNG } = require('pngjs');
const display = require('./display');

// A device pixel ratio of 2 on the same page gives the display zoom 2.
const Cases = [
  { drain: 6, gateClicks: 0, gate: '0', zoom: 1, name: 'mosfet-6V-0V' },
  { drain: 3, gateClicks: -2, gate: '-2', zoom: 2, name: 'mosfet-3V--2V' },
  { drain: 2, gateClicks: 1, gate: '+2', zoom: 1, name: 'mosfet-2V-+2V' },
  { drain: 6, gateClicks: 0, gate: '0', zoom: 2, name: 'mosfet-6V-0V' },
];

// The page opens paused and the clicks bring it to the setting: what it shows, and saves, is then
// the command's picture after the walk and no tick.
async function openAt(browser, setting, options = {}) {
  const hash = options.hash ? `${options.hash}&paused` : '#paused';
  const opened = await display.openPage(browser,
    { width: 800, height: 600, deviceScaleFactor: setting.zoom, ...options, hash });
  await display.clickToSetting(opened.page, setting);
  return opened;
}

// Clicks the button and gives back the downloaded file's name and bytes.
async function download(page, name) {
  const [file] = await Promise.all([
    page.waitForEvent('download'),
    display.button(page, name).click(),
  ]);
  return { name: file.suggestedFilename(), bytes: fs.readFileSync(await file.path()) };
}

function sameImage(actual, expected, what) {
  const found = display.differences(actual, expected);
  assert.equal(found.length, 0, `${what}: ${display.describeDifferences(found)}`);
}

describe('saving', () => {
  let browser;
  before(async () => { browser = await display.launchBrowser(); });
  after(async () => { await browser.close(); });

  // The PNG is the command's file at the setting and the page's zoom, byte for byte (its pixels
  // compared first, which shows where a wrong picture goes wrong); the canvas is untouched. (The
  // page stands paused: the picture is the moment on the screen.)
  for (const setting of Cases.slice(0, 2)) {
    it(`saves the picture ${setting.name}.png at zoom ${setting.zoom}`, async () => {
      const opened = await openAt(browser, setting);
      const { page } = opened;
      const canvasBefore = await display.readCanvas(page);
      const saved = await download(page, 'Save picture');
      assert.equal(saved.name, `${setting.name}.png`);
      const png = PNG.sync.read(saved.bytes);
      sameImage({ width: png.width, height: png.height, data: png.data },
        display.snapshot({ ...setting, zoom: setting.zoom }), saved.name);
      const command = display.snapshotBytes(setting);
      assert.ok(saved.bytes.equals(command), `${saved.name}: ${saved.bytes.length} bytes, not ` +
        `the command's ${command.length}`);
      assert.ok((await display.readCanvas(page)).data.equals(canvasBefore.data),
        'the canvas is as it was');
      assert.equal(await page.locator('#status').textContent(), 'The picture is saved.');
      await opened.close();
    });
  }

  // Every frame, delay and the loop as the command's animation of 5 s from the setting, where the
  // page stands paused right after the walk; the first and the second frame against the
  // command's pictures after 0 and 1 ticks.
  for (const setting of Cases) {
    it(`saves the animation ${setting.name}.gif at zoom ${setting.zoom}`, async () => {
      const opened = await openAt(browser, setting);
      const { page } = opened;
      // What the status line and the progress bar show while it works.
      await page.evaluate(() => {
        window.shownWhileSaving = [];
        const record = () => window.shownWhileSaving.push({
          status: document.getElementById('status').textContent,
          progress: document.getElementById('progress').hidden ? null
            : document.getElementById('progress').value,
        });
        new MutationObserver(record).observe(document.getElementById('strip'),
          { subtree: true, childList: true, attributes: true, characterData: true });
      });
      const saved = await download(page, 'Save animation');
      assert.equal(saved.name, `${setting.name}.gif`);
      const shown = await page.evaluate(() => window.shownWhileSaving);
      const working = shown.filter((s) => s.status === 'Preparing the animation…');
      assert.ok(working.length > 0 && working.every((s, i) => s.progress !== null &&
        (i === 0 || s.progress >= working[i - 1].progress)),
      `the progress rises while the status says so: ${JSON.stringify(shown.slice(0, 8))}`);
      assert.deepEqual(shown.at(-1), { status: 'The animation is saved.', progress: null },
        'then the bar goes away');
      const gif = display.decodeGif(saved.bytes);
      const expected = display.commandGif(setting);
      assert.equal(`${gif.width} x ${gif.height}`, `${expected.width} x ${expected.height}`);
      assert.equal(gif.loop, 0, 'loops for ever');
      assert.deepEqual(gif.frames.map((f) => f.delay), expected.frames.map((f) => f.delay),
        'the delays');
      gif.frames.forEach((frame, k) => {
        sameImage({ width: gif.width, height: gif.height, data: frame.data },
          { width: gif.width, height: gif.height, data: expected.frames[k].data }, `frame ${k}`);
        if (k > 0) {
          assert.ok(frame.area[2] * frame.area[3] < gif.width * gif.height,
            `frame ${k} stores only its change: ${frame.area}`);
        }
      });
      for (const ticks of [0, 1]) {
        sameImage({ width: gif.width, height: gif.height, data: gif.frames[ticks].data },
          display.snapshot({ ...setting, ticks }), `frame ${ticks} against --ticks ${ticks}`);
      }
      assert.equal(await page.locator('#status').textContent(), 'The animation is saved.');
      assert.ok(await page.locator('#progress').isHidden(), 'the progress bar is gone');
      await opened.close();
    });
  }

  // By touch on a phone, at the zoom the page chose there; where the page fills the screen at a
  // scale that is not whole, at the largest whole zoom below it, at least 1, so that the picture
  // keeps exact pixels.
  it('saves the picture by touch on a Pixel 7', async () => {
    const setting = { drain: 4, gateClicks: -1, gate: '-1' };
    const opened = await display.openPage(browser,
      { device: display.deviceOptions(devices['Pixel 7']), hash: '#drain=4&gate=-1&paused' });
    const { page } = opened;
    const zoom = await page.evaluate(() => Math.max(1,
      Math.floor(document.getElementById('canvas').width / Module._mosfetPanelWidth())));
    const [file] = await Promise.all([
      page.waitForEvent('download'),
      display.button(page, 'Save picture').tap(),
    ]);
    assert.equal(file.suggestedFilename(), 'mosfet-4V--1V.png');
    const png = PNG.sync.read(fs.readFileSync(await file.path()));
    sameImage({ width: png.width, height: png.height, data: png.data },
      display.snapshot({ ...setting, zoom }), `the picture at zoom ${zoom}`);
    await opened.close();
  });

  // A larger window, and the save pressed before the page's next frame: the file has the zoom
  // that the canvas shows then.
  it('saves at the zoom on the screen right after the window grows', async () => {
    const opened = await display.openPage(browser);
    const { page } = opened;
    const cdp = await page.context().newCDPSession(page);
    const [file] = await Promise.all([
      page.waitForEvent('download'),
      cdp.send('Emulation.setDeviceMetricsOverride', { width: 1600, height: 900, deviceScaleFactor: 1, mobile: false }),
      cdp.send('Runtime.evaluate', { expression: "document.getElementById('save-picture').click()" }),
    ]);
    const png = PNG.sync.read(fs.readFileSync(await file.path()));
    const canvas = await page.evaluate(() => {
      const shown = document.getElementById('canvas');
      return `${shown.width} x ${shown.height}`;
    });
    assert.equal(`${png.width} x ${png.height}`, canvas, 'the picture and the canvas');
    assert.equal(canvas, '1490 x 690', 'zoom 2 in the larger window');
    await opened.close();
  });

  // Where the timer stands, the animation is the one picture, and does not loop.
  it('saves one picture where no current flows', async () => {
    const setting = { drain: 0, gateClicks: -3, gate: '-3', zoom: 1 };
    const opened = await openAt(browser, setting);
    const saved = await download(opened.page, 'Save animation');
    assert.equal(saved.name, 'mosfet-0V--3V.gif');
    const gif = display.decodeGif(saved.bytes);
    assert.equal(gif.frames.length, 1);
    assert.equal(gif.loop, null, 'no loop');
    sameImage({ width: gif.width, height: gif.height, data: gif.frames[0].data },
      display.snapshot(setting), 'the one frame');
    await opened.close();
  });

  // The display's texts in English give the command's English frames; Czech buttons by keyboard.
  it('saves in the display\'s language, from the keyboard', async () => {
    const setting = { drain: 5, gateClicks: -1, gate: '-1', zoom: 1 };
    const opened = await openAt(browser, setting, { locale: 'cs-CZ', hash: '#lang=en' });
    const { page } = opened;
    const english = display.snapshot({ ...setting, language: 'en' });
    await display.button(page, 'Save picture').focus();
    const [picture] = await Promise.all([page.waitForEvent('download'), page.keyboard.press('Enter')]);
    const png = PNG.sync.read(fs.readFileSync(await picture.path()));
    sameImage({ width: png.width, height: png.height, data: png.data }, english, 'the picture');
    await page.getByRole('button', { name: 'Čeština' }).click();
    await display.button(page, 'Uložit animaci').focus();
    const [animation] = await Promise.all([page.waitForEvent('download'), page.keyboard.press(' ')]);
    const gif = display.decodeGif(fs.readFileSync(await animation.path()));
    sameImage({ width: gif.width, height: gif.height, data: gif.frames[0].data },
      display.snapshot({ ...setting, language: 'cs' }), 'the animation in Czech');
    assert.equal(await page.locator('#status').textContent(), 'Animace je uložena.');
    await opened.close();
  });

  // Played, then paused at whatever tick the page came to: the picture is that tick's, the
  // animation the command's from that tick, in slow motion each frame four periods; and the live
  // display steps on from the same tick as if nothing had been saved.
  it('saves the moment it is paused at and goes on from there', async () => {
    const setting = { drain: 5, gate: '-1', zoom: 1 };
    const opened = await display.openPage(browser, { hash: '#drain=5&gate=-1&paused' });
    const { page } = opened;
    await display.button(page, 'Play').click();
    await page.waitForFunction(() => Module._mosfetTicksDelivered() >= 5);
    const period = await display.clockPeriod(page);
    await display.button(page, 'Pause').click();
    const ticks = await page.evaluate(() => Module._mosfetTicksFromStart());
    assert.ok(ticks >= 5, `paused at tick ${ticks}`);
    const png = PNG.sync.read((await download(page, 'Save picture')).bytes);
    sameImage({ width: png.width, height: png.height, data: png.data },
      display.snapshot({ ...setting, ticks }), `the picture against --ticks ${ticks}`);

    const gif = display.decodeGif((await download(page, 'Save animation')).bytes);
    const expected = display.commandGif({ ...setting, ticks });
    assert.deepEqual(gif.frames.map((f) => f.delay), expected.frames.map((f) => f.delay), 'the delays');
    gif.frames.forEach((frame, k) => {
      sameImage({ width: gif.width, height: gif.height, data: frame.data },
        { width: gif.width, height: gif.height, data: expected.frames[k].data }, `frame ${k}`);
    });

    await display.button(page, 'Slow motion').click();
    const slow = display.decodeGif((await download(page, 'Save animation')).bytes);
    assert.equal(await display.clockPeriod(page), 0, 'still paused');
    const lasts = slow.frames.reduce((sum, frame) => sum + frame.delay, 0) * 10;
    assert.equal(slow.frames.length, Math.floor(5000 / (4 * period)), `frames of ${4 * period} ms`);
    assert.ok(Math.abs(lasts - slow.frames.length * 4 * period) < 10,
      `in slow motion each frame lasts four periods of ${period} ms: ${lasts} ms in all`);
    for (const k of [0, 1, 2]) {
      sameImage({ width: slow.width, height: slow.height, data: slow.frames[k].data },
        display.snapshot({ ...setting, ticks: ticks + k }), `slow frame ${k}`);
    }

    sameImage(await display.readCanvas(page), display.snapshot({ ...setting, ticks }),
      'the screen after saving');
    for (const k of [1, 2]) {
      await display.button(page, 'Step').click();
      sameImage(await display.readCanvas(page), display.snapshot({ ...setting, ticks: ticks + k }),
        `the screen after ${k} steps`);
    }
    await opened.close();
  });

  // The live display's next frames are those of a page that saved nothing.
  it('leaves the live display\'s state alone', async () => {
    const setting = { drain: 4, gateClicks: 0, zoom: 1 };
    const canvases = [];
    for (const saves of [false, true]) {
      // The clock is held before the first press, so that both pages see the same ticks.
      const opened = await display.openPage(browser);
      const { page } = opened;
      await display.holdClock(page);
      await display.clickToSetting(page, setting);
      await display.step(page, 7);
      if (saves) {
        await download(page, 'Save animation');
        await download(page, 'Save picture');
      }
      await display.step(page, 30);
      canvases.push(await display.readCanvas(page));
      await opened.close();
    }
    assert.equal(display.describeDifferences(display.differences(canvases[1], canvases[0])),
      '0 pixels differ');
  });
});

describe('copying the link', () => {
  let browser;
  before(async () => { browser = await display.launchBrowser(); });
  after(async () => { await browser.close(); });

  const Setting = { drain: 3, gateClicks: -2, zoom: 1 };

  it('puts the address with the setting on the clipboard', async () => {
    const opened = await display.openPage(browser, { hash: '#lang=en' });
    const { page } = opened;
    await display.clickToSetting(page, Setting);
    await page.context().grantPermissions(['clipboard-read', 'clipboard-write']);
    await display.button(page, 'Copy link').click();
    await page.locator('#status', { hasText: 'The link is copied.' }).waitFor();
    const copied = await page.evaluate(() => navigator.clipboard.readText());
    assert.equal(copied, `${display.pageUrl}#drain=3&gate=-2&lang=en`);
    assert.ok(await page.locator('#link-field').isHidden());
    await opened.close();
  });

  // The field holds the link selected; a new setting takes the stale link away.
  it('shows the link selected where the clipboard is refused', async () => {
    const opened = await display.openPage(browser, { locale: 'cs-CZ', hash: '#drain=3&gate=-2' });
    const { page } = opened;
    await page.evaluate(() => {
      navigator.clipboard.writeText = () => Promise.reject(new DOMException('refused', 'NotAllowedError'));
    });
    await display.button(page, 'Kopírovat odkaz').click();
    const field = page.getByRole('textbox', { name: 'Odkaz na toto nastavení' });
    await field.waitFor();
    const shown = await field.evaluate((input) => ({
      value: input.value, focused: document.activeElement === input,
      selected: input.value.slice(input.selectionStart, input.selectionEnd),
    }));
    const link = `${display.pageUrl}#drain=3&gate=-2`;
    assert.deepEqual(shown, { value: link, focused: true, selected: link });
    assert.match(await page.locator('#status').textContent(), /odkaz je označen v poli/);
    await display.button(page, 'Zvýšit napětí drain–source').click();
    assert.ok(await field.isHidden(), 'gone with a new setting');
    await opened.close();
  });
});
