'use strict';
// The game's page in headless chromium: its frames draw, a touch plays, a bad address option is
// shown with the desktop's message while the game starts, the built-in player finishes a level
// with the desktop's own progress line and the progress it recorded is there after a reload, and
// it plays the whole game on a tablet's and a phone's screen as the desktop program does.
//
// usage: node game_test.js SITE_FOLDER DESKTOP_PROGRAM PACK_FOLDER
//   WEB_CASES=PATTERN runs only the cases whose names match it (a regular expression);
//   WEB_FRAMES=FOLDER keeps there the page's frame and the desktop's of each screen compared.
const assert = require('node:assert/strict');
const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { launch, serve } = require('./devtools');

const [site, desktopProgram, pack] = process.argv.slice(2);
const kSeconds = 60;

// The pixels of a picture or a canvas (WebGL's or a 2D one), as an ImageData, read through a 2D
// copy as a screenshot would read them (a function for the page).
const kPixelsOf = `((source) => {
  const copy = document.createElement('canvas');
  copy.width = source.width;
  copy.height = source.height;
  const context = copy.getContext('2d');
  context.drawImage(source, 0, 0);
  return context.getImageData(0, 0, source.width, source.height);
})`;

// The page's canvas now (an expression for the page).
const kCanvasPixels = `${kPixelsOf}(document.getElementById('canvas'))`;

// Share of the canvas's pixels that are not black, how many colours a sample of it shows, and
// which context draws it.
const kCanvasLook = `(() => {
  const canvas = document.getElementById('canvas');
  const data = ${kCanvasPixels}.data;
  const drawnBy = canvas.getContext('webgl2') ? 'webgl2' : 'other';
  let lit = 0;
  const colours = new Set();
  for (let i = 0; i < data.length; i += 4) {
    if (data[i] + data[i + 1] + data[i + 2] > 30) ++lit;
    if (i % 400 === 0) colours.add((data[i] << 16) | (data[i + 1] << 8) | data[i + 2]);
  }
  return { width: canvas.width, height: canvas.height, lit: lit / (data.length / 4), colours: colours.size,
           drawnBy };
})()`;

async function frames(page) {
  return (await page.evaluate('Module.tidyburgFrames || 0'));
}

async function waitForFrames(page, count) {
  const deadline = Date.now() + kSeconds * 1000;
  while ((await frames(page)) < count) {
    if (Date.now() > deadline) throw new Error(`fewer than ${count} frames in ${kSeconds} s`);
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
}

function errorsOf(page) {
  return page.console.filter((entry) => entry.type === 'error' || entry.type === 'exception');
}

// What the desktop's headless player says for the same levels and seed.
function desktopProgress(levels, seed, size) {
  const data = fs.mkdtempSync(path.join(os.tmpdir(), 'tidyburg-web-desktop-'));
  try {
    const out = execFileSync(desktopProgram, ['--headless', '--autoplay', levels, '--seed', seed,
                                              '--size', size, '--data-dir', data, '--assets', pack],
                               { stdio: ['ignore', 'pipe', 'ignore'] });
    return out.toString().split('\n').filter((line) => /^level \d+ clean:/.test(line));
  } finally {
    fs.rmSync(data, { recursive: true, force: true });
  }
}

// The most a frame moves the game on after a long gap (the host's own bound).
const kLongestFrameSeconds = 0.1;

// The title on a 1024x768 page, drawn for a while.
async function openTitle(browser, url) {
  const page = await browser.newPage(1024, 768);
  await page.open(`${url}/index.html?seed=5`);
  await page.waitForConsole(/^web: scene HomeScreen$/, kSeconds);
  await waitForFrames(page, 30);
  return page;
}

// Where the title's play button is (left, a little above the middle), once its entrance settled.
async function titlePlayButton() {
  await new Promise((resolve) => setTimeout(resolve, 1500));
  return { x: 180, y: 375, id: 0 };
}

// The desktop's cairo frames and the page's are compared within the tolerance the OpenGL ES
// canvas keeps to cairo's on the desktop (tests/frames/BackendTolerance.h): a channel may differ
// by a few rounding steps, a 16x16 block's mean by less.
const kFrameTolerance = { channel: 16, blockMean: 3.0, blockSide: 16 };

// Keeps the frame the page shows now, with its game time (both read in one go, between frames).
const kKeepFrame = `(() => {
  window.keptFrame = ${kCanvasPixels};
  return Module.tidyburgGameTime;
})()`;

// Compares the kept frame with the desktop's shots around its moment (PNGs in base64, `nearest`
// the one of its moment) where the desktop's own frames stand still: what moves at all among the
// shots (and two pixels round it) is left out, as its phase cannot be matched between a fixed
// step and a browser's frames. What is compared must then lie within the tolerance.
const compareKeptFrame = (shots, nearest) => `(async () => {
  const decode = async (base64) => {
    const image = new Image();
    image.src = 'data:image/png;base64,' + base64;
    await image.decode();
    return ${kPixelsOf}(image);
  };
  const shots = await Promise.all(${JSON.stringify(shots)}.map(decode));
  const page = window.keptFrame;
  const { width, height } = page;
  if (shots.some((shot) => shot.width !== width || shot.height !== height)) return { sameSize: false };
  const moving = new Uint8Array(width * height);
  for (let p = 0; p < width * height; ++p)
    for (const shot of shots)
      for (let k = 0; k < 3; ++k)
        if (shot.data[p * 4 + k] !== shots[0].data[p * 4 + k]) moving[p] = 1;
  const left = new Uint8Array(width * height);
  for (let y = 0; y < height; ++y)
    for (let x = 0; x < width; ++x) {
      if (!moving[y * width + x]) continue;
      for (let dy = -2; dy <= 2; ++dy)
        for (let dx = -2; dx <= 2; ++dx) {
          const xx = x + dx, yy = y + dy;
          if (xx >= 0 && yy >= 0 && xx < width && yy < height) left[yy * width + xx] = 1;
        }
    }
  const desktop = shots[${nearest}].data;
  let compared = 0, largestChannel = 0, channelAt = null, largestBlockMean = 0, blockAt = null;
  const side = ${kFrameTolerance.blockSide};
  for (let by = 0; by < height; by += side)
    for (let bx = 0; bx < width; bx += side) {
      const sums = [0, 0, 0];
      let count = 0, cells = 0;
      for (let y = by; y < Math.min(by + side, height); ++y)
        for (let x = bx; x < Math.min(bx + side, width); ++x) {
          ++cells;
          const p = y * width + x;
          if (left[p]) continue;
          ++count;
          for (let k = 0; k < 3; ++k) {
            const d = page.data[p * 4 + k] - desktop[p * 4 + k];
            sums[k] += d;
            if (Math.abs(d) > largestChannel) { largestChannel = Math.abs(d); channelAt = [x, y]; }
          }
        }
      compared += count;
      if (count * 2 < cells) continue;  // a block mostly of moving pixels says little
      for (let k = 0; k < 3; ++k)
        if (Math.abs(sums[k] / count) > largestBlockMean) {
          largestBlockMean = Math.abs(sums[k] / count);
          blockAt = [bx, by];
        }
    }
  return { sameSize: true, compared: compared / (width * height), largestChannel, channelAt,
           largestBlockMean, blockAt };
})()`;

// The desktop's shots at `times` (game seconds) of a headless run with `args`, in base64, with
// the script lines of `touches` ({ time, line }) played at their times on the way.
function desktopShots(args, times, touches = []) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'tidyburg-web-shots-'));
  try {
    const steps = [...touches, ...times.map((time, i) => ({ time, line: `shot ${path.join(folder, `${i}.png`)}` }))]
      .sort((a, b) => a.time - b.time);
    let script = '', now = 0;
    for (const { time, line } of steps) {
      if (time > now) script += `wait ${(time - now).toFixed(4)}\n`;
      script += `${line}\n`;
      now = Math.max(now, time);
    }
    fs.writeFileSync(path.join(folder, 'script.txt'), script);
    fs.mkdirSync(path.join(folder, 'data'));
    execFileSync(desktopProgram, ['--headless', ...args, '--data-dir', path.join(folder, 'data'),
                                  '--assets', pack, '--script', path.join(folder, 'script.txt')],
                 { stdio: 'ignore' });
    return times.map((_, i) => fs.readFileSync(path.join(folder, `${i}.png`)).toString('base64'));
  } finally {
    fs.rmSync(folder, { recursive: true, force: true });
  }
}

// The kept frame and the desktop's shot of its moment as PNGs in the WEB_FRAMES folder.
async function keepFrames(page, name, desktopShot) {
  const base = path.join(process.env.WEB_FRAMES, name.replace(/[^a-z0-9]+/gi, '-'));
  fs.mkdirSync(process.env.WEB_FRAMES, { recursive: true });
  const png = await page.evaluate(`(() => {
    const copy = document.createElement('canvas');
    copy.width = keptFrame.width;
    copy.height = keptFrame.height;
    copy.getContext('2d').putImageData(keptFrame, 0, 0);
    return copy.toDataURL('image/png').split(',')[1];
  })()`);
  fs.writeFileSync(`${base}-page.png`, Buffer.from(png, 'base64'));
  fs.writeFileSync(`${base}-desktop.png`, Buffer.from(desktopShot, 'base64'));
}

// Resolves once the page's game time has reached `time`.
async function waitForGameTime(page, time, what) {
  const deadline = Date.now() + kSeconds * 1000;
  while ((await page.evaluate('Module.tidyburgGameTime || 0')) < time) {
    if (Date.now() > deadline) throw new Error(`the ${what} never reached ${time} s`);
    await new Promise((resolve) => setTimeout(resolve, 20));
  }
}

// Sends a touch event and resolves to the game time of the frame that delivers it to the game.
async function touchAtGameTime(page, type, touchPoints) {
  const before = await frames(page);
  await page.send('Input.dispatchTouchEvent', { type, touchPoints });
  await waitForFrames(page, before + 1);
  return page.evaluate('Module.tidyburgGameTime');
}

// The screens compared with the desktop's, each at a moment after it has settled (`settle`
// seconds after its start, or after its touch): the touch (at a point in design units, which on
// a 1024x768 page are the window's pixels counted from the bottom) is played on the desktop at
// the game time its frame delivered it in the page. The shots span `around` seconds either side
// (3 by default) and at least the share `least` (0.8 by default) of the frame must stand still.
// Two screens are taken where nothing moves, as what moves there cannot be matched at all:
// - the picture puzzle with its first piece held, which hides the hint hand: the hand's round
//   jumps back from the end of its way, which the desktop's fixed steps never draw (its last
//   frame of a round is a step short of the end) but a browser's frame may, outside every shot;
// - the city map once its opening scroll is over and the sky particles dropped along it have
//   died: they take the game's one random stream, which the number of frames drawn before has
//   moved on differently in a browser, so they fall elsewhere, and so do the planes' speeds.
const kComparedScreens = [
  { name: 'title', query: '', args: [], settle: 5 },
  { name: 'room of level 1', query: '&level=1', args: ['--level', '1'], settle: 8 },
  // A hint hand resting through part of its round still shows its whole way in three seconds.
  { name: 'scrubbing game 51', query: '&popup=51', args: ['--popup', '51'], settle: 10 },
  // The play button; the scroll is over 11 s later, the longest-lived sky particle 8 s after it,
  // and the planes are elsewhere for the next half minute.
  { name: 'city map', query: '', args: [], touch: { after: 5, at: [183, 391] }, settle: 22,
    around: 1, least: 0.98 },
  { name: 'picture puzzle 1 with a piece held', query: '&popup=1', args: ['--popup', '1'],
    touch: { after: 6, at: [300, 124], held: true }, settle: 1.5, around: 1, least: 0.99 },
];

const cases = {
  async 'the title draws and a tap on its play button opens the city map'(browser, url) {
    const page = await openTitle(browser, url);
    const look = await page.evaluate(kCanvasLook);
    assert.equal(look.width, 1024);
    assert.equal(look.height, 768);
    assert.equal(look.drawnBy, 'webgl2', 'the page draws through WebGL 2');
    assert.ok(look.lit > 0.9, `the title covers the canvas, lit ${look.lit}`);
    assert.ok(look.colours > 20, `the title is a picture, ${look.colours} colours`);
    const point = await titlePlayButton();
    const from = page.console.length;
    await page.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [point] });
    // A second finger while the first is down is no touch of the game's.
    await page.send('Input.dispatchTouchEvent',
                    { type: 'touchStart', touchPoints: [point, { x: 900, y: 700, id: 1 }] });
    await page.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    await page.waitForConsole(/^web: scene LevelScreenScroll/, kSeconds, from);
    assert.deepEqual(errorsOf(page), []);
    await page.send('Page.close');
  },

  async 'the title, the map, a room, a puzzle and a scrubbing game look as the desktop draws them with cairo'(browser, url) {
    for (const screen of kComparedScreens) {
      const page = await browser.newPage(1024, 768);
      await page.open(`${url}/index.html?seed=5${screen.query}`);
      const touches = [];
      let start = 0;
      if (screen.touch) {
        await waitForGameTime(page, screen.touch.after, screen.name);
        const [x, y] = screen.touch.at;
        const point = { x, y: 768 - y, id: 0 };
        start = await touchAtGameTime(page, 'touchStart', [point]);
        touches.push({ time: start, line: `down ${x} ${y}` });
        if (!screen.touch.held) {
          touches.push({ time: await touchAtGameTime(page, 'touchEnd', []), line: `up ${x} ${y}` });
        }
      }
      await waitForGameTime(page, start + screen.settle, screen.name);
      const moment = await page.evaluate(kKeepFrame);
      const step = 0.25, around = Math.round((screen.around || 3) / step), times = [];
      for (let i = -around; i <= around; ++i) times.push(Math.max(0.1, moment + i * step));
      const shots = desktopShots(['--size', '1024x768', '--seed', '5', ...screen.args], times, touches);
      const d = await page.evaluate(compareKeptFrame(shots, around));
      if (process.env.WEB_FRAMES) await keepFrames(page, screen.name, shots[around]);
      const what = `${screen.name} at ${moment.toFixed(2)} s: ${JSON.stringify(d)}`;
      assert.ok(d.sameSize, what);
      assert.ok(d.compared > (screen.least || 0.8), `enough of the ${what} stands still and is compared`);
      assert.ok(d.largestChannel <= kFrameTolerance.channel, what);
      assert.ok(d.largestBlockMean <= kFrameTolerance.blockMean, what);
      console.log(`  ${what}`);
      assert.deepEqual(errorsOf(page), []);
      await page.send('Page.close');
    }
  },

  async 'a hidden page holds the game and its sounds and both go on when it shows again'(browser, url) {
    const page = await openTitle(browser, url);
    // A key lets the page's audio start, as a gesture must; the game takes no key but Escape.
    for (const type of ['keyDown', 'keyUp']) {
      await page.send('Input.dispatchKeyEvent', { type, key: 'a', code: 'KeyA', windowsVirtualKeyCode: 65 });
    }
    const sound = `(() => {
      const audio = Module.tidyburgAudio;
      return { hidden: document.hidden, context: audio.context && audio.context.state,
               effectsPaused: audio.effectsPaused, musicWanted: audio.musicWanted,
               musicPlaying: !!audio.music && !audio.music.paused, time: Module.tidyburgGameTime };
    })()`;
    const waitFor = async (test, what) => {
      const deadline = Date.now() + kSeconds * 1000;
      for (;;) {
        const now = await page.evaluate(sound);
        if (test(now)) return now;
        if (Date.now() > deadline) throw new Error(`${what}: ${JSON.stringify(now)}`);
        await new Promise((resolve) => setTimeout(resolve, 50));
      }
    };
    await waitFor((now) => now.context === 'running' && now.musicPlaying,
                  'the title\'s music plays once a key let it');
    // The window minimised: the browser hides the page as it does when another tab or app comes
    // to the front, with the same events.
    const { windowId } = await page.send('Browser.getWindowForTarget');
    await browser.send('Browser.setWindowBounds', { windowId, bounds: { windowState: 'minimized' } });
    const hidden = await waitFor((now) => now.hidden && now.context === 'suspended' && !now.musicPlaying,
                                 'a hidden page suspends the sounds and pauses the music');
    // The game was sent to the background, as losing focus does on the desktop.
    assert.equal(hidden.effectsPaused, true, JSON.stringify(hidden));
    assert.equal(hidden.musicWanted, false, JSON.stringify(hidden));
    await new Promise((resolve) => setTimeout(resolve, 1000));
    const later = await page.evaluate(sound);
    assert.equal(later.time, hidden.time, 'the game time stands still while the page is hidden');
    const restored = Date.now();
    await browser.send('Browser.setWindowBounds', { windowId, bounds: { windowState: 'normal' } });
    await waitFor((now) => !now.hidden && now.context === 'running' && now.musicPlaying,
                  'the sounds and the music go on when the page shows again');
    const back = await waitFor((now) => now.time > hidden.time + 0.5, 'the game time goes on');
    assert.equal(back.effectsPaused, false);
    assert.equal(back.musicWanted, true);
    // The time the page was hidden is not made up for: the game goes on where it was.
    const since = (Date.now() - restored) / 1000;
    assert.ok(back.time - hidden.time <= since + kLongestFrameSeconds,
              `${(back.time - hidden.time).toFixed(2)} s of game time in ${since.toFixed(2)} s shown`);
    assert.deepEqual(errorsOf(page), []);
    await page.send('Page.close');
  },

  async 'a share opens the browser\'s share sheet with the picture, or says there is none'(browser, url) {
    // The share sheet is the page's own stub where the browser has one, and taken away where it
    // has none, before the game asks, so that both ways run whatever this browser gives.
    const sheets = [
      { name: 'a share sheet', script: `navigator.share = (data) => {
          window.sharedWith = data;
          return Promise.resolve();
        };
        navigator.canShare = () => true;`,
        said: /^share: done (\S+\.png)$/ },
      { name: 'no share sheet', script: 'delete Navigator.prototype.share; delete Navigator.prototype.canShare;',
        said: /^share: this browser has no share sheet; the picture is \/data\/(\S+\.png)$/ },
    ];
    for (const sheet of sheets) {
      const page = await browser.newPage(1024, 768);
      await page.send('Page.addScriptToEvaluateOnNewDocument', { source: sheet.script });
      await page.open(`${url}/index.html?seed=5`);
      await page.waitForConsole(/^web: scene HomeScreen$/, kSeconds);
      await titlePlayButton();
      const from = page.console.length;
      const share = { x: 187, y: 768 - 75, id: 0 };  // the share button
      await page.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [share] });
      await page.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
      const line = await page.waitForConsole(sheet.said, kSeconds, from);
      const name = line.match(sheet.said)[1];
      const lines = page.console.slice(from).map((entry) => entry.text);
      assert.ok(lines.includes(`web: host ShareTo ${name}`), `${sheet.name}: ${lines.join('; ')}`);
      if (sheet.name === 'a share sheet') {
        // The sheet was given the picture of the title as it is designed, 1024x768.
        const shared = await page.evaluate(`(async () => {
          const data = window.sharedWith;
          const file = data.files[0];
          const bitmap = await createImageBitmap(file);
          return { title: data.title, files: data.files.length, name: file.name, type: file.type,
                   width: bitmap.width, height: bitmap.height };
        })()`);
        assert.deepEqual(shared, { title: name, files: 1, name, type: 'image/png', width: 1024, height: 768 });
      }
      assert.deepEqual(errorsOf(page), [], sheet.name);
      await page.send('Page.close');
    }
  },

  async 'a review asked for when it is due is said in the console'(browser, url) {
    // The first day stores when the game was first opened; three days on a review is due, once.
    const page = await browser.newPage(800, 600);
    await page.send('Storage.clearDataForOrigin', { origin: url, storageTypes: 'local_storage' });
    for (const [date, asked] of [['2027-01-01', false], ['2027-01-05', true], ['2027-01-09', false]]) {
      const from = page.console.length;
      await page.open(`${url}/index.html?seed=5&date=${date}`);
      await page.waitForConsole(/^web: scene HomeScreen$/, kSeconds, from);
      await waitForFrames(page, 10);
      const said = page.console.slice(from).some((entry) => entry.text === 'web: host requestReview');
      assert.equal(said, asked, `a review asked for on ${date}`);
    }
    assert.deepEqual(errorsOf(page), []);
    await page.evaluate('localStorage.clear()');
    await page.send('Page.close');
  },

  async 'a touch the browser cancels is no tap and leaves the next finger free to play'(browser, url) {
    const page = await openTitle(browser, url);
    const play = await titlePlayButton();
    const from = page.console.length;
    await page.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [play] });
    await page.send('Input.dispatchTouchEvent', { type: 'touchCancel', touchPoints: [] });
    // Released without a tap: the title stays.
    const framesAfterCancel = (await frames(page)) + 30;
    await waitForFrames(page, framesAfterCancel);
    assert.ok(!page.console.slice(from).some((entry) => /^web: scene LevelScreenScroll/.test(entry.text)),
              'a cancelled touch opened the map');
    // A finger still held after the cancel would keep every new one out.
    await page.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ ...play, id: 1 }] });
    await page.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    await page.waitForConsole(/^web: scene LevelScreenScroll/, kSeconds, from);
    assert.deepEqual(errorsOf(page), []);
    await page.send('Page.close');
  },

  async 'the surface follows the window and its pixel ratio in the shape the game opened with'(browser, url) {
    const page = await browser.newPage(1024, 768);
    await page.open(`${url}/index.html?seed=5`);
    await page.waitForConsole(/^web: surface 1024x768, drawn with gles$/, kSeconds);
    await page.waitForConsole(/^web: scene HomeScreen$/, kSeconds);
    const placed = `(() => {
      const canvas = document.getElementById('canvas');
      return { width: canvas.width, height: canvas.height, left: canvas.style.left,
               top: canvas.style.top, shownWidth: canvas.style.width, shownHeight: canvas.style.height };
    })()`;
    // Each window: the surface made for it, and where the canvas shows it (CSS pixels).
    const windows = [
      { width: 1024, height: 768, ratio: 2, surface: [2048, 1536], shown: ['0px', '0px', '1024px', '768px'] },
      { width: 1200, height: 600, ratio: 1, surface: [800, 600], shown: ['200px', '0px', '800px', '600px'] },
      { width: 600, height: 900, ratio: 1.5, surface: [900, 675], shown: ['0px', '225px', '600px', '450px'] },
    ];
    for (const window of windows) {
      const from = page.console.length;
      await page.send('Emulation.setDeviceMetricsOverride', {
        width: window.width, height: window.height, deviceScaleFactor: window.ratio, mobile: false,
      });
      const [w, h] = window.surface;
      await page.waitForConsole(new RegExp(`^web: surface ${w}x${h}$`), kSeconds, from);
      await waitForFrames(page, (await frames(page)) + 5);
      const canvas = await page.evaluate(placed);
      const where = `${window.width}x${window.height} at ${window.ratio}`;
      assert.deepEqual([canvas.width, canvas.height], window.surface, where);
      assert.deepEqual([canvas.left, canvas.top, canvas.shownWidth, canvas.shownHeight], window.shown, where);
      const look = await page.evaluate(kCanvasLook);
      assert.ok(look.lit > 0.9, `the title fills the new surface at ${where}, lit ${look.lit}`);
    }
    assert.deepEqual(errorsOf(page), []);
    await page.send('Page.close');
  },

  async 'a bad address option is shown with the desktop message and the game starts'(browser, url) {
    const page = await browser.newPage(800, 600);
    await page.open(`${url}/index.html?level=x&seed=abc&popup=9999`);
    await page.waitForConsole(/^web: scene HomeScreen$/, kSeconds);
    const shown = await page.evaluate(`document.getElementById('messages').innerText`);
    for (const message of ['--level: expected a whole number, got "x"',
                           '--seed: expected a whole number from 0 to 4294967295, got "abc"',
                           '--popup']) {
      assert.ok(shown.includes(message), `the page shows ${message}:\n${shown}`);
      assert.ok(page.console.some((entry) => entry.text.includes(message)), `the console says ${message}`);
    }
    await waitForFrames(page, 10);
    await page.send('Page.close');
  },

  async 'the player finishes level 1 as on the desktop and a reload keeps it clean'(browser, url) {
    for (const [width, height] of [[1024, 768], [2340, 1080]]) {
      const page = await browser.newPage(width, height);
      await page.open(`${url}/index.html?autoplay=1&seed=3`);
      const summary = await page.waitForConsole(/^autoplay: /, 240);
      assert.match(summary, /^autoplay: 1 of 1 levels clean/);
      const lines = page.console.map((entry) => entry.text).filter((text) => /^level \d+ clean:/.test(text));
      assert.deepEqual(lines, desktopProgress('1', '3', `${width}x${height}`), `${width}x${height}`);
      const from = page.console.length;
      await page.reload();
      await page.waitForConsole(/^web: settings store kept in the page, \d+ settings, levels clean: 1$/,
                                kSeconds, from);
      assert.deepEqual(errorsOf(page), []);
      await page.evaluate('localStorage.clear()');
      await page.send('Page.close');
    }
  },

  async 'the player cleans all 28 levels with the desktop lines on a tablet and a phone'(browser, url) {
    for (const [width, height] of [[1024, 768], [2340, 1080]]) {
      const page = await browser.newPage(width, height);
      await page.open(`${url}/index.html?autoplay=1-28&seed=11`);
      const summary = await page.waitForConsole(/^autoplay: /, 600);
      assert.match(summary, /^autoplay: 28 of 28 levels clean/, `${width}x${height}`);
      const lines = page.console.map((entry) => entry.text).filter((text) => /^level \d+ clean:/.test(text));
      assert.deepEqual(lines, desktopProgress('1-28', '11', `${width}x${height}`), `${width}x${height}`);
      assert.deepEqual(errorsOf(page), []);
      await page.evaluate('localStorage.clear()');
      await page.send('Page.close');
    }
  },
};

async function main() {
  const chosen = Object.entries(cases).filter(
      ([name]) => !process.env.WEB_CASES || new RegExp(process.env.WEB_CASES).test(name));
  if (chosen.length === 0) {
    console.log(`no case matches ${process.env.WEB_CASES}`);
    process.exit(1);
  }
  const server = await serve(site);
  const browser = await launch();
  let failed = 0;
  try {
    for (const [name, run] of chosen) {
      try {
        await run(browser, server.url);
        console.log(`ok: ${name}`);
      } catch (error) {
        ++failed;
        console.log(`FAILED: ${name}\n${error.stack || error}`);
      }
    }
  } finally {
    await browser.close();
    await server.close();
  }
  console.log(`${chosen.length - failed} passed, ${failed} failed`);
  process.exit(failed === 0 ? 0 : 1);
}

main();
