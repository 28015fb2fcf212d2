// Conversion jobs for the client checks: the example job, jobs made on the fly, the command
// line run on them, and readers of the SRT and WebVTT layouts we write.
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

export const cli = process.env.QUILL_CLI;
export const sourceDir = process.env.QUILL_SOURCE_DIR;
if (!cli || !sourceDir)
  throw new Error('QUILL_CLI and QUILL_SOURCE_DIR must be set (ctest sets them)');

export const exampleDir = path.join(sourceDir, 'examples');

export function tempDir(tag) {
  return fs.mkdtempSync(path.join(os.tmpdir(), `quill-${tag}-`));
}

export function removeDir(dir) {
  if (dir) fs.rmSync(dir, { recursive: true, force: true });
}

// Runs the command line; a failure throws with its standard error.
export function runCli(args) {
  try {
    return execFileSync(cli, args, { encoding: 'utf8', stdio: ['ignore', 'pipe', 'pipe'] });
  } catch (e) {
    throw new Error(`quillometer-cli ${args.join(' ')} failed (${e.status}): ${e.stderr}`);
  }
}

// Copies the example job into dir, because the transcript document lands beside the transcript.
export function exampleJob(dir) {
  for (const f of ['interview.ctm', 'interview.txt', 'interview.wav'])
    fs.copyFileSync(path.join(exampleDir, f), path.join(dir, f));
  return { ctm: path.join(dir, 'interview.ctm'), text: path.join(dir, 'interview.txt') };
}

// Writes a job whose transcript is `lines` and whose CTM file times the scraped `words`
// (which the caller lists as scraping yields them): 0.4 s per word, and a 0.3 s SIL row at the
// start and after every word that ends a sentence, as an aligner reports the pauses.
export function madeJob(dir, name, lines, words) {
  const ctm = [];
  let t = 0;
  const row = (word, len) => {
    ctm.push(
      [name, '1', (t / 1000).toFixed(3), ((t + len) / 1000).toFixed(3), word, '0.90'].join('\t'),
    );
    t += len;
  };
  row('SIL', 300);
  for (const w of words) {
    row('w', 400);
    if (/[.!?]$/.test(w)) row('SIL', 300);
  }
  const job = { ctm: path.join(dir, `${name}.ctm`), text: path.join(dir, `${name}.txt`) };
  fs.writeFileSync(job.ctm, ctm.join('\n') + '\n');
  fs.writeFileSync(job.text, lines.join('\n') + '\n');
  return job;
}

// Converts a job; the outputs are OUT.srt, OUT.vtt and OUT.html in outDir.
export function convert(job, outDir, outName, extraArgs = []) {
  fs.mkdirSync(outDir, { recursive: true });
  const base = path.join(outDir, outName);
  runCli(['convert', job.ctm, job.text, '-o', `${base}.srt`, ...extraArgs]);
  return { srt: `${base}.srt`, vtt: `${base}.vtt`, html: `${base}.html`, media: `${base}.wav` };
}

// The karaoke page of a job with its script built into the page, written by the checks' own
// tool as PAGE in outDir; the recording it names is OUT.wav beside it.
export function builtInPage(job, outDir, outName) {
  const tool = process.env.QUILL_KARAOKE_PAGINA;
  if (!tool) throw new Error('QUILL_KARAOKE_PAGINA must be set (ctest sets it)');
  fs.mkdirSync(outDir, { recursive: true });
  const html = path.join(outDir, `${outName}.html`);
  try {
    execFileSync(tool, [job.ctm, job.text, html], { stdio: ['ignore', 'pipe', 'pipe'] });
  } catch (e) {
    throw new Error(`quill-karaoke-pagina failed (${e.status}): ${e.stderr}`);
  }
  return { html, media: path.join(outDir, `${outName}.wav`) };
}

// The words of a transcript whose text lines hold nothing that scraping changes.
export function plainTranscriptWords(file) {
  return readLines(file)
    .map((l) => l.trim())
    .filter((l) => l !== '' && !l.startsWith('['))
    .flatMap((l) => l.split(' '));
}

// The start times (seconds) of the CTM rows that are words, not silences.
export function ctmWordStarts(file) {
  return readLines(file)
    .filter((l) => l.trim() !== '')
    .map((l) => l.split('\t'))
    .filter((f) => f[4] !== 'SIL')
    .map((f) => Number(f[2]));
}

// The confidence and speaker fields of the CTM rows that are words, not silences, as the
// karaoke page writes them: two decimals, full confidence "1"; no speaker field, null.
export function ctmWordDetails(file) {
  return readLines(file)
    .filter((l) => l.trim() !== '')
    .map((l) => l.split('\t'))
    .filter((f) => f[4] !== 'SIL')
    .map((f) => {
      const hundredths = Math.round(Number(f[5]) * 100);
      return {
        conf: hundredths === 100 ? '1' : (hundredths / 100).toFixed(2),
        confClass: `conf${Math.min(10, Math.max(0, Math.floor(hundredths / 10)))}`,
        speaker: f.length > 6 ? f.slice(6).join('\t').trim() : null,
      };
    });
}

export function readLines(file) {
  let s = fs.readFileSync(file, 'utf8');
  if (s.startsWith('\uFEFF')) s = s.slice(1);
  const lines = s.split(/\r?\n/);
  if (lines.at(-1) === '') lines.pop();
  return lines;
}

const timeLine = /^(\d\d):(\d\d):(\d\d)[,.](\d\d\d) --> (\d\d):(\d\d):(\d\d)[,.](\d\d\d)$/;

function ms(h, m, s, z) {
  return ((Number(h) * 60 + Number(m)) * 60 + Number(s)) * 1000 + Number(z);
}

// Cues of a file in our layout: a time line, the text lines, one empty separator line (SRT
// puts a counter line before the time line). The text is the text lines joined with "\n".
function readCues(file, counterLines) {
  const lines = readLines(file);
  const starts = [];
  lines.forEach((l, i) => {
    if (timeLine.test(l)) starts.push(i);
  });
  return starts.map((i, k) => {
    const next = k + 1 < starts.length ? starts[k + 1] - (counterLines ? 1 : 0) : lines.length;
    const textLines = lines.slice(i + 1, next - 1);
    if (lines[next - 1] !== '')
      throw new Error(`${file}: no empty line ends the cue at line ${i + 1}`);
    const m = timeLine.exec(lines[i]);
    return {
      counter: counterLines ? lines[i - 1] : undefined,
      startMs: ms(m[1], m[2], m[3], m[4]),
      endMs: ms(m[5], m[6], m[7], m[8]),
      text: textLines.join('\n'),
    };
  });
}

export function readOurSrt(file) {
  return readCues(file, true);
}

export function readOurVtt(file) {
  const lines = readLines(file);
  if (lines[0] !== 'WEBVTT' || lines[1] !== '') throw new Error(`${file}: no WEBVTT header`);
  return readCues(file, false);
}
