// The web build in a real browser (headless Chromium as a phone: 390x844 at 3x, touch): the
// level-one tutorial played by touches where the hand points, the win and the next level, a
// reload, a killed browser, a new build, a visit with the server gone, and a desktop browser
// without WebGL. Prints the figures of the run (bytes of a first visit, time to the first frame,
// frame times) against their goals, and one closing line "N passed, N failed".
//
//   node tests/web/browser-test.js SITE OUT   (SITE: build/web; OUT: screenshots and the log)
'use strict';
const childProcess = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const readline = require('readline');
const puppeteer = require('puppeteer-core');

const [site, out] = process.argv.slice(2);
if (!site || !out) {
  console.error('usage: node browser-test.js SITE OUT');
  process.exit(2);
}
fs.mkdirSync(out, {recursive: true});
const serveScript = path.join(__dirname, '..', '..', 'web', 'serve.py');
const chromium = process.env.CHROMIUM || '/usr/bin/chromium';
const phone = {width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true};

let passed = 0;
let failed = 0;
function check(name, ok, detail) {
  if (ok) {
    passed++;
    console.log(`ok   ${name}`);
  } else {
    failed++;
    console.log(`FAIL ${name}${detail === undefined ? '' : ': ' + detail}`);
  }
  return ok;
}
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// The page's server; its log lines ("GET /path status bytes") are kept for the byte count.
async function startServer(folder = site) {
  const server = childProcess.spawn('python3', [serveScript, folder, '0'],
                                    {stdio: ['ignore', 'pipe', 'inherit']});
  const lines = readline.createInterface({input: server.stdout});
  server.responses = [];
  const url = await new Promise((resolve, reject) => {
    server.on('exit', (code) => reject(new Error(`the server stopped (${code})`)));
    lines.on('line', (line) => {
      if (line.startsWith('http://')) {
        resolve(line);
      } else {
        const m = /^(\S+) (\S+) (\d+) (\d+)$/.exec(line);
        if (m) server.responses.push({method: m[1], where: m[2], status: +m[3], bytes: +m[4]});
        else console.log(`     server: ${line}`);
      }
    });
  });
  server.url = url;
  return server;
}

async function launch(profile, extraArgs = []) {
  const browser = await puppeteer.launch({
    executablePath: chromium,
    headless: true,
    userDataDir: profile,
    args: ['--no-sandbox', '--enable-unsafe-swiftshader', '--use-angle=swiftshader',
           '--no-first-run', '--no-default-browser-check', ...extraArgs],
  });
  const page = (await browser.pages())[0] || await browser.newPage();
  await page.setViewport(phone);
  page.errors = [];
  page.on('console', (m) => {
    if (m.type() === 'error') page.errors.push(m.text());
  });
  page.on('pageerror', (e) => page.errors.push(String(e)));
  return {browser, page};
}

// Opens the page and waits for the game's first frame, then for the game scene; its state.
async function open(page, url) {
  await page.goto(url + '?test', {waitUntil: 'load'});
  await page.waitForFunction(
    () => window.zephyrtilesTest && window.zephyrtilesTest.module.zephyrtilesFirstFrame !== undefined,
    {timeout: 20000});
  return waitForState(page, (s) => s.scene === 1 && s.levelRecord, 'the game scene');
}

const state = (page) => page.evaluate(() => window.zephyrtilesTest.state());

async function waitForState(page, test, what, timeout = 10000) {
  const end = Date.now() + timeout;
  let s;
  while (Date.now() < end) {
    s = await state(page);
    if (test(s)) return s;
    await sleep(50);
  }
  const brief = s && {scene: s.scene, gameState: s.gameState, Level: s.Level, selection: s.selection,
                     panels: s.panels, tutorial: s.tutorial, slots: s.slots && s.slots.map((x) => x.letter)};
  throw new Error(`waited ${timeout} ms for ${what}; state: ${JSON.stringify(brief)}`);
}

// A touch at a point given as fractions of the canvas.
async function touch(page, at) {
  const box = await page.evaluate(() => {
    const r = document.getElementById('canvas').getBoundingClientRect();
    return {x: r.left, y: r.top, w: r.width, h: r.height};
  });
  await page.touchscreen.tap(box.x + at.x * box.w, box.y + at.y * box.h);
}

async function touchCanvas(page, x, y) {
  await touch(page, await page.evaluate((x, y) => window.zephyrtilesTest.canvasPoint(x, y), x, y));
}

// An object by its name, a card by its letter, a slot by its index.
async function touchWhere(page, kind, what) {
  const at = await page.evaluate((k, w) => window.zephyrtilesTest[k + 'Point'](w), kind, what);
  if (!at) throw new Error(`no ${kind} ${what} to touch`);
  await touch(page, at);
}

// Every file of the data folder as the page holds it, and whether the page's storage has all of
// it (no copy running or asked for).
const dataFolder = (page) => page.evaluate(() => {
  const FS = window.zephyrtilesTest.module.FS;
  const files = {};
  const walk = (folder) => {
    for (const name of FS.readdir(folder)) {
      if (name === '.' || name === '..') continue;
      const file = folder + '/' + name;
      const mode = FS.stat(file).mode;
      if (FS.isDir(mode)) walk(file);
      else if (FS.isFile(mode)) files[file.slice('/data/'.length)] = FS.readFile(file, {encoding: 'utf8'});
    }
  };
  walk('/data');
  return files;
});
const storageIdle = (page) => page.waitForFunction(
  () => window.zephyrtilesTest.module.zephyrtilesStorage.idle(), {timeout: 10000});

// The save set, without the append-only analytics log (not one of its files).
function saveSet(files) {
  const set = {...files};
  delete set['analytics.jsonl'];
  return set;
}

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted.length ? sorted[Math.floor(sorted.length / 2)] : NaN;
}

async function screenshot(page, name) {
  const file = path.join(out, name + '.png');
  await page.screenshot({path: file});
  const size = fs.statSync(file).size;
  check(`screenshot ${name} written`, size > 10000, `${size} bytes`);
}

// Where the tutorial's hand points: its fingertip's target where the state tells it, else the
// hand itself.
const pointedAt = (s) => s.tutorial.target || s.tutorial.hand;

async function playTutorial(page) {
  for (let step = 1; step <= 9; step++) {
    const s = await waitForState(page, (s) => s.tutorial.handShown && s.tutorial.step === step,
                                 `tutorial step ${step}`);
    if (step === 1) await screenshot(page, 'phone-tutorial');
    const at = pointedAt(s);
    await touchCanvas(page, at.x, at.y);
    if (step < 9) {
      await waitForState(page, (s) => s.tutorial.step === step + 1, `the touch of step ${step}`);
    }
  }
  return waitForState(page, (s) => s.tutorial.done && s.gameState === 'Finish', 'the win');
}

// Browser profiles and the site's copy, removed at the end.
const temporaries = [];
function temporary(prefix) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), prefix));
  temporaries.push(dir);
  return dir;
}

async function main() {
  const profile = temporary('zephyrtiles-web-');
  // A copy of the site, which becomes a new build half-way through.
  const served = temporary('zephyrtiles-site-');
  fs.cpSync(site, served, {recursive: true});
  let server = await startServer(served);
  let {browser, page} = await launch(profile);
  try {
    // A first visit: what it downloads, and how soon the game draws.
    const first = await open(page, server.url);
    const firstFrame = await page.evaluate(() => window.zephyrtilesTest.module.zephyrtilesFirstFrame);
    check('a first visit opens the level-one tutorial', first.scene === 1 && first.Level === 0,
          JSON.stringify({scene: first.scene, Level: first.Level}));
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null ||
                                      caches.keys().then((k) => k.length > 0), {timeout: 10000});
    await sleep(500);
    const firstVisitBytes = server.responses.reduce((sum, r) => sum + r.bytes, 0);
    fs.writeFileSync(path.join(out, 'first-visit.log'),
                     server.responses.map((r) => `${r.method} ${r.where} ${r.status} ${r.bytes}`).join('\n') + '\n');
    await screenshot(page, 'phone-start');

    // The canvas has the phone's own pixels (sharp text) and fills the screen without scrolling;
    // the manifest makes it an app of its own, in portrait, with the game's icons.
    const fit = await page.evaluate(() => {
      const c = document.getElementById('canvas');
      const r = c.getBoundingClientRect();
      return {width: c.width, height: c.height, css: [r.width, r.height],
              scroll: [document.documentElement.scrollWidth, document.documentElement.scrollHeight]};
    });
    check('the canvas fills the phone at its pixel ratio',
          fit.width === phone.width * phone.deviceScaleFactor &&
          fit.height === phone.height * phone.deviceScaleFactor &&
          fit.css[0] === phone.width && fit.css[1] === phone.height &&
          fit.scroll[0] <= phone.width && fit.scroll[1] <= phone.height, JSON.stringify(fit));
    const manifest = await page.evaluate(async () => {
      const m = await (await fetch(document.querySelector('link[rel=manifest]').href)).json();
      const icons = await Promise.all(m.icons.map(async (i) => {
        const b = await createImageBitmap(await (await fetch(i.src)).blob());
        return `${b.width}x${b.height}` === i.sizes;
      }));
      return {display: m.display, orientation: m.orientation, icons};
    });
    check('the manifest installs it standalone in portrait with its icons',
          manifest.display === 'standalone' && manifest.orientation === 'portrait' &&
          manifest.icons.length >= 2 && manifest.icons.every(Boolean), JSON.stringify(manifest));

    // The tutorial by touches, the win, and the next level by a touch.
    await page.evaluate(() => { window.zephyrtilesTest.module.zephyrtilesFrameTimes = []; });
    const won = await playTutorial(page);
    const frames = await page.evaluate(() => window.zephyrtilesTest.module.zephyrtilesFrameTimes);
    await page.evaluate(() => { window.zephyrtilesTest.module.zephyrtilesFrameTimes = null; });
    check('touching where the hand points wins level one',
          won.levelRecord.CompletedCount === won.levelRecord.TotalLetterCount);
    // Sound: SDL's audio context, which browsers start only after a touch, runs after these.
    const audio = await page.evaluate(() => {
      const sdl = window.zephyrtilesTest.module.SDL2;
      return sdl && sdl.audioContext ? sdl.audioContext.state : null;
    });
    if (audio === null) console.log('     (this build plays no sound)');
    else check('the sound runs after the touches', audio === 'running', audio);
    const winPanel = await waitForState(page, (s) => s.panels.win, 'the win panel');
    await sleep(800);
    await screenshot(page, 'phone-win');
    await touchWhere(page, 'object', 'NextButton');
    const next = await waitForState(page, (s) => s.gameState === 'Start' &&
                                              s.levelRecord.LevelIndex === 2, 'level 2');
    check('next leads to level 2 with the tutorial recorded',
          next.texts.levelInfo === 'Level 2' && next.tutorial.recorded === true &&
          next.currency > 0, JSON.stringify({currency: next.currency, win: winPanel.texts.winCurrencyText}));

    // A reload: level 2, the coins and the slots as they were.
    await storageIdle(page);
    const before = await state(page);
    const afterReload = await open(page, server.url);
    check('a reload keeps the level, the coins and the slots',
          afterReload.CurrentLevel === before.CurrentLevel && afterReload.Level === before.Level &&
          afterReload.currency === before.currency &&
          JSON.stringify(afterReload.slots) === JSON.stringify(before.slots) &&
          afterReload.levelRecord.LevelIndex === 2,
          JSON.stringify({before: [before.Level, before.currency], after: [afterReload.Level, afterReload.currency]}));

    // A killed browser in the middle of play: the stored set is the last whole one, before or
    // after the move that was being saved.
    await sleep(1500);  // the level's cards are dealt onto the board
    const l2 = await waitForState(page, (s) => s.board.some((c) => c.touchable), 'a card to touch');
    const card = l2.board.find((c) => c.touchable);
    await storageIdle(page);
    const setBefore = saveSet(await dataFolder(page));
    await touchWhere(page, 'card', card.touchable);
    await waitForState(page, (s) => s.selection !== null, 'the card selected');
    await touchWhere(page, 'slot', 0);
    await waitForState(page, (s) => s.slots[0].IsFull, 'the card in slot 0');
    // The page goes hidden (as when the phone shows another app): the game saves and the page
    // starts storing it; the browser is killed without waiting for that.
    const flushes = await page.evaluate(() => window.zephyrtilesTest.module.zephyrtilesStorage.flushes);
    await page.evaluate(() => {
      Object.defineProperty(document, 'hidden', {value: true, configurable: true});
      Object.defineProperty(document, 'visibilityState', {value: 'hidden', configurable: true});
      document.dispatchEvent(new Event('visibilitychange'));
    });
    const storing = await page.evaluate(() => {
      const s = window.zephyrtilesTest.module.zephyrtilesStorage;
      return {running: s.running, wanted: s.wanted};
    });
    const setAfter = saveSet(await dataFolder(page));
    fs.writeFileSync(path.join(out, 'save-sets.json'), JSON.stringify({setBefore, setAfter}, null, 1));
    check('a hidden page saves and starts storing at once', storing.running &&
          JSON.stringify(setAfter) !== JSON.stringify(setBefore), JSON.stringify({storing, flushes}));
    browser.process().kill('SIGKILL');
    await new Promise((r) => browser.process().once('exit', r));
    ({browser, page} = await launch(profile));
    const revived = await open(page, server.url);
    const setRevived = saveSet(await dataFolder(page));
    const same = (a, b) => JSON.stringify(a) === JSON.stringify(b);
    const whole = same(setRevived, setAfter) ? 'the set after the move' :
                  same(setRevived, setBefore) ? 'the set before the move' : null;
    check('after a killed browser the saves are one whole set', whole !== null,
          `files: ${Object.keys(setRevived).join(' ')}`);
    console.log(`     (the browser killed while storing a move kept ${whole})`);
    check('after a killed browser the game opens on level 2',
          revived.levelRecord.LevelIndex === 2 && revived.currency === before.currency,
          JSON.stringify({level: revived.levelRecord.LevelIndex, currency: revived.currency}));

    // A new build on the server: its service worker takes over, drops the old cache and serves
    // the new page, and the progress stays.
    const cachesBefore = await page.evaluate(() => caches.keys());
    for (const f of ['index.html', 'sw.js']) fs.rmSync(path.join(served, f + '.gz'));
    const newPage = fs.readFileSync(path.join(served, 'index.html'), 'utf8')
                      .replace('<title>', '<meta name="zephyrtiles-build" content="next">\n<title>');
    fs.writeFileSync(path.join(served, 'index.html'), newPage);
    const sw = fs.readFileSync(path.join(served, 'sw.js'), 'utf8');
    fs.writeFileSync(path.join(served, 'sw.js'), sw.replace(/const CACHE = '([^']*)';/, "const CACHE = '$1-next';"));
    await open(page, server.url);
    // The new worker fetches every file of the build before it takes over, which took about 11 s
    // here once the word meanings were in the build: time enough for that.
    await page.waitForFunction((old) => caches.keys().then((k) => k.length === 1 && k[0] !== old[0]),
                               {timeout: 30000}, cachesBefore);
    const updated = await open(page, server.url);
    const cachesAfter = await page.evaluate(() => caches.keys());
    const marker = await page.evaluate(
      () => !!document.querySelector('meta[name="zephyrtiles-build"][content="next"]'));
    check('a new build replaces the offline copy whole and keeps the progress',
          marker && cachesAfter.length === 1 && cachesAfter[0].endsWith('-next') &&
          updated.levelRecord.LevelIndex === 2,
          JSON.stringify({cachesBefore, cachesAfter, marker}));

    // Offline: the server gone, a reload still plays.
    server.kill();
    await new Promise((r) => server.once('exit', r));
    const offline = await open(page, server.url);
    await sleep(1500);
    const offCard = offline.board.find((c) => c.touchable);
    await touchWhere(page, 'card', offCard.touchable);
    const selected = await waitForState(page, (s) => s.selection !== null, 'a selection offline');
    check('with the server stopped a reload still plays',
          offline.levelRecord.LevelIndex === 2 && selected.selection.where === 'board');
    check('no errors on the page', page.errors.length === 0, page.errors.join(' | '));
    await browser.close();

    // A desktop browser without WebGL: the software renderer draws the whole canvas, and the
    // mouse and the keys play (the first tutorial step by a click, the second by its key).
    server = await startServer();
    const soft = await launch(temporary('zephyrtiles-web-'),
                              ['--disable-webgl', '--disable-3d-apis']);
    await soft.page.setViewport({width: 1000, height: 700});
    await open(soft.page, server.url);
    const canvas = await soft.page.evaluate(() => {
      const c = document.getElementById('canvas');
      return {width: c.width, height: c.height, cssWidth: c.getBoundingClientRect().width,
              cssHeight: c.getBoundingClientRect().height};
    });
    const s1 = await waitForState(soft.page, (s) => s.tutorial.handShown, 'the hand (software)');
    await screenshot(soft.page, 'desktop-software');
    const at = await soft.page.evaluate((x, y) => window.zephyrtilesTest.canvasPoint(x, y),
                                        pointedAt(s1).x, pointedAt(s1).y);
    await soft.page.mouse.click(at.x * canvas.cssWidth, at.y * canvas.cssHeight);
    await waitForState(soft.page, (s) => s.tutorial.step === 2, 'step 2 by the mouse');
    await soft.page.keyboard.press('1');
    const byKey = await waitForState(soft.page, (s) => s.tutorial.step === 3, 'step 3 by a key');
    check('without WebGL the canvas is drawn whole, and the mouse and the keys play',
          canvas.width === canvas.cssWidth && canvas.height === canvas.cssHeight &&
          byKey.slots.some((slot) => slot.letter === 'T'), JSON.stringify(canvas));
    await soft.browser.close();
    server.kill();

    const drawn = frames.slice(1);  // the first frame after the measure starts may include setup
    const med = median(drawn);
    const max = Math.max(...drawn);
    console.log(`figures: first visit ${(firstVisitBytes / 1e6).toFixed(2)} MB transferred ` +
                `(goal < 4 MB); first frame ${firstFrame.toFixed(0)} ms after navigation ` +
                `(goal < 1500 ms); frame time over level one: median ${med.toFixed(2)} ms, ` +
                `max ${max.toFixed(2)} ms over ${drawn.length} frames (goals < 4 ms, none > 50 ms)`);
    check('a first visit downloads under 4 MB', firstVisitBytes < 4e6, `${firstVisitBytes} bytes`);
    // Times depend on what else the machine runs (the browser draws on the processor here), so
    // a missed time goal is told, not failed.
    const goal = (name, met, figure) =>
      console.log(`${met ? 'goal met   ' : 'goal MISSED'} ${name}: ${figure}`);
    goal('the first frame within 1.5 s', firstFrame < 1500, `${firstFrame.toFixed(0)} ms`);
    goal('the median frame under 4 ms', med < 4, `${med.toFixed(2)} ms`);
    goal('no frame over 50 ms', max <= 50, `${max.toFixed(2)} ms`);
  } catch (e) {
    check('the browser run', false, e.stack || String(e));
    await page.screenshot({path: path.join(out, 'failure.png')}).catch(() => {});
    try { browser.process().kill('SIGKILL'); } catch (_) { /* gone already */ }
    server.kill();
  }
  await sleep(200);  // the killed browsers let go of their profiles
  for (const dir of temporaries) fs.rmSync(dir, {recursive: true, force: true});
  console.log(`${passed} passed, ${failed} failed`);
  process.exit(failed === 0 ? 0 : 1);
}

main();
