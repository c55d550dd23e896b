// A plain static web server on 127.0.0.1 for the browser tests and the
// benchmark: files of one folder, with their types, nothing else. It counts
// what it sends, and can send with gzip as a web server would.
'use strict';
const fs = require('node:fs');
const http = require('node:http');
const path = require('node:path');
const zlib = require('node:zlib');

const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.png': 'image/png', '.txt': 'text/plain; charset=utf-8', '.ico': 'image/x-icon',
  '.webmanifest': 'application/manifest+json',
};

// Serves folder on port (0: a free one); resolves to { url, stats, close };
// stats counts the requests and the bytes of the bodies sent. With gzip, bodies go compressed to a client
// that accepts it.
function serve(folder, { gzip = false, port = 0 } = {}) {
  const root = path.resolve(folder);
  const packed = new Map();
  const stats = { bytes: 0, requests: 0 };
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, 'http://x').pathname);
    const file = path.join(root, name.endsWith('/') ? name + 'index.html' : name);
    if (!file.startsWith(root + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      response.writeHead(404, { 'Content-Type': 'text/plain' });
      response.end('not found');
      return;
    }
    const modified = fs.statSync(file).mtime.toUTCString();
    const headers = { 'Content-Type': types[path.extname(file)] || 'application/octet-stream',
                      'Last-Modified': modified, 'Cache-Control': 'no-cache' };
    if (request.headers['if-modified-since'] === modified) {
      stats.requests++;
      response.writeHead(304, headers);
      response.end();
      return;
    }
    let body = fs.readFileSync(file);
    if (gzip && /\bgzip\b/.test(request.headers['accept-encoding'] || '')) {
      if (!packed.has(file))
        packed.set(file, zlib.gzipSync(body, { level: 9 }));
      body = packed.get(file);
      headers['Content-Encoding'] = 'gzip';
    }
    headers['Content-Length'] = body.length;
    stats.bytes += body.length;
    stats.requests++;
    response.writeHead(200, headers);
    response.end(body);
  });
  return new Promise((resolve) => {
    server.listen(port, '127.0.0.1', () => {
      resolve({
        url: `http://127.0.0.1:${server.address().port}/`,
        stats,
        close: () => new Promise((done) => { server.closeAllConnections(); server.close(done); }),
      });
    });
  });
}

module.exports = { serve };

// By hand: node server.js FOLDER [PORT] serves FOLDER (with gzip) until stopped.
if (require.main === module) {
  serve(process.argv[2] || '.', { gzip: true, port: Number(process.argv[3] || 8000) }).then(({ url }) => {
    console.log(`Serving ${path.resolve(process.argv[2] || '.')} at ${url} (Ctrl+C stops)`);
  });
}
