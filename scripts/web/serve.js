// Serves a folder to the browser on 127.0.0.1 alone, as any static web server would serve the
// site: each file with its type (the browser compiles a WebAssembly module only when it comes as
// application/wasm), compressed with gzip when the browser takes it, and never cached without
// asking (each file has an entity tag to ask with), so that the service worker, not the browser's
// own cache, is what keeps a page offline.
//   node serve.js FOLDER [PORT]   serves until stopped, and prints the address
'use strict';

const crypto = require('crypto');
const fs = require('fs');
const http = require('http');
const path = require('path');
const zlib = require('zlib');

const types = {
    '.html': 'text/html; charset=utf-8',
    '.js': 'text/javascript; charset=utf-8',
    '.wasm': 'application/wasm',
    '.webmanifest': 'application/manifest+json',
    '.json': 'application/json',
    '.png': 'image/png',
    '.svg': 'image/svg+xml',
    '.txt': 'text/plain; charset=utf-8',
};

// Pages that are not files, such as a test's own page: path -> text.
function serve(folder, { port = 0, pages = {} } = {}) {
    const root = path.resolve(folder);
    const compressed = new Map();
    const server = http.createServer((request, response) => {
        const url = new URL(request.url, 'http://127.0.0.1');
        let name = decodeURIComponent(url.pathname);
        if (name.endsWith('/')) {
            name += 'index.html';
        }
        let body = pages[name];
        let type = types[path.extname(name)] || 'application/octet-stream';
        if (body === undefined) {
            const file = path.join(root, path.normalize(name));
            if (!file.startsWith(root + path.sep) || !fs.existsSync(file) ||
                !fs.statSync(file).isFile()) {
                response.writeHead(404, { 'Content-Type': 'text/plain' });
                response.end('Not found');
                return;
            }
            body = fs.readFileSync(file);
        }
        const tag = `"${crypto.createHash('sha256').update(body).digest('hex').slice(0, 32)}"`;
        const headers = { 'Content-Type': type, 'Cache-Control': 'no-cache', 'ETag': tag };
        if (request.headers['if-none-match'] === tag) {
            response.writeHead(304, headers);
            response.end();
            return;
        }
        if (/\bgzip\b/.test(request.headers['accept-encoding'] || '')) {
            const key = name + ':' + body.length;
            if (!compressed.has(key)) {
                compressed.set(key, zlib.gzipSync(body, { level: 9 }));
            }
            body = compressed.get(key);
            headers['Content-Encoding'] = 'gzip';
        }
        headers['Content-Length'] = Buffer.byteLength(body);
        server.bodyBytesSent += request.method === 'HEAD' ? 0 : Buffer.byteLength(body);
        response.writeHead(200, headers);
        response.end(request.method === 'HEAD' ? undefined : body);
    });
    // What it has sent of the files' contents, as they went: for the transfer a visit takes.
    server.bodyBytesSent = 0;
    return new Promise((resolve, reject) => {
        server.once('error', reject);
        server.listen(port, '127.0.0.1', () => {
            server.address_ = `http://127.0.0.1:${server.address().port}/`;
            resolve(server);
        });
    });
}

module.exports = { serve };

if (require.main === module) {
    const [folder, port] = process.argv.slice(2);
    if (!folder) {
        console.error('Usage: serve.js FOLDER [PORT]');
        process.exit(2);
    }
    serve(folder, { port: Number(port || 0) }).then((server) => {
        console.log(`Serving ${folder} at ${server.address_} (Ctrl+C stops it)`);
    }, (error) => {
        console.error(`serve.js: ${error.message}`);
        process.exit(1);
    });
}
