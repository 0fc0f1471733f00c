'use strict';
// The page's words: the language they come in, and a table for each language with every word.
const assert = require('node:assert/strict');
const { describe, it } = require('node:test');
const { loadScript } = require('./load_script');

const { Texts, pageLanguage } = loadScript('texts.js');

describe('the page\'s language', () => {
  // [chosen, the browser's first language, the page's]
  const Cases = [
    ['', 'cs', 'cs'],
    ['', 'cs-CZ', 'cs'],
    ['', 'CS', 'cs'],
    ['', 'csb', 'en'],
    ['', 'en-GB', 'en'],
    ['', 'sk', 'en'],
    ['', undefined, 'en'],
    ['en', 'cs', 'en'],
    ['cs', 'de', 'cs'],
  ];
  for (const [chosen, browser, language] of Cases) {
    it(`${JSON.stringify(chosen)} chosen in a browser that asks for ${browser}`, () => {
      assert.equal(pageLanguage(chosen, browser), language);
    });
  }
});

describe('the tables of words', () => {
  it('have the same words in every language, each said', () => {
    const english = Object.keys(Texts.en).sort();
    for (const [language, table] of Object.entries(Texts)) {
      assert.deepEqual(Object.keys(table).sort(), english, language);
      for (const [key, word] of Object.entries(table)) {
        const said = typeof word === 'function' ? word('1 V', '\u22122 V') : word;
        assert.ok(typeof said === 'string' && said.length > 0, `${language}.${key}`);
      }
    }
  });
});
