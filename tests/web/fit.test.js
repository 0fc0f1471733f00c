'use strict';
// The room the page leaves the panel, in device pixels, and the panel's place in the middle, in
// CSS and device pixels. The core's rule decides the scale in that room.
const assert = require('node:assert/strict');
const { describe, it } = require('node:test');
const { loadScript } = require('./load_script');

const { roomFor, smallerFit, fitsAt, middlePlace } = loadScript('fit.js');

const Panel = { width: 745, height: 485 };

describe('the room the page leaves the panel', () => {
  // [page, below, ratio, room in device pixels]
  const Cases = [
    [{ width: 1280, height: 720 }, 60, 1, { width: 1280, height: 660 }],
    // Device pixels count: an iPhone SE upright, 320 x 568 CSS pixels at ratio 2.
    [{ width: 320, height: 568 }, 100, 2, { width: 640, height: 936 }],
    // 412 CSS pixels at 2.625 are 1081.5 device pixels: the canvas takes whole ones.
    [{ width: 412, height: 839 }, 0, 2.625, { width: 1081, height: 2202 }],
    // A strip taller than the page leaves no room.
    [{ width: 300, height: 100 }, 120, 1, { width: 300, height: 0 }],
  ];
  for (const [page, below, ratio, room] of Cases) {
    it(`${page.width} x ${page.height} CSS pixels, ${below} below, ratio ${ratio}`, () => {
      assert.deepEqual({ ...roomFor(page, below, ratio) }, room);
    });
  }
  it('compares scales as fractions', () => {
    assert.ok(smallerFit({ numerator: 256, denominator: 149 }, { numerator: 2, denominator: 1 }));
    assert.ok(!smallerFit({ numerator: 2, denominator: 1 }, { numerator: 4, denominator: 2 }));
  });
  it('tells a page of just the panel from one with room for the strip', () => {
    const page = { width: 745, height: 485 };
    assert.ok(fitsAt(1, page, Panel, 0, 1));
    assert.ok(!fitsAt(1, page, Panel, 1, 1));
    assert.ok(!fitsAt(1, { width: 744, height: 485 }, Panel, 0, 1));
  });
});

describe('the panel\'s place in the middle', () => {
  // [middle, ratio, place]: a whole number of CSS pixels that is also one of device pixels.
  const Cases = [
    [100.7, 1, 100],
    [100.7, 2, 100],
    [100.7, 3, 100],
    // 2.625 device pixels a CSS pixel: only multiples of 8 CSS pixels are whole (21).
    [100.7, 2.625, 96],
    [7.9, 2.625, 0],
    // 1.25: multiples of 4 (5 device pixels).
    [103, 1.25, 100],
    // 1.5: multiples of 2.
    [101, 1.5, 100],
    [0, 1.5, 0],
  ];
  for (const [middle, ratio, place] of Cases) {
    it(`${middle} CSS pixels at ratio ${ratio}`, () => {
      assert.equal(middlePlace(middle, ratio), place);
    });
  }
  it('falls back to whole CSS pixels where no small multiple is whole in device pixels', () => {
    assert.equal(middlePlace(100.7, Math.PI), 100);
  });
});
