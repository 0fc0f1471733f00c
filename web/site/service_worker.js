// The web app's service worker. build_site.js puts `Build` in front of this file, after the
// 'use strict' that this file runs under: the build's version and its files with their SHA-256
// hashes.
//
// It keeps the build's files in a cache named after the build and serves the page and its icons
// from there first, so that the app starts at once and with no network at all. A new build on
// the server comes as a new sw.js: the browser fetches it when the app is opened, and the page
// asks again whenever it comes back to the screen; the new worker fetches the new files, takes
// over at once and deletes the old cache, and the next load of the page is the new build.
// Requests for other origins and for other files are left to the browser.

const Scope = self.registration.scope;
// Other copies of the app, at other places on the same server, keep caches of their own.
const CachePrefix = `mosfet-display ${Scope} `;
const CacheName = CachePrefix + Build.version;
const Page = new URL('index.html', Scope).href;

function hex(digest) {
  return Array.from(new Uint8Array(digest), (byte) => byte.toString(16).padStart(2, '0')).join('');
}

// A file as this build has it, straight from the server: a file of another build (a copy onto
// the server still going on) or a network's login page in its place fails the install, and the
// app keeps the build it has.
async function fetchFile(file) {
  const response = await fetch(new Request(file.name, { cache: 'no-store' }));
  if (!response.ok) {
    throw new Error(`${file.name}: ${response.status} ${response.statusText}`);
  }
  const digest = hex(await crypto.subtle.digest('SHA-256', await response.clone().arrayBuffer()));
  if (digest !== file.sha256) {
    throw new Error(`${file.name} on the server is not the one of build ${Build.version}`);
  }
  return response;
}

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const responses = await Promise.all(Build.files.map(fetchFile));
    const cache = await caches.open(CacheName);
    await Promise.all(Build.files.map((file, i) => cache.put(file.name, responses[i])));
    await self.skipWaiting();
  })());
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    const names = await caches.keys();
    await Promise.all(names.filter((name) => name.startsWith(CachePrefix) && name !== CacheName)
      .map((name) => caches.delete(name)));
    await self.clients.claim();
  })());
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  const url = new URL(request.url);
  if (request.method !== 'GET' || url.origin !== self.location.origin) {
    return;
  }
  // The app's own address is its folder; a page's query (a course site's tracking, say) and
  // fragment (the setting) change nothing of the file.
  const navigation = request.mode === 'navigate';
  const key = navigation && url.origin + url.pathname === Scope ? Page : request;
  event.respondWith((async () => {
    const cache = await caches.open(CacheName);
    return (await cache.match(key, { ignoreSearch: navigation })) || fetch(request);
  })());
});
