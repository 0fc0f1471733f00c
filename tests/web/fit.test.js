'use strict';
// The zoom that fits the page and the panel's place in the middle, in CSS and device pixels.
const assert = require('node:assert/strict');
const { describe, it } = require('node:test');
const { loadScript } = require('./load_script');

const { largestZoom, fitsAt, middlePlace } = loadScript('fit.js');

const Panel = { width: 745, height: 485 };

describe('the largest zoom that fits', () => {
  // [page, below, ratio, maxZoom, zoom]
  const Cases = [
    // Exactly the panel: zoom 1; a pixel less, still 1, as a smaller page scrolls.
    [{ width: 745, height: 485 }, 0, 1, 8, 1],
    [{ width: 744, height: 485 }, 0, 1, 8, 1],
    // Twice the panel and the strip under it: 2, but not with a pixel more below.
    [{ width: 1490, height: 1000 }, 30, 1, 8, 2],
    [{ width: 1490, height: 1000 }, 31, 1, 8, 1],
    // Device pixels count: the same page at ratio 2 holds twice the zoom.
    [{ width: 1490, height: 1000 }, 30, 2, 8, 4],
    // A ratio of 1.5: three panels wide in device pixels.
    [{ width: 1490, height: 970 }, 0, 1.5, 8, 3],
    // A wide, dense screen stops at the largest zoom.
    [{ width: 7680, height: 4320 }, 0, 3, 8, 8],
    [{ width: 7680, height: 4320 }, 0, 3, 5, 5],
  ];
  for (const [page, below, ratio, maxZoom, zoom] of Cases) {
    it(`${page.width} x ${page.height} CSS pixels, ${below} below, ratio ${ratio}`, () => {
      assert.equal(largestZoom(page, Panel, below, ratio, maxZoom), zoom);
      if (zoom > 1) {
        assert.ok(fitsAt(zoom, page, Panel, below, ratio));
        assert.ok(zoom === maxZoom || !fitsAt(zoom + 1, page, Panel, below, ratio));
      }
    });
  }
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
