'use strict';
// Deflates the WebAssembly that the link embedded in the page as a base64 data: URL (raw deflate
// at level 9, base64 again), in place. The page's wasm_from_page.js inflates it with the
// browser's own DecompressionStream before compiling it: the program's code is most of the
// page's bytes, and deflated it takes less than half of them.
//
// usage: node pack_wasm.js PAGE.html
const fs = require('node:fs');
const zlib = require('node:zlib');

const Embedded = /data:application\/octet-stream;base64,([A-Za-z0-9+/=]+)/g;

function main() {
  const [pageFile] = process.argv.slice(2);
  if (!pageFile) {
    console.error('usage: node pack_wasm.js PAGE.html');
    process.exit(2);
  }
  const page = fs.readFileSync(pageFile, 'latin1');
  const found = [...page.matchAll(Embedded)];
  if (found.length !== 1) {
    throw new Error(`${pageFile}: ${found.length} embedded data: URLs, not the one WebAssembly`);
  }
  const wasm = Buffer.from(found[0][1], 'base64');
  if (wasm.readUInt32LE(0) !== 0x6d736100) {
    throw new Error(`${pageFile}: the embedded data is not WebAssembly (packed already?)`);
  }
  const packed = zlib.deflateRawSync(wasm, { level: 9 }).toString('base64');
  fs.writeFileSync(pageFile, page.slice(0, found[0].index) +
    `data:application/octet-stream;base64,${packed}` +
    page.slice(found[0].index + found[0][0].length), 'latin1');
}

main();
