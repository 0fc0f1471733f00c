'use strict';
// The page's program is stored deflated, and the browser's DecompressionStream inflates it; a
// browser without that stream gets the page's message that the display could not start, not a
// page that says "Loading…" for ever.
const assert = require('node:assert/strict');
const { after, before, describe, it } = require('node:test');
const display = require('./display');

describe('start', () => {
  let browser;
  before(async () => { browser = await display.launchBrowser(); });
  after(async () => { await browser.close(); });

  it('says that the display could not start where the browser cannot inflate', async () => {
    const context = await browser.newContext({ viewport: { width: 800, height: 600 }, locale: 'en-US' });
    await context.addInitScript(() => { delete window.DecompressionStream; });
    const page = await context.newPage();
    await page.goto(display.pageUrl);
    const status = page.getByRole('status');
    await page.waitForFunction(() => document.getElementById('status').textContent !== 'Loading…');
    assert.equal(await status.textContent(), 'The display could not start in this browser.');
    assert.notEqual(await page.locator('html').getAttribute('data-state'), 'running');
    await context.close();
  });
});
