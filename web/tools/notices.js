'use strict';
// Writes the page's shell with the program's own licence, from LICENSE, and after it the licence
// notices of the code that Emscripten compiles into the page: its own runtime and libc parts,
// musl, LLVM's libc++, libc++abi, libunwind and compiler-rt, and the malloc it links. Those texts
// come from the files that Debian's packages install, read at build time, so that they always
// belong to the Emscripten that built the page.
//
// The dialog shows them only when asked, so the page carries them deflated (raw deflate at level
// 9, base64) in an inert script element, and the page's script inflates them with the browser's
// own DecompressionStream when the dialog first opens (script/status.js): the same text in less
// than half the bytes.
//
// The same way it carries pako's deflate (from npm, pinned by package-lock.json), which the page
// runs only when a picture is first saved (script/export.js), with pako's notices among the
// others: its MIT licence, and the zlib licence of its port of zlib's code, which stands at the
// head of those source files (lib/zlib/).
//
// usage: node notices.js SHELL.html OUT.html MALLOC LICENSE PAKO
//   MALLOC: emmalloc (Emscripten's own, under its licence) or dlmalloc
//   LICENSE: the program's licence file
//   PAKO: the folder of the pako package that npm installed
const fs = require('node:fs');
const path = require('node:path');
const zlib = require('node:zlib');

const DebianCopyright = '/usr/share/doc/emscripten/copyright';
const MuslCopyright = '/usr/share/emscripten/system/lib/libc/musl/COPYRIGHT';
const ApacheLicense = '/usr/share/common-licenses/Apache-2.0';
const Marker = '<!-- licence notices -->';
const DeflateMarker = '<!-- deflate library -->';
// pako's deflate alone, for browsers, wrapped so that it runs as a function of `exports`; and
// the source of its port of zlib's deflate.
const PakoDeflate = 'dist/pako_deflate.min.js';
const PakoZlibPort = 'lib/zlib/deflate.js';

// The machine-readable copyright file: paragraphs of fields, continuation lines indented, " ."
// for an empty line.
function paragraphs(text) {
  return text.split(/\n\s*\n/).map((block) => {
    const fields = {};
    let name = null;
    for (const line of block.split('\n')) {
      const field = /^([A-Za-z-]+):\s?(.*)$/.exec(line);
      if (field && !line.startsWith(' ')) {
        name = field[1];
        fields[name] = field[2];
      } else if (name) {
        fields[name] += `\n${line}`;
      }
    }
    return fields;
  });
}

function find(all, predicate, what) {
  const found = all.find(predicate);
  if (!found) {
    throw new Error(`${DebianCopyright}: no paragraph for ${what}`);
  }
  return found;
}

function filesParagraph(all, pattern) {
  return find(all, (p) => p.Files !== undefined && p.Files.split(/\s+/).includes(pattern), pattern);
}

// The text of a licence paragraph: the first line is its name; what follows, its text.
function licenceText(all, name) {
  const standalone = find(all, (p) => p.Files === undefined && p.License !== undefined &&
    p.License.split('\n')[0].trim() === name, `the licence ${name}`);
  return body(standalone.License);
}

// A field's continuation lines as plain text: the copyright format wraps its lines short, so
// each paragraph is joined up again; the items of a list keep their own lines.
function body(field) {
  const lines = field.split('\n').slice(1).map((line) => line.replace(/^ /, ''));
  const blocks = [];
  let current = [];
  const flush = () => {
    if (current.length > 0) {
      blocks.push(current.join(' '));
      current = [];
    }
  };
  for (const line of lines) {
    if (line.trim() === '.') {
      flush();
    } else if (/^\s*\*\s/.test(line)) {
      flush();
      current.push(line.trim());
    } else {
      current.push(line.trim());
    }
  }
  flush();
  return blocks.join('\n\n');
}

function holders(paragraph) {
  return paragraph.Copyright.split('\n').map((line) => line.trim()).filter(Boolean)
    .map((line) => line.replace(/\s{2,}/g, ' '));
}

function escapeHtml(text) {
  return text.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;');
}

// titleLanguage: the title's language where it is not the notices' English.
function section(title, intro, texts, titleLanguage = '') {
  const lang = titleLanguage ? ` lang="${titleLanguage}"` : '';
  return `<h3${lang}>${escapeHtml(title)}</h3>\n<p>${escapeHtml(intro)}</p>\n` +
    texts.map((text) => `<pre>${escapeHtml(text)}</pre>\n`).join('');
}

function notices(malloc) {
  const all = paragraphs(fs.readFileSync(DebianCopyright, 'utf8'));
  const emscripten = filesParagraph(all, '*');
  const llvmParts = [
    ['libc++', 'system/lib/libcxx/*'],
    ['libc++abi', 'system/lib/libcxxabi/*'],
    ['compiler-rt', 'system/lib/compiler-rt/*'],
  ];
  const exception = body(filesParagraph(all, 'system/lib/libcxx/*').License);
  const unwind = filesParagraph(all, 'system/lib/libunwind/*');
  const mit = licenceText(all, 'Expat');

  const parts = [];
  parts.push(section('Emscripten',
    `The page's JavaScript runtime, under the MIT licence, and its C library's own parts` +
    `${malloc === 'emmalloc' ? ' and emmalloc' : ''}, under the MIT licence or the University of ` +
    `Illinois/NCSA Open Source Licence (either): Copyright ${holders(emscripten).join('; ')}.`,
    [mit, licenceText(all, 'NCSA~Mozilla')]));
  parts.push(section('musl', 'The C library, as Emscripten carries it:',
    [fs.readFileSync(MuslCopyright, 'utf8').trim()]));
  for (const [name, pattern] of llvmParts) {
    parts.push(section(`LLVM ${name}`,
      `Part of the LLVM Project, under the Apache License v2.0 with LLVM Exceptions (the licence ` +
      `below). Copyright: ${holders(filesParagraph(all, pattern)).join(', ')}; see the project's ` +
      'CREDITS.TXT.', []));
  }
  parts.push(section('LLVM libunwind',
    `Copyright ${holders(unwind).join('; ')}. Dual licensed under the MIT licence (above) and ` +
    'the University of Illinois/NCSA Open Source Licence:', [licenceText(all, 'NCSA~LLVM')]));
  parts.push(section('The LLVM Exceptions to the Apache License v2.0',
    'For libc++, libc++abi and compiler-rt:', [exception]));
  parts.push(section('Apache License, Version 2.0', 'For libc++, libc++abi and compiler-rt:',
    [fs.readFileSync(ApacheLicense, 'utf8').trim()]));
  if (malloc === 'dlmalloc') {
    parts.push(section('dlmalloc', 'The memory allocator, written by Doug Lea and released to ' +
      'the public domain (https://creativecommons.org/publicdomain/zero/1.0/).', []));
  }
  parts.push(section('Base64 decoding', "Emscripten's base64 decoder for browsers without atob " +
    'was written by Tyler Akins and placed in the public domain.', []));
  return parts.join('');
}

// pako's notices: the package's licence file, and the opening comment of its port of zlib's
// code.
function pakoNotices(pako) {
  const version = JSON.parse(fs.readFileSync(path.join(pako, 'package.json'), 'utf8')).version;
  const comment = [];
  for (const line of fs.readFileSync(path.join(pako, PakoZlibPort), 'utf8').split('\n')) {
    if (line.startsWith('//')) {
      comment.push(line.replace(/^\/\/ ?/, ''));
    } else if (comment.length > 0) {
      break;
    }
  }
  if (!comment.some((line) => line.includes('This notice may not be removed'))) {
    throw new Error(`${PakoZlibPort}: its opening comment is not the zlib licence`);
  }
  return section(`pako ${version}`, "The deflate of the page's saved pictures, zlib's compression " +
    'ported to JavaScript, under the MIT licence; its port of zlib\'s code under the zlib licence ' +
    '(the second text).',
  [fs.readFileSync(path.join(pako, 'LICENSE'), 'utf8').trim(), comment.join('\n').trim()]);
}

// Raw deflate at level 9, as base64.
function packed(text) {
  return zlib.deflateRawSync(Buffer.from(text, 'utf8'), { level: 9 }).toString('base64');
}

// The program's own licence, first: under the program's name, which is Czech in every language,
// the licence file as it is.
function programLicence(shell, licenceFile) {
  const name = /<title>([^<]+)<\/title>/.exec(shell);
  if (!name) {
    throw new Error('the shell has no title to name the program by');
  }
  return section(name[1], "The page's own program, under the MIT licence: anyone may use, " +
    'copy, change and share it, on a course page too, with this notice.',
  [fs.readFileSync(licenceFile, 'utf8').trim()], 'cs');
}

function main() {
  const [shellFile, outFile, malloc, licenceFile, pako] = process.argv.slice(2);
  if (!shellFile || !outFile || !['emmalloc', 'dlmalloc'].includes(malloc) || !licenceFile ||
      !pako) {
    console.error('usage: node notices.js SHELL.html OUT.html emmalloc|dlmalloc LICENSE PAKO');
    process.exit(2);
  }
  const shell = fs.readFileSync(shellFile, 'utf8');
  for (const marker of [Marker, DeflateMarker]) {
    if (shell.split(marker).length !== 2) {
      throw new Error(`${shellFile}: the marker ${marker} must stand exactly once`);
    }
  }
  // The program's licence and the others' notices, each the HTML of its part of the dialog.
  const texts = JSON.stringify([programLicence(shell, licenceFile),
    notices(malloc) + pakoNotices(pako)]);
  const library = fs.readFileSync(path.join(pako, PakoDeflate), 'utf8');
  fs.writeFileSync(outFile, shell.replace(Marker, () => packed(texts))
    .replace(DeflateMarker, () => packed(library)));
}

main();
