'use strict';
// Loads one of the page's browser scripts (web/script/) as the page's joined script holds it, in
// a context of its own without the page, and hands back the functions and tables it declares.
const fs = require('node:fs');
const path = require('node:path');
const vm = require('node:vm');

function loadScript(name) {
  const file = path.join(__dirname, '..', '..', 'web', 'script', name);
  const context = vm.createContext({});
  vm.runInContext(fs.readFileSync(file, 'utf8'), context, { filename: file });
  return context;
}

module.exports = { loadScript };
