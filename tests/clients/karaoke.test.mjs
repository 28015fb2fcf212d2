// The karaoke page in Debian's Chromium: jQuery's integrity check, one clickable word per
// transcript word, clicking seeks the player, playing highlights the words near the play
// position, and a transcript full of markup shows as text and runs nothing. The page with its
// script built in does the same with every outside request blocked; both pages carry each
// word's confidence and speaker.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';

import * as jobs from './jobs.mjs';
import { jqueryBuild, openBrowser, openPage, startFileServer } from './offlineBrowser.mjs';

const highlighted = { background: 'rgb(255, 255, 0)', decoration: 'underline' };
const plain = { background: 'rgb(255, 255, 255)', decoration: 'none' };

// Nothing sounds in a test: play() only records the position it was asked to play from.
function stubPlay() {
  window.playedFrom = [];
  HTMLMediaElement.prototype.play = function () {
    window.playedFrom.push(this.currentTime);
    return Promise.resolve();
  };
}

async function wordSpans(page) {
  return page.$$eval('span.player', (spans) =>
    spans.map((s) => {
      const style = getComputedStyle(s);
      return {
        text: s.textContent,
        timestamp: s.getAttribute('timestamp'),
        background: style.backgroundColor,
        decoration: style.textDecorationLine,
      };
    }),
  );
}

// Clicking the words at these indexes moves the player to their times and plays from there.
async function checkClicks(page, seen, starts, indexes, { logsTime }) {
  // preload="none" leaves the media unloaded; Chromium keeps the position set on it as the
  // position to start from, and reports it as currentTime.
  for (const i of indexes) {
    await page.locator('span.player').nth(i).click();
    const state = await page.evaluate(() => {
      const player = document.getElementById('audioPlayer');
      return { time: player.currentTime, playedFrom: window.playedFrom.at(-1) };
    });
    assert.equal(state.time, starts[i], `word ${i}`);
    assert.equal(state.playedFrom, starts[i], `word ${i} played from its time`);
    if (logsTime) assert.equal(seen.logs.at(-1), String(starts[i]), 'the click logs the time');
  }
}

// A time update to each [time, number of words near it] highlights exactly the words within
// 0.20 s and shows the time.
async function checkHighlights(page, starts, cases) {
  for (const [t, wordsNear] of cases) {
    await page.evaluate((time) => {
      const player = document.getElementById('audioPlayer');
      player.currentTime = time;
      player.dispatchEvent(new Event('timeupdate'));
    }, t);
    const spans = await wordSpans(page);
    const near = starts.map((s) => Math.abs(s - t) < 0.2);
    assert.equal(near.filter(Boolean).length, wordsNear, `words near ${t} s in the example job`);
    spans.forEach((s, i) => {
      const want = near[i] ? highlighted : plain;
      assert.deepEqual(
        { background: s.background, decoration: s.decoration },
        want,
        `${t} s, word ${i} (${s.text} at ${s.timestamp})`,
      );
    });
    const timer = await page.textContent('#displayTimer');
    assert.equal(timer, t.toFixed(1));
  }
}

// Two neighbours at once, a single word, a pause with none, the last word.
const exampleHighlights = [
  [7.5, 2],
  [0.25, 1],
  [4.5, 0],
  [14.0, 1],
];

// What the information table shows after pointing at word i.
async function hoverInfo(page, i) {
  await page.locator('span.player').nth(i).hover();
  return page.evaluate(() => {
    const cell = (id) => document.getElementById(id);
    return {
      time: cell('timeindex').textContent,
      conf: cell('confidence').textContent,
      speaker: cell('speaker').textContent,
      elementsMade: cell('confidence').children.length + cell('speaker').children.length,
    };
  });
}

// With the recording loaded, a click on word i seeks it and the seek highlights the word.
async function checkLoadedSeek(browser, pageUrl, starts, i) {
  // A page of its own, so that no position set by the other tests is waiting to be sought.
  const { page, seen } = await openPage(browser, pageUrl);
  const playerIdle = () => !document.getElementById('audioPlayer').seeking;
  await page.evaluate(async () => {
    const player = document.getElementById('audioPlayer');
    player.preload = 'metadata';
    player.load();
    await new Promise((ok, fail) => {
      player.addEventListener('loadedmetadata', ok, { once: true });
      player.addEventListener('error', () => fail(new Error('the WAV did not load')), {
        once: true,
      });
    });
  });
  await page.waitForFunction(playerIdle);
  await page.locator('span.player').nth(i).click();
  await page.waitForFunction(playerIdle);
  const state = await page.evaluate(() => {
    const player = document.getElementById('audioPlayer');
    return { time: player.currentTime, duration: player.duration, ready: player.readyState };
  });
  assert.ok(state.ready >= 1 && state.duration > 14, `loaded: ${JSON.stringify(state)}`);
  assert.ok(Math.abs(state.time - starts[i]) < 0.001, `seeked to ${state.time}`);
  // The seek's own timeupdate event did the highlighting.
  const spans = await wordSpans(page);
  assert.deepEqual(
    { background: spans[i].background, decoration: spans[i].decoration },
    highlighted,
  );
  assertNothingWentWrong(seen, browser);
  await page.close();
}

function assertNothingWentWrong(seen, browser) {
  assert.deepEqual(seen.pageErrors, [], 'page errors');
  assert.deepEqual(seen.consoleErrors, [], 'console errors');
  assert.deepEqual(seen.dialogs, [], 'dialogs');
  assert.deepEqual(browser.blocked, [], 'requests to other hosts');
}

describe('karaoke page of the example job', () => {
  let dir, server, browser, pageUrl, words, starts, details;

  before(async () => {
    dir = jobs.tempDir('karaoke');
    const job = jobs.exampleJob(dir);
    const out = jobs.convert(job, path.join(dir, 'out'), 'interview');
    fs.copyFileSync(path.join(dir, 'interview.wav'), out.media);
    words = jobs.plainTranscriptWords(job.text);
    starts = jobs.ctmWordStarts(job.ctm);
    details = jobs.ctmWordDetails(job.ctm);
    assert.equal(words.length, starts.length, 'the example job pairs every word with a CTM word');
    server = await startFileServer(path.join(dir, 'out'));
    pageUrl = `${server.origin}/interview.html`;
    browser = await openBrowser();
    await browser.context.addInitScript(stubPlay);
  });

  after(async () => {
    await browser?.close();
    await server?.close();
    jobs.removeDir(dir);
  });

  for (const build of ['dist/cdn/jquery-1.11.2.min.js', 'dist/jquery.min.js']) {
    test(`the integrity attribute accepts jQuery's ${build}`, async () => {
      browser.jquery = jqueryBuild(build);
      browser.blocked = [];
      const { page, seen } = await openPage(browser, pageUrl);
      assert.equal(await page.evaluate(() => window.jQuery?.fn.jquery), '1.11.2');
      assertNothingWentWrong(seen, browser);
      await page.close();
    });
  }

  test('a jQuery with one byte changed is blocked', async () => {
    const tampered = Buffer.from(jqueryBuild('dist/cdn/jquery-1.11.2.min.js'));
    // A byte inside the licence comment: the script would still run if it were let through.
    assert.equal(tampered.toString('latin1', 0, 10), '/*! jQuery');
    tampered[4] = 'J'.charCodeAt(0);
    browser.jquery = tampered;
    const { page, seen } = await openPage(browser, pageUrl);
    assert.equal(await page.evaluate(() => typeof window.jQuery), 'undefined');
    assert.ok(
      seen.consoleErrors.some((e) => e.includes("'integrity'") && e.includes('blocked')),
      `an integrity error in the console: ${JSON.stringify(seen.consoleErrors)}`,
    );
    // Without jQuery the page's own script fails, as it should when its library is refused.
    assert.deepEqual(seen.pageErrors, ['$ is not defined']);
    await page.close();
  });

  describe('with jQuery loaded', () => {
    let page, seen;

    before(async () => {
      browser.jquery = jqueryBuild('dist/cdn/jquery-1.11.2.min.js');
      browser.blocked = [];
      ({ page, seen } = await openPage(browser, pageUrl));
    });

    after(async () => {
      assertNothingWentWrong(seen, browser);
      await page?.close();
    });

    test('shows one clickable word per transcript word, stamped with its CTM start', async () => {
      const spans = await wordSpans(page);
      assert.deepEqual(
        spans.map((s) => s.text),
        words,
      );
      assert.deepEqual(
        spans.map((s) => s.timestamp),
        starts.map((t) => t.toFixed(3)),
      );
    });

    test('clicking a word moves the player to its time and plays', async () => {
      await checkClicks(page, seen, starts, [5, 0, 20], { logsTime: true });
    });

    test("hovering a word shows its time stamp and the CTM's confidence", async () => {
      const info = await hoverInfo(page, 7);
      assert.deepEqual(
        { time: info.time, conf: info.conf },
        { time: starts[7].toFixed(3), conf: details[7].conf },
      );
      assert.equal(details[7].conf, '0.97', 'the example job is not all full confidence');
    });

    test('a time update highlights exactly the words within 0.20 s', async () => {
      await checkHighlights(page, starts, exampleHighlights);
    });
  });

  test('with the recording loaded, a click seeks it and highlights the word', async () => {
    browser.jquery = jqueryBuild('dist/cdn/jquery-1.11.2.min.js');
    browser.blocked = [];
    await checkLoadedSeek(browser, pageUrl, starts, 12);
  });
});

describe('karaoke page of the example job with its script built in', () => {
  let dir, server, browser, pageUrl, page, seen, words, starts, details;

  before(async () => {
    dir = jobs.tempDir('karaoke-built-in');
    const job = jobs.exampleJob(dir);
    const out = jobs.builtInPage(job, path.join(dir, 'out'), 'interview');
    fs.copyFileSync(path.join(dir, 'interview.wav'), out.media);
    words = jobs.plainTranscriptWords(job.text);
    starts = jobs.ctmWordStarts(job.ctm);
    details = jobs.ctmWordDetails(job.ctm);
    server = await startFileServer(path.join(dir, 'out'));
    pageUrl = `${server.origin}/interview.html`;
    // browser.jquery stays null: a request for jQuery would be aborted and listed.
    browser = await openBrowser();
    await browser.context.addInitScript(stubPlay);
    ({ page, seen } = await openPage(browser, pageUrl));
  });

  after(async () => {
    assertNothingWentWrong(seen, browser);
    await page?.close();
    await browser?.close();
    await server?.close();
    jobs.removeDir(dir);
  });

  test('asks for nothing outside the page and loads no library', async () => {
    const loaded = await page.evaluate(() => ({
      jquery: typeof window.jQuery,
      scripts: [...document.scripts].map((s) => s.src),
    }));
    assert.deepEqual(loaded, { jquery: 'undefined', scripts: [''] });
    assert.deepEqual(browser.blocked, []);
  });

  test('shows the words and time stamps the jQuery page shows', async () => {
    const spans = await wordSpans(page);
    assert.deepEqual(
      spans.map((s) => s.text),
      words,
    );
    assert.deepEqual(
      spans.map((s) => s.timestamp),
      starts.map((t) => t.toFixed(3)),
    );
  });

  test('clicking a word moves the player to its time and plays', async () => {
    await checkClicks(page, seen, starts, [5, 0, 20], { logsTime: false });
  });

  test("hovering a word shows its time stamp and the CTM's confidence", async () => {
    const info = await hoverInfo(page, 7);
    assert.deepEqual(
      { time: info.time, conf: info.conf },
      { time: starts[7].toFixed(3), conf: details[7].conf },
    );
  });

  test('a time update highlights exactly the words within 0.20 s', async () => {
    await checkHighlights(page, starts, exampleHighlights);
  });

  test('with the recording loaded, a click seeks it and highlights the word', async () => {
    await checkLoadedSeek(browser, pageUrl, starts, 12);
  });
});

describe('confidences and speakers of the words on both pages', () => {
  // A CTM with a confidence and a speaker of its own on every word, one word without a
  // speaker, and a speaker that is markup.
  const ctmRows = [
    ['0.000', '0.300', 'SIL', '1.00'],
    ['0.300', '0.700', 'hello', '0.97', 'Anna'],
    ['0.700', '1.100', 'there', '0.50', 'Anna'],
    ['1.100', '1.500', 'welcome', '1.00'],
    ['1.500', '1.800', 'SIL', '1.00'],
    ['1.800', '2.200', 'thanks', '0.12', 'Host & <b>Co</b>'],
    ['2.200', '2.600', 'a', '0.70', 'Bob'],
    ['2.600', '3.000', 'lot', '0.999', 'Bob'],
  ];
  const lines = [
    '[Speaker: SP_1 - Host]',
    'Hello there, welcome.',
    '[Speaker: SP_2 - Guest]',
    'Thanks a lot!',
  ];
  const kinds = [
    { name: 'jQuery page', out: 'web', make: jobs.convert, jquery: 'dist/jquery.min.js' },
    { name: 'built-in page', out: 'built-in', make: jobs.builtInPage, jquery: null },
  ];
  let dir, server, browser, details, starts;

  before(async () => {
    dir = jobs.tempDir('karaoke-details');
    const job = { ctm: path.join(dir, 'talk.ctm'), text: path.join(dir, 'talk.txt') };
    const ctm = ctmRows.map((r) => ['talk', '1', ...r].join('\t'));
    fs.writeFileSync(job.ctm, ctm.join('\n') + '\n');
    fs.writeFileSync(job.text, lines.join('\n') + '\n');
    for (const kind of kinds) kind.make(job, path.join(dir, 'out'), kind.out);
    details = jobs.ctmWordDetails(job.ctm);
    starts = jobs.ctmWordStarts(job.ctm);
    server = await startFileServer(path.join(dir, 'out'));
    browser = await openBrowser();
    await browser.context.addInitScript(stubPlay);
  });

  after(async () => {
    await browser?.close();
    await server?.close();
    jobs.removeDir(dir);
  });

  for (const kind of kinds) {
    test(`${kind.name}: each word carries its confidence, class and speaker`, async () => {
      browser.jquery = kind.jquery && jqueryBuild(kind.jquery);
      browser.blocked = [];
      const url = `${server.origin}/${kind.out}.html`;
      const { page, seen } = await openPage(browser, url);
      const spans = await page.$$eval('span.player', (all) =>
        all.map((s) => ({ conf: s.getAttribute('conf'), className: s.className })),
      );
      assert.deepEqual(
        spans,
        details.map((d) => ({ conf: d.conf, className: `player ${d.confClass}` })),
      );
      assert.deepEqual(
        details.map((d) => d.conf),
        ['0.97', '0.50', '1', '0.12', '0.70', '1'],
      );
      for (const [i, d] of details.entries()) {
        // The jQuery page shows "undefined" for a word without a speaker, as it always has.
        if (d.speaker === null && kind.jquery) continue;
        assert.deepEqual(
          await hoverInfo(page, i),
          {
            time: starts[i].toFixed(3),
            conf: d.conf,
            speaker: d.speaker ?? '\u00a0',
            elementsMade: 0,
          },
          `word ${i}`,
        );
      }
      assertNothingWentWrong(seen, browser);
      await page.close();
    });
  }
});

describe('karaoke page of a transcript full of markup', () => {
  // The transcript's file name and the output name are markup too: they reach the title,
  // the h1 heading, the media name line and the source element.
  const title = "rock&roll <i>live<i>'s";
  const outName = 'out & <x>';
  const labels = ['[Speaker: Guest]', '[Speaker: Host & <Co>]'];
  const lines = [
    labels[0],
    '<script>alert(1)</script> <b>bold</b> Tom&Jerry "quoted" it\'s <svg\tonload=alert(2)>.',
    labels[1],
    'a < b > c && d&amp;e a-->b fin.',
  ];
  // As scraping yields them: double quotes dropped, "/" splits.
  const words = [
    '<script>alert(1)<',
    'script>',
    '<b>bold<',
    'b>',
    'Tom&Jerry',
    'quoted',
    "it's",
    '<svg\tonload=alert(2)>.',
    'a',
    '<',
    'b',
    '>',
    'c',
    '&&',
    'd&amp;e',
    'a-->b',
    'fin.',
  ];
  let dir, server, browser, page, seen, job;

  before(async () => {
    dir = jobs.tempDir('karaoke-markup');
    job = jobs.madeJob(dir, title, lines, words);
    const out = jobs.convert(job, path.join(dir, 'out'), outName);
    fs.copyFileSync(path.join(jobs.exampleDir, 'interview.wav'), out.media);
    server = await startFileServer(path.join(dir, 'out'));
    browser = await openBrowser();
    await browser.context.addInitScript(stubPlay);
    browser.jquery = jqueryBuild('dist/jquery.min.js');
    ({ page, seen } = await openPage(
      browser,
      `${server.origin}/${encodeURIComponent(outName)}.html`,
    ));
  });

  after(async () => {
    await browser?.close();
    await server?.close();
    jobs.removeDir(dir);
  });

  test('shows every word, label and name as text', async () => {
    const spans = await wordSpans(page);
    assert.deepEqual(
      spans.map((s) => s.text),
      words,
    );
    assert.deepEqual(
      spans.map((s) => s.timestamp),
      jobs.ctmWordStarts(job.ctm).map((t) => t.toFixed(3)),
    );
    assert.deepEqual(await page.$$eval('h2', (hs) => hs.map((h) => h.textContent)), labels);
    assert.equal(await page.title(), title);
    assert.equal(await page.textContent('h1'), `Forced Alignment ${title}`);
    const bodyText = await page.evaluate(() => document.body.textContent);
    assert.ok(bodyText.includes(`${outName}.wav`), 'the media name line');
  });

  test('runs nothing and makes no elements out of the text', async () => {
    await page.locator('span.player').first().click();
    await page.locator('span.player').nth(7).hover();
    const made = await page.evaluate(() => ({
      transcriptElements: [...document.querySelectorAll('#transcript *')].map((e) => e.localName),
      titleElements: document.querySelector('title').children.length,
      scripts: document.scripts.length,
    }));
    assert.deepEqual(
      [...new Set(made.transcriptElements)].sort(),
      ['h1', 'h2', 'p', 'span'],
      "only the page's own elements in the transcript",
    );
    assert.equal(made.titleElements, 0);
    assert.equal(made.scripts, 2, 'jQuery and the page script, nothing more');
    assertNothingWentWrong(seen, browser);
  });

  test('the source element finds the recording under its odd name', async () => {
    const answer = await page.evaluate(async () => {
      const src = document.querySelector('#audioPlayer source').src;
      const res = await fetch(src);
      return { src, status: res.status, size: (await res.arrayBuffer()).byteLength };
    });
    assert.equal(answer.status, 200, answer.src);
    assert.equal(answer.size, fs.statSync(path.join(jobs.exampleDir, 'interview.wav')).size);
  });
});
