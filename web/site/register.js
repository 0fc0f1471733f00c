// The site's page registers the service worker (sw.js), which keeps the page and its icons for
// use offline and brings new builds. Only the site's index.html carries this script: the single
// file mosfet.html registers no worker, as from the disk it cannot and in an iframe it must not.
(() => {
  // Browsers offer service workers only to secure pages: https, or a server on this machine.
  if (!('serviceWorker' in navigator)) {
    return;
  }
  addEventListener('load', () => {
    navigator.serviceWorker.register('sw.js').then((registration) => {
      // An installed app may stay open for days: whenever it comes back to the screen, a new
      // build on the server is fetched in the background, for the app's next start.
      document.addEventListener('visibilitychange', () => {
        if (document.visibilityState === 'visible') {
          registration.update().catch(() => {});
        }
      });
    }, (error) => {
      console.warn(`This page cannot be kept for use offline: ${error.message}`);
    });
  });
})();
