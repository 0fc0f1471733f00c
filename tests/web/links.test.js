'use strict';
// Reading a link, the positions it names, and the fragment and file names written for a setting.
const assert = require('node:assert/strict');
const { describe, it } = require('node:test');
const { loadScript } = require('./load_script');

const { readLink, linkedPosition, settingFragment } = loadScript('links.js');
const { exportFileName } = loadScript('export.js');

// The selectors' settings as the program writes them, drawn up by hand: 0 to 8 V on the drain;
// the gate's steps -4 to 0, and its top step, 1, written "+2".
const DrainSettings = [0, 1, 2, 3, 4, 5, 6, 7, 8].map((volts) =>
  ({ position: volts, text: String(volts) }));
const GateSettings = [-4, -3, -2, -1, 0].map((step) => ({ position: step, text: String(step) }))
  .concat([{ position: 1, text: '+2' }]);

// A plain object: the script's own come from another context, which deepEqual tells apart.
function plain(read) {
  return read ? { ...read } : read;
}

describe('reading a link', () => {
  const Languages = ['en', 'cs'];
  const Cases = [
    ['', null],
    ['#', null],
    ['#drain=6&gate=-3', { drain: '6', gate: '-3', lang: '', ticks: 0, paused: false }],
    ['#gate=%2B2&lang=en&drain=0', { drain: '0', gate: '+2', lang: 'en', ticks: 0, paused: false }],
    ['#lang=cs', { drain: null, gate: null, lang: 'cs', ticks: 0, paused: false }],
    // The volts are read as written: whether they name a setting is the program's to say.
    ['#drain=9', { drain: '9', gate: null, lang: '', ticks: 0, paused: false }],
    // A moment: the ticks since the start, and paused there.
    ['#drain=6&gate=0&ticks=20&paused', { drain: '6', gate: '0', lang: '', ticks: 20, paused: true }],
    ['#paused&ticks=1000000', { drain: null, gate: null, lang: '', ticks: 1000000, paused: true }],
    ['#ticks=0', { drain: null, gate: null, lang: '', ticks: 0, paused: false }],
    ['#ticks=1000001', false],
    ['#ticks=020', false],
    ['#ticks=-1', false],
    ['#ticks=', false],
    ['#paused&paused', false],
    ['#paused=1', false],
    ['#drain=5&drain=5', false],
    ['#drain=5&colour=red', false],
    ['#drain=5&lang=de', false],
    ['#lang=EN', false],
    ['#drain=5=5', false],
    ['#drain=5&', false],
    ['#drain=%E0%A4%A', false],
    ['#drain=6&fit=fill', { drain: '6', gate: null, lang: '', fit: 'fill' }],
    ['#fit=whole&lang=en', { drain: null, gate: null, lang: 'en', fit: 'whole' }],
    ['#fit=auto', false],
    ['#fit=fill&fit=whole', false],
    ['#<img src=x onerror="document.title=1">', false],
  ];
  for (const [fragment, expected] of Cases) {
    it(`reads ${JSON.stringify(fragment)}`, () => {
      assert.deepEqual(plain(readLink(fragment, Languages)), expected);
    });
  }
});

describe('the positions a link names', () => {
  const Cases = [
    [null, DrainSettings, 0],
    ['0', DrainSettings, 0],
    ['8', DrainSettings, 8],
    ['9', DrainSettings, null],
    ['+5', DrainSettings, null],
    ['05', DrainSettings, null],
    ['', DrainSettings, null],
    [null, GateSettings, 0],
    ['-4', GateSettings, -4],
    ['0', GateSettings, 0],
    ['+2', GateSettings, 1],
    // The plus sign may be left out, as the README writes it.
    ['2', GateSettings, 1],
    ['1', GateSettings, null],
    ['+0', GateSettings, null],
    ['-0', GateSettings, null],
    ['-5', GateSettings, null],
  ];
  for (const [written, settings, expected] of Cases) {
    it(`${JSON.stringify(written)} on the ${settings === GateSettings ? 'gate' : 'drain'}`, () => {
      assert.equal(linkedPosition(written, settings), expected);
    });
  }
});

describe('the names written for a setting', () => {
  it('writes the fragment, with the language only once one is chosen', () => {
    assert.equal(settingFragment('6', '+2', ''), '#drain=6&gate=+2');
    assert.equal(settingFragment('0', '-3', 'cs'), '#drain=0&gate=-3&lang=cs');
    assert.equal(settingFragment('6', '0', '', 'fill'), '#drain=6&gate=0&fit=fill');
  });
  it('names the saved files after the fragment\'s voltages', () => {
    assert.equal(exportFileName('#drain=6&gate=0', 'png'), 'mosfet-6V-0V.png');
    assert.equal(exportFileName('#drain=6&gate=-3&lang=en', 'gif'), 'mosfet-6V--3V.gif');
    assert.equal(exportFileName('#drain=0&gate=+2', 'png'), 'mosfet-0V-+2V.png');
  });
  it('reads back every setting it writes', () => {
    for (const drain of DrainSettings) {
      for (const gate of GateSettings) {
        const read = readLink(settingFragment(drain.text, gate.text, 'en'), ['en']);
        assert.deepEqual(
          [linkedPosition(read.drain, DrainSettings), linkedPosition(read.gate, GateSettings)],
          [drain.position, gate.position]);
      }
    }
  });
});
