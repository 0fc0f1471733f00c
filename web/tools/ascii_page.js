'use strict';
// Writes the page's few letters beyond ASCII (the Czech words, the dash of the minus buttons, the
// ellipsis of "Loading…") as numeric character references, in place, so that the whole page is
// ASCII. A browser keeps an ASCII page's text, the program's script with it, in one byte a
// character; a single other letter anywhere in what it decodes makes it two, and the page's
// start waits for that wider copy of its 140 KB (bench/README.md). Inside a script or a style a
// reference means nothing: a letter beyond ASCII there is an error of the build.
//
// usage: node ascii_page.js PAGE.html
const fs = require('node:fs');

// Where the text is raw, up to the element's end tag.
const RawText = /<(script|style)\b[^>]*>([\s\S]*?)<\/\1\s*>/gi;

function asciiPage(page) {
  for (const element of page.matchAll(RawText)) {
    const at = element[2].search(/[^\x00-\x7f]/);
    if (at >= 0) {
      const line = page.slice(0, element.index).split('\n').length;
      throw new Error(`a letter beyond ASCII in the ${element[1].toLowerCase()} element on line ${line}: ` +
                      JSON.stringify(element[2].slice(Math.max(0, at - 20), at + 20)));
    }
  }
  return page.replace(/[^\x00-\x7f]/gu, (letter) => `&#${letter.codePointAt(0)};`);
}

function main() {
  const [pageFile] = process.argv.slice(2);
  if (!pageFile) {
    console.error('usage: node ascii_page.js PAGE.html');
    process.exit(2);
  }
  fs.writeFileSync(pageFile, asciiPage(fs.readFileSync(pageFile, 'utf8')), 'ascii');
}

if (require.main === module) {
  main();
}

module.exports = { asciiPage };
