'use strict';
// Puts a CommonJS module from npm into the page's script as one variable: its text unchanged,
// inside a function that hands it `exports` and returns what it exported. A @license comment,
// which the minifier keeps, points to the notice in the page's "Licences" dialog.
//
// usage: node wrap_module.js MODULE.js NAME OUT.js
const fs = require('node:fs');

const [moduleFile, name, outFile] = process.argv.slice(2);
if (!moduleFile || !/^[A-Za-z_$][\w$]*$/.test(name || '') || !outFile) {
  console.error('usage: node wrap_module.js MODULE.js NAME OUT.js');
  process.exit(2);
}
const text = fs.readFileSync(moduleFile, 'utf8');
const notice = `/** @license ${moduleFile.replace(/^.*node_modules\//, '').split('/')[0]}: ` +
  'MIT licence; its notice is in the page\'s "Licences" dialog. */\n';
fs.writeFileSync(outFile, `${notice}var ${name} = (function (exports) {\n${text}\nreturn exports;\n})({});\n`);
