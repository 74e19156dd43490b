'use strict';
// The settings store in a page: what a flush wrote survives reloads, even a reload right after
// the flush; a damaged copy in the page's storage is reported and what it held is recovered; a
// missing one starts fresh.
//
// usage: node store_test.js SITE_FOLDER
const assert = require('node:assert/strict');
const { launch, serve } = require('./devtools');

const kKey = 'tidyburg/settings.sqlite';
const kProbe = /store probe: loads (\d+), flushed (yes|no), in memory (yes|no)/;

async function main() {
  const site = await serve(process.argv[2]);
  const browser = await launch();
  try {
    const page = await browser.newPage(800, 600);
    const url = `${site.url}/test/store-probe.html`;
    // What the probe reported on its last load.
    const loads = async (from) => {
      const line = await page.waitForConsole(kProbe, 20, from);
      const [, count, flushed, inMemory] = line.match(kProbe);
      assert.equal(flushed, 'yes', line);
      assert.equal(inMemory, 'no', line);
      return Number(count);
    };

    let from = page.console.length;
    await page.open(url);
    assert.equal(await loads(from), 1, 'a fresh page starts with an empty store');

    // Each reload comes right after the previous load's flush returned: nothing flushed is lost.
    for (let expected = 2; expected <= 6; ++expected) {
      from = page.console.length;
      await page.reload();
      assert.equal(await loads(from), expected);
    }

    // The page's copy damaged: the damage is reported, and every setting that can still be read
    // is kept (a file that is no store at all is set aside by the store, as on the desktop).
    const kept = await page.evaluate(`localStorage.getItem(${JSON.stringify(kKey)})`);
    assert.ok(kept && kept.length > 100, 'the store is kept in the page storage');
    const damages = [
      { what: 'its end cut off', text: kept.slice(0, kept.length - 8) + '!!!!!!!!',
        said: /page storage tidyburg\/settings\.sqlite is damaged: \d+ bytes/, loads: 7 },
      { what: 'text that is no store', text: Buffer.from('no settings here').toString('base64'),
        said: /settings store \/data\/settings\.sqlite is damaged .*set aside as/, loads: 1 },
      { what: 'nothing readable', text: '%%%%',
        said: /page storage tidyburg\/settings\.sqlite is damaged: 0 bytes/, loads: 1 },
    ];
    for (const damage of damages) {
      await page.evaluate(`localStorage.setItem(${JSON.stringify(kKey)}, ${JSON.stringify(damage.text)})`);
      from = page.console.length;
      await page.reload();
      await page.waitForConsole(damage.said, 20, from);
      assert.equal(await loads(from), damage.loads, damage.what);
    }

    // Removed altogether (storage cleared): a fresh store, said without a warning.
    await page.evaluate(`localStorage.removeItem(${JSON.stringify(kKey)})`);
    from = page.console.length;
    await page.reload();
    assert.equal(await loads(from), 1);
    assert.deepEqual(page.console.slice(from).filter((entry) => entry.type !== 'log'), []);

    const errors = page.console.filter((entry) => entry.type === 'error' || entry.type === 'exception');
    assert.deepEqual(errors, []);
  } finally {
    await browser.close();
    await site.close();
  }
}

main().then(() => console.log('store_test: passed'), (error) => {
  console.error(`store_test: ${error.stack || error}`);
  process.exit(1);
});
