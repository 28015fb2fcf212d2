// Our SRT files in a real client: ffmpeg reads them without a word of complaint and finds every
// cue we wrote at its time, except the cues with an empty text, which ffmpeg drops.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';

import * as jobs from './jobs.mjs';

function run(program, args) {
  const r = spawnSync(program, args, { encoding: 'utf8', maxBuffer: 64 << 20 });
  if (r.error) throw r.error;
  return r;
}

// The subtitle packets ffprobe reads from an SRT file, as [start, duration] in milliseconds.
function ffprobePackets(file) {
  const r = run('ffprobe', [
    '-v',
    'error',
    '-select_streams',
    's',
    '-show_entries',
    'packet=pts_time,duration_time',
    '-of',
    'json',
    file,
  ]);
  assert.equal(r.status, 0, `ffprobe ${file}: ${r.stderr}`);
  assert.equal(r.stderr, '', `ffprobe ${file}`);
  return JSON.parse(r.stdout).packets.map((p) => [
    Math.round(p.pts_time * 1000),
    Math.round(p.duration_time * 1000),
  ]);
}

describe('SRT files we write', () => {
  let dir;
  const cases = [];

  before(() => {
    dir = jobs.tempDir('srt');
    const out = path.join(dir, 'out');
    cases.push({
      name: 'example job',
      srt: jobs.convert(jobs.exampleJob(dir), out, 'interview').srt,
      hasEmpty: false,
    });
    const starred = jobs.madeJob(
      dir,
      'starred',
      [
        '[Speaker: SP_1 - Host]',
        'Hello there. *uh. Fine, thanks.',
        '*um?',
        '[Speaker: SP_2 - Guest]',
        '*er! Right.',
      ],
      ['Hello', 'there.', '*uh.', 'Fine,', 'thanks.', '*um?', '*er!', 'Right.'],
    );
    // With starred words skipped (the default), a sentence of only "*uh." leaves no text: it
    // gives no cue, and every cue written has a text.
    cases.push({
      name: 'sentences of starred words only',
      srt: jobs.convert(starred, out, 'starred').srt,
      hasEmpty: false,
    });
    const markup = jobs.madeJob(
      dir,
      'markup',
      ['[Speaker: Guest]', '<b>bold</b> Tom&Jerry {\\an8} a-->b <i>x.', '<font color=red>Fine!'],
      ['<b>bold<', 'b>', 'Tom&Jerry', '{\\an8}', 'a-->b', '<i>x.', '<font', 'color=red>Fine!'],
    );
    cases.push({
      name: 'transcript full of markup',
      srt: jobs.convert(markup, out, 'markup').srt,
      hasEmpty: false,
    });
  });

  after(() => jobs.removeDir(dir));

  test('ffmpeg reads every one without an error', () => {
    for (const c of cases) {
      const r = run('ffmpeg', ['-nostdin', '-v', 'error', '-i', c.srt, '-f', 'srt', '-']);
      assert.equal(r.status, 0, `${c.name}: ${r.stderr}`);
      assert.equal(r.stderr, '', c.name);
      assert.match(r.stdout, /^1\r?\n00:00:/, `${c.name}: ffmpeg wrote the cues out again`);
    }
  });

  test('ffmpeg finds every cue with a text, at the time we wrote', () => {
    for (const c of cases) {
      const written = jobs.readOurSrt(c.srt);
      written.forEach((cue, i) =>
        assert.equal(cue.counter, String(i + 1), `${c.name}: counter of cue ${i + 1}`),
      );
      // ffmpeg drops a cue whose text is empty; the job that makes such cues must have some.
      const withText = written.filter((cue) => cue.text.trim() !== '');
      assert.equal(
        written.length - withText.length > 0,
        c.hasEmpty,
        `${c.name}: cues with an empty text`,
      );
      assert.deepEqual(
        ffprobePackets(c.srt),
        withText.map((cue) => [cue.startMs, cue.endMs - cue.startMs]),
        c.name,
      );
    }
  });
});
