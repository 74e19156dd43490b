'use strict';
// The game's page keeps every setting a flush made durable across reloads at random moments:
// while the built-in player plays, the page is reloaded ten times at seeded random moments, and
// each time the store the new page opens with is exactly what the last durable flush before the
// reload held (the store says a digest of all it holds when it opens and after each flush; a
// journal in the tab's sessionStorage keeps what it says while a page unloads).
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

// What a page's store says while the page unloads never reaches the protocol, and a reload
// hides the page first, which the game answers with a flush. So every page also writes each line
// its store says into the tab's sessionStorage, which a reload keeps, in the same task as the
// store's own write: the journal of all the pages' store lines, each with the number of the page.
const kJournal = `(() => {
  const page = Number(sessionStorage.getItem('store-journal-pages') || 0) + 1;
  sessionStorage.setItem('store-journal-pages', String(page));
  const log = console.log.bind(console);
  console.log = (...args) => {
    const text = args.join(' ');
    if (text.startsWith('web: settings ')) {
      const journal = JSON.parse(sessionStorage.getItem('store-journal') || '[]');
      journal.push([page, text]);
      sessionStorage.setItem('store-journal', JSON.stringify(journal));
    }
    log(...args);
  };
})();`;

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
  await page.send('Page.addScriptToEvaluateOnNewDocument', { source: kJournal });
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
  let unseenFlushes = 0;  // said while a page unloaded: only the journal has them
  const moments = [];
  for (let reload = 1; reload <= 10; ++reload) {
    // While the player plays: mostly within a level, now and then past its end.
    const wait = 200 + random() * level;
    moments.push(Math.round(wait));
    await sleep(wait);
    const before = opened;
    await page.reload();
    opened = await waitForLineIndex(page, kOpened, before + 1);
    // What the last page made durable (its last flush, the one at its unloading among them), or
    // what it opened with if it flushed nothing.
    const { journal, now } = await page.evaluate(`({
      journal: JSON.parse(sessionStorage.getItem('store-journal') || '[]'),
      now: Number(sessionStorage.getItem('store-journal-pages')) })`);
    const last = journal.filter(([number]) => number === now - 1).map(([, text]) => text)
        .filter((text) => kOpened.test(text) || kFlushed.test(text));
    assert.ok(last.length > 0 && kOpened.test(last[0]), `reload ${reload}: the journal has the last page`);
    const lastSaid = last[last.length - 1];
    const expected = (lastSaid.match(kFlushed) || lastSaid.match(kOpened)).slice(1);
    if (last.some((text) => kFlushed.test(text))) ++reloadsAfterAFlush;
    const seen = page.console.slice(before, opened).filter((entry) => kFlushed.test(entry.text));
    unseenFlushes += last.filter((text) => kFlushed.test(text)).length - seen.length;
    const got = page.console[opened].text.match(kOpened).slice(1);
    assert.deepEqual(got, expected, `reload ${reload} after ${moments[reload - 1]} ms: ` +
                     `${got[0]} keys, digest ${got[1]}; the last flush held ${expected[0]}, ${expected[1]}`);
  }
  console.log(`  the first level in ${level} ms; reloads after ${moments.join(', ')} ms; ` +
              `${reloadsAfterAFlush} of them after a flush, ${unseenFlushes} flushes seen only ` +
              'in the journal');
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
