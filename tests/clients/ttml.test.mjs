// Our IMSC 1.1 and EBU-TT-D documents in real clients: Debian's ttconv reads both and writes
// back an SRT file with the cues of our own SRT file; the imsc renderer (npm imsc) parses the
// IMSC document without a complaint and, in Chromium, shows each cue's lines at its midpoint.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import { createRequire } from 'node:module';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';

import * as jobs from './jobs.mjs';
import { openBrowser, openPage, startFileServer } from './offlineBrowser.mjs';

const require = createRequire(import.meta.url);
const imscDir = path.dirname(require.resolve('imsc/package.json'));
// The package's parser alone: its HTML renderer needs a browser's globals even to load.
const imscDoc = require('imsc/src/main/js/doc');

// A job of about `words` words: sentences of three to fourteen words, two speakers taking
// turns, some words with markup characters; at 0.4 s a word it runs past the first hour.
function generatedJob(dir, name, words) {
  const lines = [];
  const scraped = [];
  let n = 0;
  for (let s = 0; n < words; s++) {
    if (s % 7 === 0) lines.push(s % 14 === 0 ? '[Speaker: SP_1 - Host]' : '[Speaker: SP_2 - Guest]');
    const sentence = [];
    const length = 3 + ((s * 5) % 12);
    for (let w = 0; w < length; w++, n++) {
      // A sentence ends at a plain word: scraping cuts "?" off a closing quotation mark.
      if (w === length - 1) sentence.push(`word${n}${s % 3 === 2 ? '?' : '.'}`);
      else sentence.push(n % 97 === 13 ? `R&D<${n}>` : n % 89 === 7 ? `"q${n}"` : `word${n}`);
    }
    lines.push(sentence.join(' '));
    scraped.push(...sentence);
  }
  return jobs.madeJob(dir, name, lines, scraped);
}

// Converts a job with both documents; an SRT file's documents come from srt2ttml.
function convertWithDocuments(job, out, name) {
  const written = jobs.convert(job, out, name, ['--ttml', '--ebu-tt-d']);
  return {
    srt: written.srt,
    ttml: path.join(out, `${name}.ttml`),
    ebuttd: path.join(out, `${name}.ebuttd.xml`),
  };
}

function srt2ttml(srt, out, name) {
  const docs = {
    srt,
    ttml: path.join(out, `${name}.ttml`),
    ebuttd: path.join(out, `${name}.ebuttd.xml`),
    joiner: ' ',
  };
  jobs.runCli(['srt2ttml', srt, docs.ttml]);
  jobs.runCli(['srt2ttml', srt, docs.ebuttd]);
  return docs;
}

// Our SRT file's cues as a TTML reader must see them: the lines trimmed, empty lines and cues
// that show nothing (no text, or no time on screen) left out. Reading an SRT file joins each
// cue's lines with a space (`joiner`), as srt2vtt does.
function shownCues(srt, joiner = '\n') {
  return jobs
    .readOurSrt(srt)
    .map((c) => ({
      startMs: c.startMs,
      endMs: c.endMs,
      text: c.text
        .split('\n')
        .map((l) => l.trim())
        .filter((l) => l !== '')
        .join(joiner),
    }))
    .filter((c) => c.text !== '' && c.endMs > c.startMs);
}

// An SRT file as another program writes it: blocks of a counter, a time line and text lines.
function readSrt(file) {
  const blocks = fs
    .readFileSync(file, 'utf8')
    .replace(/^\uFEFF/, '')
    .split(/\r?\n\r?\n/)
    .map((b) => b.split(/\r?\n/))
    .filter((b) => b.some((l) => l.includes('-->')));
  return blocks.map((b) => {
    const at = b.findIndex((l) => l.includes('-->'));
    const m = /(\d+):(\d\d):(\d\d)[,.](\d{3}) --> (\d+):(\d\d):(\d\d)[,.](\d{3})/.exec(b[at]);
    const ms = (h, mi, s, z) => ((Number(h) * 60 + Number(mi)) * 60 + Number(s)) * 1000 + Number(z);
    return {
      startMs: ms(m[1], m[2], m[3], m[4]),
      endMs: ms(m[5], m[6], m[7], m[8]),
      text: b
        .slice(at + 1)
        .filter((l) => l !== '')
        .join('\n'),
    };
  });
}

function ttconvToSrt(input, output) {
  const r = spawnSync('ttconv', ['convert', '-i', input, '-o', output, '--itype', 'TTML', '--otype', 'SRT'], {
    encoding: 'utf8',
    maxBuffer: 64 << 20,
  });
  if (r.error) throw r.error;
  assert.equal(r.status, 0, `ttconv ${input}: ${r.stderr}`);
  return r;
}

describe('TTML documents we write', () => {
  let dir, out;
  const cases = [];

  before(() => {
    dir = jobs.tempDir('ttml');
    out = path.join(dir, 'out');
    const example = convertWithDocuments(jobs.exampleJob(dir), out, 'interview');
    cases.push({ name: 'example job', ...example });
    const markup = jobs.madeJob(
      dir,
      'markup',
      ['[Speaker: Host & <Co> 1>0]', 'Tom & Jerry <3 a<b b>a &amp; x&y.', '<i>no</i> & ]]> "q" fine!'],
      ['Tom', '&', 'Jerry', '<3', 'a<b', 'b>a', '&amp;', 'x&y.', '<i>no<', 'i>', '&', ']]>', '"q"', 'fine!'],
    );
    cases.push({ name: 'transcript full of markup', ...convertWithDocuments(markup, out, 'markup') });
    const long = convertWithDocuments(generatedJob(dir, 'long', 10000), out, 'long');
    cases.push({ name: '10,000-word job', ...long });
    const longCues = shownCues(long.srt);
    assert.ok(longCues.some((c) => c.text.includes('\n')), 'cues of two lines');
    assert.ok(longCues.at(-1).startMs > 3600000, 'cues past the first hour');
    // Its cues of two lines come back with their lines joined.
    cases.push({ name: 'srt2ttml of the 10,000-word job', ...srt2ttml(long.srt, out, 'long-srt2ttml') });
  });

  after(() => jobs.removeDir(dir));

  test('ttconv reads both documents back into the cues of our SRT file', () => {
    for (const c of cases) {
      const expected = shownCues(c.srt, c.joiner);
      assert.ok(expected.length > 0, `${c.name}: cues`);
      for (const doc of [c.ttml, c.ebuttd]) {
        const back = path.join(out, `${path.basename(doc)}.back.srt`);
        ttconvToSrt(doc, back);
        const read = readSrt(back);
        assert.equal(read.length, expected.length, `${doc}: cues`);
        read.forEach((cue, i) => {
          const where = `${path.basename(doc)}, cue ${i + 1}`;
          assert.deepEqual([cue.startMs, cue.endMs], [expected[i].startMs, expected[i].endMs], `${where}: times`);
          assert.equal(cue.text, expected[i].text, `${where}: text`);
        });
      }
    }
  });

  test('the imsc renderer parses every IMSC document without a complaint', () => {
    for (const c of cases) {
      const complaints = [];
      const report = (kind) => (msg) => complaints.push(`${kind}: ${msg}`);
      const doc = imscDoc.fromXML(fs.readFileSync(c.ttml, 'utf8'), {
        info: () => {},
        warn: report('warning'),
        error: report('error'),
        fatal: report('fatal'),
      });
      assert.ok(doc, `${c.name}: a document`);
      assert.deepEqual(complaints, [], c.name);
      // Every start and end of a shown cue is a moment the document changes.
      const events = new Set(doc.getMediaTimeEvents().map((t) => Math.round(t * 1000)));
      for (const cue of shownCues(c.srt, c.joiner)) {
        assert.ok(events.has(cue.startMs), `${c.name}: a change at ${cue.startMs} ms`);
        assert.ok(events.has(cue.endMs), `${c.name}: a change at ${cue.endMs} ms`);
      }
    }
  });

  describe('in Chromium', () => {
    let server, browser, page, seen;

    before(async () => {
      fs.copyFileSync(path.join(imscDir, 'dist', 'imsc.all.min.js'), path.join(out, 'imsc.js'));
      fs.writeFileSync(
        path.join(out, 'imsc.html'),
        '<!doctype html><title>imsc</title><script src="imsc.js"></script>' +
          '<body><div id="screen" style="position:relative;width:1280px;height:720px"></div></body>\n',
      );
      server = await startFileServer(out);
      browser = await openBrowser();
      ({ page, seen } = await openPage(browser, `${server.origin}/imsc.html`));
    });

    after(async () => {
      await browser?.close();
      await server?.close();
    });

    test('the imsc renderer shows the lines of each cue at its midpoint', async () => {
      for (const c of cases) {
        const expected = shownCues(c.srt, c.joiner);
        const moments = expected.map((cue) => (cue.startMs + cue.endMs) / 2000);
        const shown = await page.evaluate(
          async ({ src, moments }) => {
            const text = await (await fetch(src)).text();
            const complaints = [];
            const handler = {
              info: () => {},
              warn: (m) => complaints.push(`warning: ${m}`),
              error: (m) => complaints.push(`error: ${m}`),
              fatal: (m) => complaints.push(`fatal: ${m}`),
            };
            const doc = imsc.fromXML(text, handler);
            const screen = document.getElementById('screen');
            const lines = [];
            for (const t of moments) {
              screen.replaceChildren();
              imsc.renderHTML(imsc.generateISD(doc, t, handler), screen, null, 720, 1280, false, handler);
              // Each <br> of the document ends a line on screen.
              lines.push(screen.innerText.split('\n').map((l) => l.trim()).filter((l) => l !== '').join('\n'));
            }
            return { lines, complaints };
          },
          { src: encodeURIComponent(path.basename(c.ttml)), moments },
        );
        assert.deepEqual(shown.complaints, [], c.name);
        shown.lines.forEach((line, i) => assert.equal(line, expected[i].text, `${c.name}, cue ${i + 1}`));
      }
      assert.deepEqual(seen.pageErrors, []);
      assert.deepEqual(seen.consoleErrors, []);
      assert.deepEqual(browser.blocked, []);
    });
  });
});
