// The web app's service worker. build_site.js puts `Build` in front of this file, after the
// 'use strict' that this file runs under: the build's version and its files with their SHA-256
// hashes. The file is named by its own SHA-256 (sw-HASH.js), and sw.js holds only the line that
// names it.
//
// It keeps the build's files in a cache named after the build and serves the page and its icons
// from there first, so that the app starts at once and with no network at all. A new build on
// the server comes as a new sw.js: the page reads it when the app is opened and whenever it comes
// back to the screen, and registers the worker it names once that file is whole (register.js);
// the new worker checks itself and fetches the new files, takes over at once and deletes the old
// cache, and the next load of the page is the new build. Requests for other origins and for
// other files are left to the browser.

// Installing comes first in the file and checks the whole file against its name before anything
// else, so that a copy of it cut short on the server never gets as far as claiming the app or
// deleting a cache: without its last statements it fails here.
self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    await checkOwnScript();
    const responses = await Promise.all(Build.files.map(fetchFile));
    const cache = await caches.open(CacheName);
    await Promise.all(Build.files.map((file, i) => cache.put(file.name, responses[i])));
    await self.skipWaiting();
  })());
});

const Scope = self.registration.scope;
// Other copies of the app, at other places on the same server, keep caches of their own.
const CachePrefix = `mosfet-display ${Scope} `;
const CacheName = CachePrefix + Build.version;
const Page = new URL('index.html', Scope).href;
const Files = new Set(Build.files.map((file) => new URL(file.name, Scope).href));
// This file's name, and the whole text of sw.js, which names it.
const OwnName = /^sw-([0-9a-f]{64})\.js$/;
const Pointer = /^importScripts\('(sw-[0-9a-f]{64}\.js)'\);\n$/;

function hex(digest) {
  return Array.from(new Uint8Array(digest), (byte) => byte.toString(16).padStart(2, '0')).join('');
}

async function fetchFresh(name) {
  const response = await fetch(new Request(name, { cache: 'no-store' }));
  if (!response.ok) {
    throw new Error(`${name}: ${response.status} ${response.statusText}`);
  }
  return response;
}

// This worker's file as the server has it, against the hash in its name. Registered by its own
// name, it is that file; loaded through sw.js (the registration of an earlier build), it is the
// file that sw.js names.
async function checkOwnScript() {
  let name = new URL(self.location.href).pathname.split('/').pop();
  if (!OwnName.test(name)) {
    const pointer = Pointer.exec(await (await fetchFresh(name)).text());
    if (!pointer) {
      throw new Error(`${name} on the server is not whole`);
    }
    name = pointer[1];
  }
  const digest = hex(await crypto.subtle.digest('SHA-256', await (await fetchFresh(name)).arrayBuffer()));
  if (digest !== OwnName.exec(name)[1]) {
    throw new Error(`${name} on the server is not whole`);
  }
}

// A file as this build has it, straight from the server: a file of another build (a copy onto
// the server still going on) or a network's login page in its place fails the install, and the
// app keeps the build it has.
async function fetchFile(file) {
  const response = await fetchFresh(file.name);
  const digest = hex(await crypto.subtle.digest('SHA-256', await response.clone().arrayBuffer()));
  if (digest !== file.sha256) {
    throw new Error(`${file.name} on the server is not the one of build ${Build.version}`);
  }
  return response;
}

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
  const path = url.origin + url.pathname;
  const key = navigation && path === Scope ? Page : navigation ? path : url.href;
  if (!Files.has(key)) {
    return;
  }
  event.respondWith((async () => {
    const cache = await caches.open(CacheName);
    return (await cache.match(key)) || fetch(request);
  })());
});
