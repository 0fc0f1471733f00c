'use strict';
// The page against axe-core's rules for WCAG 2.2 at levels A and AA, at its main states: at the
// start, moving, paused at a moment, asked for reduced motion, in Czech, and on a phone.
const assert = require('node:assert/strict');
const fs = require('node:fs');
const { after, before, describe, it } = require('node:test');
const { devices } = require('playwright-core');
const display = require('./display');

const axeSource = fs.readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8');
const Levels = ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22a', 'wcag22aa'];

// What axe-core finds, and how many of its rules the page passed, to show that it ran.
async function violations(page) {
  await page.evaluate(axeSource);
  return page.evaluate(async (tags) => {
    const result = await axe.run(document, { runOnly: { type: 'tag', values: tags } });
    return {
      passed: result.passes.length,
      violations: result.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`),
    };
  }, Levels);
}

describe('accessibility', () => {
  let browser;
  before(async () => { browser = await display.launchBrowser(); });
  after(async () => { await browser.close(); });

  const States = [
    { name: 'the start', options: {} },
    { name: 'moving at 6 V', options: { hash: '#drain=6&gate=0' } },
    { name: 'paused at a moment', options: { hash: '#drain=6&gate=0&ticks=20&paused' } },
    { name: 'reduced motion', options: { hash: '#drain=3&gate=-1', reducedMotion: 'reduce' } },
    { name: 'in Czech', options: { locale: 'cs-CZ', hash: '#drain=8&gate=-4' } },
    { name: 'on a phone', options: { device: display.deviceOptions(devices['Pixel 7']), hash: '#drain=4&gate=-1' } },
  ];
  for (const state of States) {
    it(`passes WCAG 2.2 A and AA: ${state.name}`, async () => {
      const opened = await display.openPage(browser, state.options);
      const checked = await violations(opened.page);
      assert.deepEqual(checked.violations, [], state.name);
      assert.ok(checked.passed > 10, `${state.name}: axe checked ${checked.passed} rules only`);
      await opened.close();
    });
  }
});
