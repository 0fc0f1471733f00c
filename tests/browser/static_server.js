'use strict';
// A static web server on 127.0.0.1 at a port that the system chooses, as a course site would
// serve the web app: files from a folder, a folder's index.html for its address, the usual
// content types, and 404 for anything else. Routes map an address's first part to a folder or
// file, and can be changed while it runs, as a teacher copies a new build onto the server.
// `damaged` hands out chosen files damaged, as a copy onto a full disk or a faulty line leaves
// them.
const fs = require('node:fs');
const http = require('node:http');
const path = require('node:path');

const ContentTypes = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.webmanifest': 'application/manifest+json',
  '.png': 'image/png',
};

// `routes`: { '/site/': folder, '/mosfet.html': file, ... }. Resolves to { origin, routes,
// damaged, requests, close() }; `damaged` maps a path to a function from the file's bytes to the
// bytes served; `requests` lists every path asked for.
async function startServer(routes) {
  const served = { routes: { ...routes }, damaged: {}, requests: [] };
  const server = http.createServer((request, response) => {
    const address = decodeURIComponent(new URL(request.url, 'http://127.0.0.1').pathname);
    served.requests.push(address);
    const prefix = Object.keys(served.routes).find((p) => address === p || (p.endsWith('/') && address.startsWith(p)));
    let file = null;
    if (prefix !== undefined) {
      const target = served.routes[prefix];
      file = prefix.endsWith('/') ? path.join(target, address.slice(prefix.length) || 'index.html') : target;
      // Nothing outside the route's folder, whatever the address says.
      if (prefix.endsWith('/') && !file.startsWith(target + path.sep)) {
        file = null;
      }
    }
    if (request.method !== 'GET' || !file || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      response.writeHead(404, { 'Content-Type': 'text/plain' }).end('Not found');
      return;
    }
    response.writeHead(200, { 'Content-Type': ContentTypes[path.extname(file)] || 'application/octet-stream' });
    const content = fs.readFileSync(file);
    response.end(served.damaged[address] ? served.damaged[address](content) : content);
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  served.origin = `http://127.0.0.1:${server.address().port}`;
  served.close = () => {
    server.closeAllConnections();
    return new Promise((resolve) => server.close(resolve));
  };
  return served;
}

module.exports = { startServer };
