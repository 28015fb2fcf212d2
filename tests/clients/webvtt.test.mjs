// Our WebVTT files in real clients: the W3C validator's parser (npm webvtt-parser) finds no
// error in them, and Chromium's own parser, through a <track> element, reads exactly the cues,
// texts and voices we wrote.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';
import webvtt from 'webvtt-parser';

import * as jobs from './jobs.mjs';
import { openBrowser, openPage, startFileServer } from './offlineBrowser.mjs';

// Each case: how its WebVTT file is made, the SRT file it must agree with (its text lines joined
// with `joiner`), and the voice names a viewer is shown, in cue order.
function makeCases(dir) {
  const out = path.join(dir, 'out');
  const cases = [];

  const example = jobs.convert(jobs.exampleJob(dir), out, 'interview');
  cases.push({
    name: 'example job',
    vtt: example.vtt,
    srt: example.srt,
    joiner: '\n',
    voices: ['Interviewer', 'Guest', 'Interviewer', 'Guest'],
  });

  const markupLabels = ['[Speaker: Guest]', '[Speaker: Host & <Co> 1>0]'];
  const markup = jobs.madeJob(
    dir,
    'markup',
    [
      markupLabels[0],
      'Tom & Jerry <3 a<b b>a &amp; x&y.',
      markupLabels[1],
      '<i>no</i> & <c.x>yes!',
    ],
    ['Tom', '&', 'Jerry', '<3', 'a<b', 'b>a', '&amp;', 'x&y.', '<i>no<', 'i>', '&', '<c.x>yes!'],
  );
  const markupOut = jobs.convert(markup, out, 'markup', ['--speaker-id', '[Speaker:']);
  cases.push({
    name: 'transcript full of markup',
    vtt: markupOut.vtt,
    srt: markupOut.srt,
    joiner: '\n',
    voices: markupLabels,
  });

  const starred = jobs.madeJob(
    dir,
    'starred',
    [
      '[Speaker: SP_1 - Host]',
      'Hello there. *uh. Fine, thanks.',
      '[Speaker: SP_2 - Guest]',
      '*er! Right.',
    ],
    ['Hello', 'there.', '*uh.', 'Fine,', 'thanks.', '*er!', 'Right.'],
  );
  const starredOut = jobs.convert(starred, out, 'starred');
  cases.push({
    name: 'cues left empty by starred words',
    vtt: starredOut.vtt,
    srt: starredOut.srt,
    joiner: '\n',
    voices: ['Host', 'Guest'],
  });

  // Long enough to be cut into several cues of two lines each.
  const longWords = Array.from({ length: 60 }, (_, i) => `word${i}`);
  longWords.push('end.');
  const long = jobs.madeJob(
    dir,
    'long',
    ['[Speaker: SP_3 - Narrator]', longWords.join(' ')],
    longWords,
  );
  const longOut = jobs.convert(long, out, 'long');
  const longCues = jobs.readOurVtt(longOut.vtt).length;
  cases.push({
    name: 'one long sentence',
    vtt: longOut.vtt,
    srt: longOut.srt,
    joiner: '\n',
    voices: Array(longCues).fill('Narrator'),
  });

  for (const c of [cases[0], cases[1]]) {
    const vtt = path.join(out, `${path.basename(c.srt, '.srt')}-srt2vtt.vtt`);
    jobs.runCli(['srt2vtt', c.srt, vtt]);
    cases.push({ name: `srt2vtt of the ${c.name}`, vtt, srt: c.srt, joiner: ' ', voices: [] });
  }
  return cases;
}

// What Chromium's parser makes of a WebVTT file: the raw cues and what a viewer sees of them.
async function chromiumCues(page, src) {
  return page.evaluate(async (trackSrc) => {
    const video = document.createElement('video');
    const track = document.createElement('track');
    track.kind = 'subtitles';
    track.default = true;
    track.src = trackSrc;
    video.appendChild(track);
    document.body.appendChild(video);
    track.track.mode = 'hidden';
    if (track.readyState !== HTMLTrackElement.LOADED)
      await new Promise((ok, fail) => {
        track.addEventListener('load', ok, { once: true });
        track.addEventListener(
          'error',
          () => fail(new Error(`the track ${trackSrc} did not load`)),
          { once: true },
        );
      });
    const cues = [...track.track.cues].map((cue) => {
      const shown = cue.getCueAsHTML();
      return {
        startTime: cue.startTime,
        endTime: cue.endTime,
        text: cue.text,
        shown: shown.textContent,
        voices: [...shown.querySelectorAll('[title]')].map((e) => e.title),
        elements: [...shown.querySelectorAll('*')].map((e) => e.localName),
      };
    });
    video.remove();
    return cues;
  }, src);
}

describe('WebVTT files we write', () => {
  let dir, server, browser, page, seen;
  const cases = [];

  before(async () => {
    dir = jobs.tempDir('webvtt');
    cases.push(...makeCases(dir));
    server = await startFileServer(path.join(dir, 'out'));
    fs.writeFileSync(
      path.join(dir, 'out', 'tracks.html'),
      '<!doctype html><title>tracks</title><body></body>\n',
    );
    browser = await openBrowser();
    ({ page, seen } = await openPage(browser, `${server.origin}/tracks.html`));
  });

  after(async () => {
    await browser?.close();
    await server?.close();
    jobs.removeDir(dir);
  });

  test('the W3C parser finds no error in any of them', () => {
    for (const c of cases) {
      const result = new webvtt.WebVTTParser().parse(fs.readFileSync(c.vtt, 'utf8'));
      assert.deepEqual(result.errors, [], c.name);
      assert.equal(result.cues.length, jobs.readOurVtt(c.vtt).length, `${c.name}: cues`);
    }
  });

  test('Chromium reads the cues we wrote, and shows their words and voices', async () => {
    for (const c of cases) {
      const written = jobs.readOurVtt(c.vtt);
      const srt = jobs.readOurSrt(c.srt);
      const read = await chromiumCues(page, encodeURIComponent(path.basename(c.vtt)));
      assert.equal(read.length, written.length, `${c.name}: cues`);
      assert.equal(srt.length, written.length, `${c.name}: as many cues as in the SRT file`);
      read.forEach((cue, i) => {
        const where = `${c.name}, cue ${i + 1}`;
        assert.ok(
          Math.abs(cue.startTime - written[i].startMs / 1000) < 1e-6,
          `${where}: start ${cue.startTime}`,
        );
        assert.ok(
          Math.abs(cue.endTime - written[i].endMs / 1000) < 1e-6,
          `${where}: end ${cue.endTime}`,
        );
        assert.equal(cue.text, written[i].text, `${where}: text`);
        assert.deepEqual(
          [written[i].startMs, written[i].endMs],
          [srt[i].startMs, srt[i].endMs],
          `${where}: times as in the SRT file`,
        );
        assert.equal(
          cue.shown.trim(),
          srt[i].text.split('\n').join(c.joiner).trim(),
          `${where}: shown text`,
        );
        assert.ok(
          cue.elements.every((e) => e === 'span'),
          `${where}: no markup but the voice span: ${cue.elements}`,
        );
      });
      assert.deepEqual(
        read.flatMap((cue) => cue.voices),
        c.voices,
        `${c.name}: voices`,
      );
    }
    assert.deepEqual(seen.pageErrors, []);
    assert.deepEqual(seen.consoleErrors, []);
    assert.deepEqual(browser.blocked, []);
  });
});
