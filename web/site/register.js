// The site's page registers the service worker, which keeps the page and its icons for use
// offline and brings new builds. Only the site's index.html carries this script: the single file
// mosfet.html registers no worker, as from the disk it cannot and in an iframe it must not.
//
// The worker's file is named by its SHA-256 (sw-HASH.js); sw.js is the one line that names the
// build's worker. The page reads sw.js itself and registers the worker it names only when that
// line and the worker's file are whole, so that a damaged copy on the server (empty, cut short,
// a byte changed) is never taken as the app's worker: the browser installs whatever script it is
// given that runs, and a worker script with nothing in it runs. Registered by its own name, the
// worker is the only file that the browser fetches by itself to look for an update, and a
// damaged copy of it fails to install (service_worker.js).
(() => {
  // Browsers offer service workers only to secure pages: https, or a server on this machine.
  if (!('serviceWorker' in navigator)) {
    return;
  }
  const Pointer = /^importScripts\('(sw-([0-9a-f]{64})\.js)'\);\n$/;

  async function fetched(name) {
    const response = await fetch(name, { cache: 'no-store' });
    if (!response.ok) {
      throw new Error(`${name}: ${response.status} ${response.statusText}`);
    }
    return response;
  }

  // The build on the server, when it differs from the app's and its worker's file is whole;
  // otherwise the app keeps what it has and looks again at its next start.
  async function findBuild() {
    if (!navigator.onLine) {
      return;
    }
    const pointer = Pointer.exec(await (await fetched('sw.js')).text());
    if (!pointer) {
      return;
    }
    const [, name, sha256] = pointer;
    const registration = await navigator.serviceWorker.getRegistration();
    const newest = registration && (registration.installing || registration.waiting || registration.active);
    if (newest && newest.scriptURL === new URL(name, location.href).href) {
      return;
    }
    const digest = await crypto.subtle.digest('SHA-256', await (await fetched(name)).arrayBuffer());
    if (Array.from(new Uint8Array(digest), (byte) => byte.toString(16).padStart(2, '0')).join('') !== sha256) {
      return;
    }
    try {
      await navigator.serviceWorker.register(name);
    } catch (error) {
      console.warn(`This page cannot be kept for use offline: ${error.message}`);
    }
  }

  addEventListener('load', () => {
    findBuild().catch(() => {});
    // An installed app may stay open for days: whenever it comes back to the screen, a new
    // build on the server is fetched in the background, for the app's next start.
    document.addEventListener('visibilitychange', () => {
      if (document.visibilityState === 'visible') {
        findBuild().catch(() => {});
      }
    });
  });
})();
