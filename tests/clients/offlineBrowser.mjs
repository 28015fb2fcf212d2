// Debian's Chromium driven by playwright-core, kept off the network: a static file server on
// 127.0.0.1 serves the pages and media, the page's jQuery request is answered from the npm
// package jquery 1.11.2, and every other request is aborted and remembered.
import fs from 'node:fs';
import http from 'node:http';
import { createRequire } from 'node:module';
import os from 'node:os';
import path from 'node:path';
import { chromium } from 'playwright-core';

export const jqueryUrl = 'https://ajax.googleapis.com/ajax/libs/jquery/1.11.2/jquery.min.js';

const jqueryDir = path.dirname(createRequire(import.meta.url).resolve('jquery/package.json'));

// A build of jQuery 1.11.2 as the npm package ships it, e.g. 'dist/jquery.min.js'.
export function jqueryBuild(relative) {
  return fs.readFileSync(path.join(jqueryDir, relative));
}

const contentTypes = {
  '.html': 'text/html; charset=utf-8',
  '.vtt': 'text/vtt; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.ttml': 'application/ttml+xml; charset=utf-8',
  '.wav': 'audio/wav',
  '.mp4': 'video/mp4',
};

// Serves the files under root on 127.0.0.1 at a free port until close().
export async function startFileServer(root) {
  const server = http.createServer((req, res) => {
    const url = new URL(req.url, 'http://127.0.0.1');
    const file = path.join(root, decodeURIComponent(url.pathname));
    if (url.pathname === '/favicon.ico') {
      res.writeHead(204).end();
      return;
    }
    if (!file.startsWith(root + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      res.writeHead(404).end();
      return;
    }
    const type = contentTypes[path.extname(file)] ?? 'application/octet-stream';
    res.writeHead(200, { 'Content-Type': type, 'Cache-Control': 'no-store' });
    res.end(fs.readFileSync(file));
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return {
    origin: `http://127.0.0.1:${server.address().port}`,
    close: () =>
      new Promise((resolve) => {
        server.closeAllConnections();
        server.close(resolve);
      }),
  };
}

const chromiumArgs = [
  '--headless',
  '--no-sandbox',
  '--disable-gpu',
  '--disable-quic',
  '--no-first-run',
  '--disable-background-networking',
  '--disable-component-update',
  '--disable-sync',
];

// Starts Chromium with a fresh profile. `jquery` is the body the jQuery request gets (a Buffer,
// or null to abort it too); `blocked` lists every request that was aborted.
export async function openBrowser() {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'quill-chromium-'));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: '/usr/bin/chromium',
    headless: true,
    args: chromiumArgs,
  });
  const browser = { context, jquery: null, blocked: [] };
  await context.route('**/*', (route) => {
    const url = new URL(route.request().url());
    if (url.hostname === '127.0.0.1') return route.continue();
    if (url.href === jqueryUrl && browser.jquery) {
      // The script tag says crossorigin="anonymous", so the answer must allow CORS.
      return route.fulfill({
        status: 200,
        headers: { 'Content-Type': 'application/javascript', 'Access-Control-Allow-Origin': '*' },
        body: browser.jquery,
      });
    }
    browser.blocked.push(url.href);
    return route.abort('blockedbyclient');
  });
  browser.close = async () => {
    await context.close();
    fs.rmSync(profile, { recursive: true, force: true });
  };
  return browser;
}

// Opens url in a new tab and records what a person would notice going wrong there.
export async function openPage(browser, url) {
  const page = await browser.context.newPage();
  const seen = { pageErrors: [], consoleErrors: [], dialogs: [], logs: [] };
  page.on('pageerror', (e) => seen.pageErrors.push(e.message));
  page.on('console', (m) => {
    if (m.type() === 'error') seen.consoleErrors.push(m.text());
    else seen.logs.push(m.text());
  });
  page.on('dialog', (d) => {
    seen.dialogs.push(`${d.type()}: ${d.message()}`);
    d.dismiss();
  });
  await page.goto(url, { waitUntil: 'load' });
  return { page, seen };
}
