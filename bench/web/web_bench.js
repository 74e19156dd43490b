'use strict';
// The game's page in headless chromium, measured: the frame times of each kind of screen beside
// the desktop program's frame times for the same screens in the same run, the sizes of the module
// and the pack the page downloads, and the time from opening the page to its first title frame.
//
// usage: node bench/web/web_bench.js SITE_FOLDER [BENCH_FRAMES_PROGRAM]
//   SITE_FOLDER: a web build's site/ (scripts/web.sh). BENCH_FRAMES_PROGRAM: a Release build's
//   bench/frames/bench_frames, run at the page's surface size with cairo and with OpenGL ES; without
//   it the desktop's columns stay empty.
//   TIDYBURG_WEB_BENCH_SECONDS: how long each screen is measured, each way (default 5).
//   TIDYBURG_WEB_BENCH_OPENS: how many times the page is opened for its title (default 5).
//   TIDYBURG_WEB_BENCH_SHOTS=DIR: a screenshot of each screen as its measuring ended, DIR/NAME.png.
//   TIDYBURG_TOUR_RUNS is passed on to bench_frames (how many tours it takes the least of).
//
// In the page, every animation frame the game asks for is timed from the outside: a script the
// page runs before its own wraps requestAnimationFrame, so each of the game's frames gives the
// browser's frame time it was called with (its interval to the one before: how often the browser
// let the page draw), the time the game's frame took on the page's thread (updating, and handing
// its draw calls to WebGL, which the browser's GPU process then draws on its own), and in a second
// stretch, with one pixel read back after each frame, the time until the GPU process has drawn it
// too, which is what the desktop's OpenGL ES frames are timed to (glFinish); that wait also holds
// whatever else the GPU process had queued before it, such as the browser compositing the page. The page's own marks,
// Module.tidyburgFrames and Module.tidyburgGameTime, give the frames it drew and how far the game
// moved on in each measured stretch.
const { spawn } = require('node:child_process');
const fs = require('node:fs');
const path = require('node:path');
const zlib = require('node:zlib');
const { launch, serve } = require('../../tests/web/browser/devtools');

const [site, benchFrames] = process.argv.slice(2);
if (!site || !fs.existsSync(path.join(site, 'index.html'))) {
  console.error('usage: node web_bench.js SITE_FOLDER [BENCH_FRAMES_PROGRAM]');
  console.error('  SITE_FOLDER: the web build\'s site/ folder (scripts/web.sh --build-only)');
  process.exit(2);
}
const positiveNumber = (name, fallback) => {
  const text = process.env[name];
  if (text === undefined || text === '') return fallback;
  const value = Number(text);
  if (!(value > 0)) {
    console.error(`${name}: expected a positive number, got "${text}"`);
    process.exit(2);
  }
  return value;
};
const kSeconds = positiveNumber('TIDYBURG_WEB_BENCH_SECONDS', 5);
const kOpens = Math.max(1, Math.round(positiveNumber('TIDYBURG_WEB_BENCH_OPENS', 5)));
const kShots = process.env.TIDYBURG_WEB_BENCH_SHOTS || '';
// The surface bench_frames draws at first; the page takes its window's size at a pixel ratio of 1.
const kWidth = 1280;
const kHeight = 720;
const kSeed = 1;
// How long the page may take to reach a screen.
const kReachSeconds = 120;
// A screen entered is left to settle (its entrance, a map's glide) before it is measured.
const kSettleSeconds = 2;

const sleep = (seconds) => new Promise((resolve) => setTimeout(resolve, seconds * 1000));

// Runs in the page before its own scripts (see the top of this file).
const kProbe = `(() => {
  const probe = { frames: [], recording: false, untilDrawn: false, gl: null, scenes: [], firstFrame: null };
  Object.defineProperty(window, 'tidyburgProbe', { value: probe });
  const getContext = HTMLCanvasElement.prototype.getContext;
  HTMLCanvasElement.prototype.getContext = function (type, ...rest) {
    const context = getContext.call(this, type, ...rest);
    if (type === 'webgl2' && context && !probe.gl) probe.gl = context;
    return context;
  };
  // The host says each new scene on the console; the first frame drawn after it shows it.
  let sceneToDraw = null;
  const log = console.log;
  console.log = function (...args) {
    const scene = /^web: scene (\\S+)$/.exec(args.map(String).join(' '));
    if (scene) {
      sceneToDraw = { name: scene[1], logged: performance.now(), drawn: null };
      probe.scenes.push(sceneToDraw);
    }
    return log.apply(this, args);
  };
  // One pixel read back waits until the GPU process has drawn everything before it; WebGL's
  // finish() returns here without waiting.
  const pixel = new Uint8Array(4);
  const request = window.requestAnimationFrame.bind(window);
  window.requestAnimationFrame = (callback) => request((time) => {
    const begin = performance.now();
    try {
      callback(time);
    } finally {
      const worked = performance.now();
      if (probe.untilDrawn && probe.gl) probe.gl.readPixels(0, 0, 1, 1, probe.gl.RGBA, probe.gl.UNSIGNED_BYTE, pixel);
      const done = performance.now();
      if (probe.firstFrame === null) probe.firstFrame = done;
      if (sceneToDraw) {
        sceneToDraw.drawn = done;
        sceneToDraw = null;
      }
      if (probe.recording) probe.frames.push([time, worked - begin, done - begin]);
    }
  });
})()`;

// A finger (the mouse, which the page plays with as with the first finger) pressed at `finger.from`
// and moved in a zigzag over `finger.over` for `seconds`, at the pace of a screen's frames; places
// in fractions of the window: a tool or a piece picked up and rubbed over what it cleans.
async function zigzag(page, finger, seconds) {
  const { from, over } = finger;
  const toWindow = ([x, y]) => ({ x: Math.round(kWidth * x), y: Math.round(kHeight * y) });
  const lead = 0.3;  // seconds from the place pressed to the zigzag
  const at = (t) => {
    const zig = [over.x + over.rx * Math.sin(t * 2.1), over.y + over.ry * Math.sin(t * 5.3)];
    const k = Math.min(t / lead, 1);
    return toWindow([from[0] + (zig[0] - from[0]) * k, from[1] + (zig[1] - from[1]) * k]);
  };
  const mouse = (type, point, buttons) => page.send('Input.dispatchMouseEvent', {
    type, x: point.x, y: point.y, button: 'left', buttons, clickCount: 1,
  });
  const start = Date.now();
  let point = toWindow(from);
  await mouse('mousePressed', point, 1);
  for (let t = 0; t < seconds; t = (Date.now() - start) / 1000) {
    point = at(t);
    await mouse('mouseMoved', point, 1);
    await sleep(1 / 60);
  }
  await mouse('mouseReleased', point, 0);
}

async function tap(page, [x, y]) {
  const point = { x: Math.round(kWidth * x), y: Math.round(kHeight * y) };
  for (const [type, buttons] of [['mousePressed', 1], ['mouseReleased', 0]])
    await page.send('Input.dispatchMouseEvent', { type, ...point, button: 'left', buttons, clickCount: 1 });
}

// The screens as the page reaches them: by the address's start options, or from the title by a
// tap on its play button (left of the middle, once the title's entrance has settled). Where a
// finger plays, it picks up what the screen plays with (the puzzle's first piece in its tray, the
// scrubbing game's scraper, the aeroplane's sponge).
const kScreens = [
  { name: 'title', query: '', scene: 'HomeScreen' },
  {
    name: 'map', query: '', scene: 'HomeScreen', then: 'LevelScreenScroll2',
    async reach(page) {
      await sleep(kSettleSeconds);
      await tap(page, [0.258, 0.49]);
    },
  },
  // The room as it opens, its hint hand showing the way: no finger, as a piece of trash pressed
  // and dragged at once did not move.
  { name: 'room', query: '&level=8', scene: 'RoomView' },
  { name: 'puzzle', query: '&popup=16', scene: 'PopupView',
    finger: { from: [0.309, 0.84], over: { x: 0.5, y: 0.37, rx: 0.15, ry: 0.17 } } },
  { name: 'scrub', query: '&popup=77', scene: 'PopupView',
    finger: { from: [0.773, 0.32], over: { x: 0.485, y: 0.35, rx: 0.12, ry: 0.07 } } },
  { name: 'aeroplane', query: '&popup=84', scene: 'PopupView',
    finger: { from: [0.77, 0.22], over: { x: 0.55, y: 0.5, rx: 0.22, ry: 0.12 } } },
];

// A fresh tab on a fresh install (nothing in the page's storage), with the probe in it.
async function freshPage(browser, url) {
  const page = await browser.newPage(kWidth, kHeight);
  await page.send('Storage.clearDataForOrigin', { origin: url, storageTypes: 'all' });
  await page.send('Page.addScriptToEvaluateOnNewDocument', { source: kProbe });
  return page;
}

function errorsOf(page) {
  return page.console.filter((entry) => entry.type === 'error' || entry.type === 'exception');
}

// One stretch of `seconds` measured on the screen the page shows.
async function stretch(page, screen, untilDrawn) {
  await page.evaluate(`(() => {
    const probe = window.tidyburgProbe;
    probe.frames = [];
    probe.untilDrawn = ${untilDrawn};
    probe.recording = true;
    probe.from = [performance.now(), Module.tidyburgFrames, Module.tidyburgGameTime, probe.scenes.length];
  })()`);
  if (screen.finger) await zigzag(page, screen.finger, kSeconds);
  else await sleep(kSeconds);
  return page.evaluate(`(() => {
    const probe = window.tidyburgProbe;
    probe.recording = false;
    probe.untilDrawn = false;
    const [wall, frames, gameTime, scenes] = probe.from;
    return { frames: probe.frames, wall: performance.now() - wall, drawn: Module.tidyburgFrames - frames,
             game: Module.tidyburgGameTime - gameTime, context: probe.gl ? 'webgl2' : 'none',
             scenes: probe.scenes.slice(scenes).map((scene) => scene.name) };
  })()`);
}

async function measureScreen(browser, url, screen) {
  const page = await freshPage(browser, url);
  try {
    await page.open(`${url}/index.html?seed=${kSeed}${screen.query}`);
    await page.waitForConsole(new RegExp(`^web: scene ${screen.scene}$`), kReachSeconds);
    if (screen.reach) {
      const from = page.console.length;
      await screen.reach(page);
      await page.waitForConsole(new RegExp(`^web: scene ${screen.then}$`), kReachSeconds, from);
    }
    await sleep(kSettleSeconds);
    const plain = await stretch(page, screen, false);
    const untilDrawn = await stretch(page, screen, true);
    if (kShots) {
      const { data } = await page.send('Page.captureScreenshot', { format: 'png' });
      fs.writeFileSync(path.join(kShots, `${screen.name}.png`), Buffer.from(data, 'base64'));
    }
    const errors = errorsOf(page);
    if (errors.length > 0)
      throw new Error(`the page reported errors on the ${screen.name}:\n` +
                      errors.map((entry) => `  ${entry.text}`).join('\n'));
    return { plain, untilDrawn };
  } finally {
    await page.send('Page.close');
  }
}

// One opening of the page, until its title has been drawn: when each part had arrived, when the
// first frame was drawn, and when the title's first one was.
async function openOnce(browser, url) {
  const page = await freshPage(browser, url);
  try {
    await page.open(`${url}/index.html?seed=${kSeed}`);
    const deadline = Date.now() + kReachSeconds * 1000;
    for (;;) {
      const seen = await page.evaluate(`(() => {
        const probe = window.tidyburgProbe;
        const title = probe.scenes.find((scene) => scene.name === 'HomeScreen' && scene.drawn !== null);
        if (!title) return null;
        const arrived = {};
        for (const entry of performance.getEntriesByType('resource'))
          arrived[entry.name.replace(/^.*\\//, '')] = entry.responseEnd;
        const [navigation] = performance.getEntriesByType('navigation');
        arrived['index.html'] = navigation ? navigation.responseEnd : null;
        return { arrived, firstFrame: probe.firstFrame, title: title.drawn,
                 scenes: probe.scenes.map((scene) => scene.name) };
      })()`);
      if (seen) return seen;
      if (Date.now() > deadline) throw new Error(`no title frame in ${kReachSeconds} s`);
      await sleep(0.02);
    }
  } finally {
    await page.send('Page.close');
  }
}

// --- The desktop's side ---------------------------------------------------------------------

// bench_frames at the page's size with each renderer (its own tables printed as they come): per
// screen its median, 99th percentile and worst frame (ms), read from its table.
async function desktopFrames(program) {
  if (!program) return {};
  const child = spawn(program, [`--benchmark_filter=BM_FrameTour/w:${kWidth}/h:${kHeight}/`],
                      { stdio: ['ignore', 'pipe', 'inherit'] });
  let out = '';
  child.stdout.on('data', (chunk) => {
    out += chunk;
    process.stdout.write(chunk);
  });
  const [code, signal] = await new Promise((resolve) => child.on('close', (...end) => resolve(end)));
  if (code !== 0) throw new Error(`${program} ended with ${signal || `status ${code}`}`);
  const figures = {};
  let renderer = null;
  const cell = '([\\d.]+) \\([^)]*\\)';
  const row = new RegExp(`^(\\S+)\\s+\\d+\\s+\\d+\\s+${cell}\\s+${cell}\\s+${cell}\\s+${cell}`);
  for (const line of out.split('\n')) {
    const header = /^\d+x\d+ with (\w+):/.exec(line);
    if (header) {
      renderer = header[1];
      figures[renderer] = {};
      continue;
    }
    const found = renderer && row.exec(line);
    if (found)
      figures[renderer][found[1]] = { p50: +found[2], p99: +found[3], worst: +found[4] };
  }
  for (const name of ['cairo', 'gles'])
    if (!figures[name]) throw new Error(`bench_frames printed no ${name} table:\n${out}`);
  return figures;
}

// --- The figures ----------------------------------------------------------------------------

function percentile(values, p) {
  if (values.length === 0) return NaN;
  const sorted = [...values].sort((a, b) => a - b);
  const rank = Math.min(Math.max(Math.ceil(p * sorted.length), 1), sorted.length);
  return sorted[rank - 1];
}

const spread = (values) => [percentile(values, 0.5), percentile(values, 0.99), Math.max(...values)];
const triple = (values) => values.map((v) => (Number.isFinite(v) ? v.toFixed(1) : '-')).join(' / ');
const median = (values) => percentile(values, 0.5);

function pageFigures({ plain, untilDrawn }) {
  // The first frame of a stretch has no interval before it that lies within the stretch.
  const intervals = plain.frames.slice(1).map((frame, i) => frame[0] - plain.frames[i][0]);
  return {
    interval: spread(intervals),
    work: spread(plain.frames.map((frame) => frame[1])),
    done: spread(untilDrawn.frames.map((frame) => frame[2])),
    fps: plain.drawn / (plain.wall / 1000),
    pace: plain.game / (plain.wall / 1000),
    drawn: plain.drawn,
    context: plain.context,
    scenes: [...plain.scenes, ...untilDrawn.scenes],
  };
}

function printFrames(pages, desktop) {
  const columns = [
    ['screen', 10], ['page: interval', 19], ['page: frame', 19], ['page: drawn', 19],
    ['fps', 5], ['game/s', 6], ['desktop cairo', 19], ['desktop gles', 19],
  ];
  const line = (cells) => cells.map((text, i) => String(text).padStart(columns[i][1])).join(' ');
  console.log(`\nFrame times at ${kWidth}x${kHeight}, ms: median / 99th percentile / worst`);
  console.log(line(columns.map(([name]) => name)));
  for (const screen of kScreens) {
    const page = pages[screen.name];
    const of = (renderer) => {
      const figures = desktop[renderer] && desktop[renderer][screen.name];
      return figures ? triple([figures.p50, figures.p99, figures.worst]) : '-';
    };
    console.log(line([screen.name + (screen.finger ? '*' : ''), triple(page.interval), triple(page.work),
                      triple(page.done), page.fps.toFixed(1), page.pace.toFixed(2), of('cairo'), of('gles')]));
  }
  console.log(`page: interval between the browser's frames; frame: the game's frame on the page's thread;
drawn: the same until the GPU process has drawn it (a pixel read back), in a second stretch;
fps: frames the page drew a second (Module.tidyburgFrames); game/s: game seconds a second
(Module.tidyburgGameTime); ${kSeconds} s a stretch. * a finger moved in a zigzag over the screen.
desktop: bench_frames' tour (played by the built-in player, each frame timed as the least of its
runs; OpenGL ES until glFinish) on the same machine in the same run.`);
  for (const screen of kScreens)
    if (pages[screen.name].scenes.length > 0)
      console.log(`note: the ${screen.name} gave way to ${pages[screen.name].scenes.join(', ')} while measured`);
}

function printSizes() {
  console.log('\nWhat the page downloads');
  console.log(`${'file'.padEnd(14)} ${'bytes'.padStart(10)} ${'gzip -9'.padStart(10)}`);
  for (const file of ['index.html', 'tidyburg.js', 'tidyburg.wasm', 'tidyburg.data']) {
    const bytes = fs.readFileSync(path.join(site, file));
    const packed = zlib.gzipSync(bytes, { level: 9 });
    console.log(`${file.padEnd(14)} ${String(bytes.length).padStart(10)} ${String(packed.length).padStart(10)}`);
  }
}

function printOpens(opens) {
  const at = (pick) => median(opens.map(pick));
  const ms = (value) => (Number.isFinite(value) ? `${value.toFixed(0)} ms` : '-');
  console.log(`\nOpening the page (fresh tab and storage, nothing cached), ms from the navigation's start:`);
  console.log(`  first title frame: median ${ms(at((open) => open.title))} ` +
              `(${opens.map((open) => open.title.toFixed(0)).join(', ')})`);
  for (const file of ['index.html', 'tidyburg.js', 'tidyburg.wasm', 'tidyburg.data'])
    console.log(`  ${file} arrived: median ${ms(at((open) => open.arrived[file]))}`);
  console.log(`  first frame drawn: median ${ms(at((open) => open.firstFrame))}`);
  console.log(`  scenes on the way: ${opens[0].scenes.join(', ')}`);
}

async function main() {
  const desktop = await desktopFrames(benchFrames);
  const server = await serve(site);
  const browser = await launch();
  try {
    const pages = {};
    for (const screen of kScreens) {
      pages[screen.name] = pageFigures(await measureScreen(browser, server.url, screen));
      if (pages[screen.name].context !== 'webgl2')
        throw new Error(`the page drew the ${screen.name} without WebGL 2`);
    }
    const opens = [];
    for (let i = 0; i < kOpens; ++i) opens.push(await openOnce(browser, server.url));
    console.log(`\nheadless ${(await browser.send('Browser.getVersion')).product}, WebGL 2 on SwiftShader; ` +
                `${kWidth}x${kHeight} at a pixel ratio of 1, seed ${kSeed}`);
    printFrames(pages, desktop);
    printSizes();
    printOpens(opens);
  } finally {
    await browser.close();
    await server.close();
  }
}

main().catch((error) => {
  console.error(`web bench: ${error.stack || error}`);
  process.exit(1);
});
