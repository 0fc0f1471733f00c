'use strict';
// Turns the built page into the site folder of the installable web app, ready to copy onto any
// static web server:
// - index.html: the page, with the manifest, the theme colour, the icons and the tags that iOS
//   and iPadOS read for "Add to Home Screen" in its head, and the service worker's registration;
// - manifest.webmanifest;
// - sw-HASH.js: the service worker, which keeps this build's files for use offline, named by the
//   SHA-256 of its own text, and sw.js, one line that names it (see register.js);
// - the icons, drawn by the program's renderer (icon_pixels.cpp) and written as PNG files.
//
// usage: node build_site.js --page mosfet.html --icons mosfet-icons.js --out SITE
// The folder SITE is replaced as a whole, so that no file of an earlier build stays in it.
const crypto = require('node:crypto');
const fs = require('node:fs');
const path = require('node:path');
const { PNG } = require('pngjs');
const { asciiPage } = require('./ascii_page.js');

// The site's own browser scripts.
const SiteScripts = path.join(__dirname, '..', 'site');

const Usage = 'usage: node build_site.js --page mosfet.html --icons mosfet-icons.js --out SITE';

// The panel's white, behind the page and the home screen icons; the substrate's green for the
// window's title bar.
const PanelWhite = '#ffffff';
const ThemeColour = '#53ac92';

const Name = 'MOSFET-ochuzovací typ';
const ShortName = 'MOSFET';
const Description = 'Interaktivní výuková ukázka N-kanálového MOSFETu ochuzovacího typu: řez ' +
  'tranzistorem v obvodu a jeho výstupní charakteristiky. An interactive teaching display of a ' +
  'depletion-type N-channel MOSFET: the transistor\'s cross-section in a circuit and its output ' +
  'characteristics.';

// `homeScreen`: opaque, the drawing inside the middle circle that any launcher's mask leaves
// (icon/home_screen.h); otherwise the program's icon with its clear corners. `purpose`: how the
// manifest offers it; the others are named in the page's head.
const Icons = [
  { file: 'icon-192.png', size: 192, homeScreen: false, purpose: 'any' },
  { file: 'icon-512.png', size: 512, homeScreen: false, purpose: 'any' },
  { file: 'icon-maskable-192.png', size: 192, homeScreen: true, purpose: 'maskable' },
  { file: 'icon-maskable-512.png', size: 512, homeScreen: true, purpose: 'maskable' },
  { file: 'apple-touch-icon.png', size: 180, homeScreen: true },
  { file: 'favicon-32.png', size: 32, homeScreen: false },
];

function parseArguments(args) {
  const options = {};
  for (let i = 0; i + 1 < args.length; i += 2) {
    const key = { '--page': 'page', '--icons': 'icons', '--out': 'out' }[args[i]];
    if (!key) {
      break;
    }
    options[key] = path.resolve(args[i + 1]);
  }
  if (args.length !== 6 || !options.page || !options.icons || !options.out) {
    console.error(Usage);
    process.exit(2);
  }
  return options;
}

async function drawIcons(iconModule) {
  const pixels = await require(iconModule)();
  const background = parseInt(PanelWhite.slice(1), 16);
  return Icons.map((icon) => {
    const at = pixels._mosfetIconRgba(icon.size, icon.homeScreen ? 1 : 0, background);
    if (at === 0) {
      throw new Error(`the renderer refused the icon ${icon.file} of ${icon.size} px`);
    }
    const png = new PNG({ width: icon.size, height: icon.size });
    png.data = Buffer.from(pixels.HEAPU8.subarray(at, at + icon.size * icon.size * 4));
    // A home screen icon is opaque throughout, and says so by having no alpha channel.
    const colorType = icon.homeScreen ? 2 : 6;
    return { name: icon.file, content: PNG.sync.write(png, { colorType, inputColorType: 6, inputHasAlpha: true }) };
  });
}

function manifest() {
  return JSON.stringify({
    id: './',
    name: Name,
    short_name: ShortName,
    description: Description,
    lang: 'cs',
    dir: 'ltr',
    start_url: './',
    scope: './',
    display: 'standalone',
    background_color: PanelWhite,
    theme_color: ThemeColour,
    categories: ['education'],
    icons: Icons.filter((icon) => icon.purpose).map((icon) => ({
      src: icon.file, sizes: `${icon.size}x${icon.size}`, type: 'image/png', purpose: icon.purpose,
    })),
  }, null, 2) + '\n';
}

function escapedAttribute(text) {
  return text.replace(/&/g, '&amp;').replace(/"/g, '&quot;').replace(/</g, '&lt;');
}

// The page's head names the manifest and the icons; its registration script goes after the
// program's, so that the first frame never waits for it.
function sitePage(page) {
  const head = [
    `<meta name="description" content="${escapedAttribute(Description)}">`,
    '<link rel="manifest" href="manifest.webmanifest">',
    `<meta name="theme-color" content="${ThemeColour}">`,
    '<link rel="icon" type="image/png" sizes="32x32" href="favicon-32.png">',
    '<link rel="apple-touch-icon" sizes="180x180" href="apple-touch-icon.png">',
    '<meta name="mobile-web-app-capable" content="yes">',
    '<meta name="apple-mobile-web-app-capable" content="yes">',
    `<meta name="apple-mobile-web-app-title" content="${ShortName}">`,
    '<meta name="apple-mobile-web-app-status-bar-style" content="default">',
  ].join('\n') + '\n';
  const register = `<script>\n${fs.readFileSync(path.join(SiteScripts, 'register.js'), 'utf8')}</script>\n`;
  // The head ends before the first script; the body's end is the last thing in the file.
  const headEnd = page.indexOf('</head>');
  const bodyEnd = page.lastIndexOf('</body>');
  if (headEnd < 0 || bodyEnd < headEnd) {
    throw new Error('the page has no </head> and </body> to put the web app\'s tags into');
  }
  // In ASCII, as the page is (the description is Czech).
  return asciiPage(page.slice(0, headEnd) + head + page.slice(headEnd, bodyEnd) + register +
                   page.slice(bodyEnd));
}

function sha256(content) {
  return crypto.createHash('sha256').update(content).digest('hex');
}

// The service worker with this build's files and their hashes; the build's version, which names
// its cache, is the hash of them all. The worker's file is named by its own hash, which the page
// checks before it registers it; sw.js, which names it, is what the page reads to find a new
// build, and a worker by itself for the browsers of earlier builds, which registered sw.js.
function serviceWorker(files) {
  const build = {
    version: sha256(files.map((file) => `${file.name}\n${sha256(file.content)}\n`).join('')).slice(0, 16),
    files: files.map((file) => ({ name: file.name, sha256: sha256(file.content) })),
  };
  const code = fs.readFileSync(path.join(SiteScripts, 'service_worker.js'), 'utf8');
  const worker = Buffer.from(`'use strict';\nconst Build = ${JSON.stringify(build, null, 2)};\n${code}`);
  const name = `sw-${sha256(worker)}.js`;
  return [{ name, content: worker }, { name: 'sw.js', content: Buffer.from(`importScripts('${name}');\n`) }];
}

async function main() {
  const options = parseArguments(process.argv.slice(2));
  const page = fs.readFileSync(options.page, 'utf8');
  const files = [
    { name: 'index.html', content: Buffer.from(sitePage(page)) },
    { name: 'manifest.webmanifest', content: Buffer.from(manifest()) },
    ...await drawIcons(options.icons),
  ];
  const staging = `${options.out}.new`;
  fs.rmSync(staging, { recursive: true, force: true });
  fs.mkdirSync(staging, { recursive: true });
  for (const file of [...files, ...serviceWorker(files)]) {
    fs.writeFileSync(path.join(staging, file.name), file.content);
  }
  fs.rmSync(options.out, { recursive: true, force: true });
  fs.renameSync(staging, options.out);
}

main().catch((error) => {
  console.error(`build_site.js: ${error.message}`);
  process.exit(1);
});
