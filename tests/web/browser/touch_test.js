'use strict';
// The game's page keeps every setting a flush made durable across reloads at random moments:
// while the built-in player plays, the page is reloaded ten times at seeded random moments, and
// each time the store the new page opens with is exactly what the last durable flush before the
// reload held (the store says a digest of all it holds when it opens and after each flush).
//
// usage: node touch_test.js SITE_FOLDER [RELOAD_SEED]
const assert = require('node:assert/strict');
const { launch, serve } = require('./devtools');

const [site, reloadSeedArgument] = process.argv.slice(2);
const kSeconds = 60;

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

function errorsOf(page) {
  return page.console.filter((entry) => entry.type === 'error' || entry.type === 'exception');
}

// A small seeded source of numbers in [0, 1), so that a failing run can be repeated.
function seededRandom(seed) {
  let state = seed >>> 0;
  return () => {
    state = (state + 0x6D2B79F5) >>> 0;
    let t = state;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

const kOpened = /^web: settings store opened, (\d+) keys, digest ([0-9a-f]{16})$/;
const kFlushed = /^web: settings flushed \d+ keys, (\d+) kept, digest ([0-9a-f]{16})$/;

function indexOfLine(page, pattern, start) {
  for (let i = start; i < page.console.length; ++i) if (pattern.test(page.console[i].text)) return i;
  return -1;
}

async function waitForLineIndex(page, pattern, start) {
  const deadline = Date.now() + kSeconds * 1000;
  for (;;) {
    const index = indexOfLine(page, pattern, start);
    if (index >= 0) return index;
    if (Date.now() > deadline) {
      throw new Error(`no console line ${pattern}; the page said:\n` +
                      page.console.slice(start).map((entry) => `  [${entry.type}] ${entry.text}`).join('\n'));
    }
    await sleep(10);
  }
}

async function reloadsKeepWhatWasFlushed(browser, url, seed) {
  const random = seededRandom(seed);
  const page = await browser.newPage(1024, 768);
  await page.open(`${url}/index.html?autoplay=1-28&seed=7`);
  const begun = Date.now();
  let opened = await waitForLineIndex(page, kOpened, 0);
  assert.equal(page.console[opened].text.match(kOpened)[1], '0', 'a fresh page starts with no settings');
  // The first level played to its end: from then on each new page flushes soon after it opens
  // (the player starts the cleaned level over) and again when the level is clean once more. How
  // long the first level took here says how far apart the reload moments may fall.
  const firstLaunch = await waitForLineIndex(page, kFlushed, opened + 1);
  await waitForLineIndex(page, kFlushed, firstLaunch + 1);
  const level = Date.now() - begun;
  let reloadsAfterAFlush = 0;
  const moments = [];
  for (let reload = 1; reload <= 10; ++reload) {
    // While the player plays: mostly within a level, now and then past its end.
    const wait = 200 + random() * level;
    moments.push(Math.round(wait));
    await sleep(wait);
    const before = opened;
    await page.reload();
    opened = await waitForLineIndex(page, kOpened, before + 1);
    // What the last page made durable, or what it opened with if it flushed nothing.
    let expected = page.console[before].text.match(kOpened).slice(1);
    for (let i = before + 1; i < opened; ++i) {
      const flushed = page.console[i].text.match(kFlushed);
      if (flushed) expected = flushed.slice(1);
    }
    if (indexOfLine(page, kFlushed, before + 1) >= 0 && indexOfLine(page, kFlushed, before + 1) < opened) {
      ++reloadsAfterAFlush;
    }
    const got = page.console[opened].text.match(kOpened).slice(1);
    assert.deepEqual(got, expected, `reload ${reload} after ${moments[reload - 1]} ms: ` +
                     `${got[0]} keys, digest ${got[1]}; the last flush held ${expected[0]}, ${expected[1]}`);
  }
  console.log(`  the first level in ${level} ms; reloads after ${moments.join(', ')} ms; ` +
              `${reloadsAfterAFlush} of them after a flush`);
  // Without a flush between two loads the reloads would have checked nothing new.
  assert.ok(reloadsAfterAFlush > 1, 'the pages flushed between reloads');
  assert.deepEqual(errorsOf(page), []);
  await page.evaluate('localStorage.clear()');
  await page.send('Page.close');
}

async function main() {
  const reloadSeed = reloadSeedArgument !== undefined ? Number(reloadSeedArgument)
                                                      : Math.floor(Math.random() * 4294967296);
  console.log(`reload moments seed ${reloadSeed} (give it as the second argument to repeat them)`);
  const server = await serve(site);
  const browser = await launch();
  const cases = {
    'reloads at random moments while the player plays lose no flushed setting':
      () => reloadsKeepWhatWasFlushed(browser, server.url, reloadSeed),
  };
  let failed = 0;
  try {
    for (const [name, run] of Object.entries(cases)) {
      try {
        await run();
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
  console.log(`${Object.keys(cases).length - failed} passed, ${failed} failed`);
  process.exit(failed === 0 ? 0 : 1);
}

main();
