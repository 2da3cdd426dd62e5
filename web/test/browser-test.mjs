// Plays the browser build (build-web/) in the system's headless Chromium with a phone's screen and
// touch: the menu is drawn, a tap on Mission starts the tutorial, touch drags steer and aim, the bot
// wins mission 1, a reload keeps the progress; then measures the budgets (download size, time to the
// menu, frame times against the native --bench, the WebAssembly heap). Screenshots go to
// build-web/test-shots/. Run by ./web.sh test. Exit code 0 when every check holds.
//
// The browser is the one on PATH (chromium, chromium-browser) or the one FLAKSTORM_CHROMIUM names;
// nothing is downloaded.
import { spawn, spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';
import { fileURLToPath } from 'node:url';
import puppeteer from 'puppeteer-core';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const site = path.join(root, 'build-web');
const shots = path.join(site, 'test-shots');
const phone = { width: 412, height: 915, deviceScaleFactor: 2.6, isMobile: true, hasTouch: true };
const view = { width: 540, height: 960 };  // the game's portrait view, letterboxed into the page
const benchFrames = 3000;

const results = [];
const pageErrors = [];  // uncaught errors of every page opened
function check(name, ok, detail) {
  results.push({ name, ok, detail });
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${name}${detail ? ': ' + detail : ''}`);
}

function findChromium() {
  if (process.env.FLAKSTORM_CHROMIUM) return process.env.FLAKSTORM_CHROMIUM;
  for (const dir of (process.env.PATH || '').split(path.delimiter)) {
    for (const name of ['chromium', 'chromium-browser']) {
      const file = path.join(dir, name);
      try {
        fs.accessSync(file, fs.constants.X_OK);
        return file;
      } catch { /* not here */ }
    }
  }
  throw new Error('no Chromium on PATH (install Debian\'s chromium, or set FLAKSTORM_CHROMIUM)');
}

// The page's server, on a free localhost port.
function startServer() {
  return new Promise((resolve, reject) => {
    const server = spawn('python3', [path.join(site, 'serve.py'), '0'], { stdio: ['ignore', 'pipe', 'inherit'] });
    server.stdout.on('data', (data) => {
      const m = /localhost:(\d+)/.exec(String(data));
      if (m) resolve({ server, url: `http://localhost:${m[1]}/` });
    });
    server.on('exit', (code) => reject(new Error('the server stopped (' + code + ')')));
  });
}

async function launch(profile) {
  const args = ['--headless', '--disable-gpu', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', `--user-data-dir=${profile}`,
    // WebGL on the CPU: without a GPU, Chromium draws WebGL only when allowed to use SwiftShader.
    '--enable-unsafe-swiftshader', '--autoplay-policy=no-user-gesture-required'];
  // Chromium refuses to start as root with its sandbox; users are not root, so only then is it off.
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  return puppeteer.launch({ executablePath: findChromium(), headless: true, args, ignoreDefaultArgs: ['--enable-automation'] });
}

async function openPage(browser, url, log) {
  const page = await browser.newPage();
  await page.emulate({ viewport: phone, userAgent: 'Mozilla/5.0 (Linux; Android 14; Phone) Mobile Safari/537.36' });
  page.on('console', (m) => log.push(m.text()));
  page.on('pageerror', (e) => {
    log.push('page error: ' + e.message);
    pageErrors.push(e.message);
  });
  await page.goto(url);
  return page;
}

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

async function probe(page) {
  return page.evaluate(() => {
    if (typeof Module === 'undefined' || !Module.calledRun || !Module._flakstorm_probe) return null;
    return JSON.parse(UTF8ToString(Module._flakstorm_probe()));
  });
}

async function waitFor(page, what, test, seconds) {
  const end = Date.now() + seconds * 1000;
  for (;;) {
    const p = await probe(page).catch(() => null);
    if (p && test(p)) return p;
    if (Date.now() > end) throw new Error(`timed out waiting for ${what} (last: ${JSON.stringify(p)})`);
    await sleep(100);
  }
}

// Page coordinates (CSS pixels) of a point of the game's view.
function fromView(x, y) {
  const scale = Math.min(phone.width / view.width, phone.height / view.height);
  const left = (phone.width - view.width * scale) / 2, top = (phone.height - view.height * scale) / 2;
  return { x: left + x * scale, y: top + y * scale };
}

// How many distinct colours a screenshot shows (a blank or single-colour page shows one or two).
async function shot(page, name) {
  const png = await page.screenshot({ encoding: 'base64' });
  fs.writeFileSync(path.join(shots, name), Buffer.from(png, 'base64'));
  return png;
}

async function colours(page, name) {
  const png = await shot(page, name);
  return page.evaluate(async (data) => {
    const blob = await (await fetch('data:image/png;base64,' + data)).blob();
    const bitmap = await createImageBitmap(blob);
    const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
    const ctx = canvas.getContext('2d');
    ctx.drawImage(bitmap, 0, 0);
    const px = ctx.getImageData(0, 0, bitmap.width, bitmap.height).data;
    const seen = new Set();
    for (let i = 0; i < px.length; i += 4 * 7) seen.add((px[i] << 16) | (px[i + 1] << 8) | px[i + 2]);
    return seen.size;
  }, png);
}

// Touches as the phone sends them, several fingers at once (Chrome's touch emulation).
async function touch(cdp, type, points) {
  await cdp.send('Input.dispatchTouchEvent', {
    type, touchPoints: points.map((p) => ({ x: p.x, y: p.y, id: p.id, radiusX: 8, radiusY: 8, force: 1 })),
  });
}

function percentile(line, name) {
  const m = new RegExp(`bench: ${name} ms\\s+p50 ([\\d.]+)\\s+p90 ([\\d.]+)\\s+p99 ([\\d.]+)`).exec(line);
  return m ? Number(m[3]) : NaN;
}

// Schemes 2 (direct touch) and 3 (one stick) in the tutorial, each in a browser context of its own whose
// stored settings choose it: one finger held on the ground ahead moves the tank in both.
async function checkScheme(browser, url, scheme, name) {
  const context = await browser.createBrowserContext();
  const log = [];
  try {
    const page = await context.newPage();
    await page.emulate({ viewport: phone, userAgent: 'Mozilla/5.0 (Linux; Android 14; Phone) Mobile Safari/537.36' });
    page.on('console', (m) => log.push(m.text()));
    page.on('pageerror', (e) => pageErrors.push(e.message));
    await page.goto(url);
    await waitFor(page, 'the menu', (p) => p.state === 'MENU', 30);
    await page.evaluate((id) => {
      let config = {};  // a first visit has saved no settings yet: the others keep their defaults
      try { config = JSON.parse(new TextDecoder().decode(FS.readFile('/data/config.json'))); } catch { /* none */ }
      config.touchId = id;
      config.touchChosen = true;
      FS.writeFile('/data/config.json', JSON.stringify(config));
      Module.persist();
    }, scheme);
    await page.waitForFunction(() => Module.persisted(), { timeout: 10000 });
    await page.reload();
    await waitFor(page, 'the menu', (p) => p.state === 'MENU', 30);
    await sleep(2500);
    const mission = fromView(270, 625);
    await page.touchscreen.tap(mission.x, mission.y);
    await waitFor(page, 'the tutorial', (p) => p.state === 'TUTORIAL' && p.tank, 10);
    await sleep(5000);  // the tank drives in
    const cdp = await page.createCDPSession();
    const before = await probe(page);
    // Direct touch: a finger on the ground far to the right; one stick: pushed to the right.
    const at = scheme === 2 ? fromView(480, 800) : fromView(270, 820);
    await touch(cdp, 'touchStart', [{ ...at, id: 1 }]);
    for (let i = 1; i <= 8; ++i) {
      await touch(cdp, 'touchMove', [{ x: at.x + (scheme === 2 ? 0 : 8 * i), y: at.y, id: 1 }]);
      await sleep(40);
    }
    await sleep(2000);
    const during = await probe(page);
    await shot(page, `3c-scheme-${scheme}.png`);
    await touch(cdp, 'touchEnd', []);
    check(`scheme ${scheme} (${name}) steers by touch`, during.x > before.x + 0.3, `x ${before.x} -> ${during.x}`);
  } catch (e) {
    check(`scheme ${scheme} (${name}) steers by touch`, false, e.message + ' | ' + log.slice(-3).join(' | '));
  } finally {
    await context.close();
  }
}

async function main() {
  fs.mkdirSync(shots, { recursive: true });
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'flakstorm-chromium-'));
  const { server, url } = await startServer();
  const browser = await launch(profile);
  try {
    // 1. The menu, on a first visit.
    let log = [];
    const t0 = Date.now();
    let page = await openPage(browser, url, log);
    await waitFor(page, 'the menu', (p) => p.state === 'MENU', 30);
    const firstFrame = await page.evaluate(() => Module.firstFrameAt);
    check('time from page load to the first frame of the menu under 2 s', firstFrame < 2000,
      `${firstFrame.toFixed(0)} ms (game start-up ${(await page.evaluate(() => Module.startupMs)).toFixed(0)} ms; ` +
      `${Date.now() - t0} ms to the menu state as the test saw it)`);
    await sleep(2500);  // the menu's opening sweep
    const menuColours = await colours(page, '1-menu.png');
    check('the menu is drawn', menuColours > 50, `${menuColours} colours in the screenshot`);
    const canvas = await page.evaluate(() => {
      const c = document.getElementById('canvas');
      return { w: c.width, h: c.height, cssW: c.clientWidth, cssH: c.clientHeight, scroll: document.scrollingElement.scrollHeight };
    });
    check('the canvas fills the viewport at the pixel ratio',
      canvas.cssW === phone.width && canvas.cssH === phone.height &&
      Math.abs(canvas.w - phone.width * phone.deviceScaleFactor) <= 1 && Math.abs(canvas.h - phone.height * phone.deviceScaleFactor) <= 1,
      `${canvas.w}x${canvas.h} pixels for ${canvas.cssW}x${canvas.cssH} CSS pixels`);

    // 2. A tap on Mission starts the tutorial, and the sound (browsers start it only on a gesture).
    const audio = () => page.evaluate(() => {
      const sdl = Module.SDL2;
      return sdl && sdl.audioContext ? sdl.audioContext.state + (sdl.audio && sdl.audio.scriptProcessorNode ? ', playing' : '') : 'none';
    });
    // Headless Chromium lets sound start without a gesture whatever the policy says: the context is
    // suspended here as a phone's browser keeps it until the first gesture.
    await page.evaluate(() => Module.SDL2 && Module.SDL2.audioContext && Module.SDL2.audioContext.suspend());
    const audioBefore = await audio();
    const mission = fromView(270, 625);
    await page.touchscreen.tap(mission.x, mission.y);
    await sleep(500);
    const audioAfter = await audio();
    check('the sound starts on the first touch', !audioBefore.startsWith('running') && audioAfter === 'running, playing',
      `audio ${audioBefore} before the tap, ${audioAfter} after`);
    const tutorial = await waitFor(page, 'the tutorial', (p) => p.state === 'TUTORIAL', 10).catch((e) => e);
    check('a tap on Mission starts the tutorial', !(tutorial instanceof Error), tutorial instanceof Error ? tutorial.message : '');
    await sleep(300);
    await shot(page, '2-tutorial.png');

    // 3. Touch drags: the left stick steers (right, then left, as the tutorial asks), then two fingers
    // at once: the left one steers while the right one aims (its stick shows from the aiming step on).
    if (!(tutorial instanceof Error)) {
      await waitFor(page, 'the tank', (p) => p.tank, 10);
      await sleep(5000);  // the tank drives in
      const cdp = await page.createCDPSession();
      const left = fromView(120, 820), right = fromView(420, 820);
      const drag = async (fingers, steps) => {
        for (let i = 1; i <= steps; ++i) {
          await touch(cdp, 'touchMove', fingers.map((f) => ({ x: f.x + f.dx * i / steps, y: f.y + f.dy * i / steps, id: f.id })));
          await sleep(40);
        }
      };
      const start = await probe(page);
      await touch(cdp, 'touchStart', [{ ...left, id: 1 }]);
      await drag([{ ...left, dx: 60, dy: 0, id: 1 }], 8);
      await sleep(2500);
      const rightwards = await probe(page);
      await touch(cdp, 'touchEnd', []);
      await touch(cdp, 'touchStart', [{ ...left, id: 3 }]);
      await drag([{ ...left, dx: -60, dy: 0, id: 3 }], 8);
      await sleep(2500);
      const leftwards = await probe(page);
      await touch(cdp, 'touchEnd', []);
      check('a drag on the left stick steers the tank', rightwards.x > start.x + 0.3 && leftwards.x < rightwards.x - 0.3,
        `x ${start.x} -> ${rightwards.x} (dragged right) -> ${leftwards.x} (dragged left)`);
      await sleep(1500);
      const before = await probe(page);
      await touch(cdp, 'touchStart', [{ ...left, id: 4 }]);
      await touch(cdp, 'touchStart', [{ ...left, id: 4 }, { ...right, id: 5 }]);
      await drag([{ ...left, dx: 60, dy: 0, id: 4 }, { ...right, dx: -50, dy: -70, id: 5 }], 10);
      await sleep(1000);
      const during = await probe(page);
      await shot(page, '3-steer-and-aim.png');
      await touch(cdp, 'touchEnd', []);
      check('two fingers at once: the left steers and the right aims the gun',
        Math.abs(during.gun - before.gun) > 10 && during.x > before.x + 0.2,
        `gun ${before.gun} -> ${during.gun} degrees, x ${before.x} -> ${during.x}`);

      // A hidden tab pauses; the keyboard's Escape resumes from the pause screen; the back gesture pauses.
      const other = await browser.newPage();
      await other.bringToFront();
      await sleep(1500);
      const hidden = await page.evaluate(() => document.visibilityState);
      await page.bringToFront();
      await other.close();
      const paused = await waitFor(page, 'the pause', (p) => p.state === 'PAUSE', 5).catch((e) => e);
      check('a hidden tab pauses the game', !(paused instanceof Error),
        `the page was ${hidden}` + (paused instanceof Error ? '; ' + paused.message : ''));
      await sleep(1500);  // the pause screen opens
      await page.keyboard.press('Escape');
      const resumed = await waitFor(page, 'the tutorial again', (p) => p.state === 'TUTORIAL', 5).catch((e) => e);
      check('Escape on the keyboard resumes from the pause screen', !(resumed instanceof Error),
        resumed instanceof Error ? resumed.message : '');
      await sleep(1500);
      await page.evaluate(() => history.back());
      const back = await waitFor(page, 'the pause after back', (p) => p.state === 'PAUSE', 5).catch((e) => e);
      check('the back gesture pauses the game', !(back instanceof Error), back instanceof Error ? back.message : '');
      await shot(page, '3b-paused-by-back.png');
    }
    await page.close();
    await checkScheme(browser, url, 2, 'direct touch');
    await checkScheme(browser, url, 3, 'one stick');

    // 4. The bot wins mission 1 in the browser, through the same injected input as on the desktop. Its
    // play follows the page's real frame times, so a game is not repeatable: a lost one is played once
    // more with another seed (both are reported).
    let won = null, outcome = '';
    for (const seed of [2, 3]) {
      if (seed !== 2) await page.close();
      log = [];
      page = await openPage(browser, url + `?autoplay=1&missions=1&seed=${seed}`, log);
      await sleep(40000);
      await shot(page, '4-bot-playing.png');
      await page.waitForFunction(() => Module.exitCode !== undefined, { timeout: 600000, polling: 1000 })
        .catch(() => log.push('the bot run did not end within 10 minutes'));
      const line = log.find((l) => /^flakstorm: mission 1: /.test(l)) || log.filter((l) => /mission|error/i.test(l)).slice(-3).join(' | ');
      outcome += `seed ${seed}: ${line}; `;
      if (/mission 1: won/.test(line) && (await page.evaluate(() => Module.exitCode)) === 0) {
        won = line;
        break;
      }
    }
    check('the bot wins mission 1', !!won, outcome);
    await page.waitForFunction(() => Module.persisted(), { timeout: 10000 });
    const heap = await page.evaluate(() => HEAPU8.length / 1048576);
    await page.close();

    // 5. A reload (a new visit in the same browser) finds the progress in the browser's storage.
    log = [];
    page = await openPage(browser, url, log);
    await waitFor(page, 'the menu', (p) => p.state === 'MENU', 30);
    const progress = await page.evaluate(() => {
      try { return JSON.parse(new TextDecoder().decode(FS.readFile('/data/progress.json'))); } catch (e) { return null; }
    });
    check('a reload keeps the progress', progress && progress.unlockedLevelId >= 1 && progress.score > 0,
      progress ? `unlockedLevelId ${progress.unlockedLevelId}, score ${progress.score}` : 'no progress.json');
    await sleep(2500);
    await shot(page, '5-after-reload.png');

    // 6. Once opened, the game starts again without the network (its service worker's copy).
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 20000 })
      .catch(() => log.push('no service worker took control of the page'));
    await page.setOfflineMode(true);
    await page.reload();
    const offline = await waitFor(page, 'the menu offline', (p) => p.state === 'MENU', 30).catch((e) => e);
    check('the game starts again without the network', !(offline instanceof Error),
      offline instanceof Error ? offline.message + ' | ' + log.slice(-3).join(' | ') : '');
    await page.setOfflineMode(false);

    // 7. The data folder's rules hold in the browser's storage too: a broken stored file is kept as
    // NAME.corrupt (and survives a reload), and saves leave no temporaries behind.
    await page.evaluate(() => {
      FS.writeFile('/data/progress.json', 'not a saved game {');
      Module.persist();
    });
    await page.waitForFunction(() => Module.persisted(), { timeout: 10000 });
    await page.reload();
    await waitFor(page, 'the menu after a broken save', (p) => p.state === 'MENU', 30);
    await page.waitForFunction(() => Module.persisted(), { timeout: 10000 });
    await page.reload();
    await waitFor(page, 'the menu once more', (p) => p.state === 'MENU', 30);
    const folder = await page.evaluate(() => {
      const read = (f) => { try { return new TextDecoder().decode(FS.readFile('/data/' + f)); } catch { return null; } };
      return { files: FS.readdir('/data').filter((f) => f !== '.' && f !== '..'), corrupt: read('progress.json.corrupt') };
    });
    check('a broken stored file is kept as .corrupt in the browser storage, and saves leave no temporaries',
      folder.corrupt === 'not a saved game {' && !folder.files.some((f) => f.includes('.tmp')), folder.files.join(', '));
    await page.close();

    // 8. Budgets.
    const gz = (f) => zlib.gzipSync(fs.readFileSync(path.join(site, f)), { level: 9 }).length;
    const download = gz('flakstorm.wasm') + gz('flakstorm.data') + gz('flakstorm.js');
    check('download (wasm, data and script, gzip) under 8 MB', download < 8 * 1048576, `${(download / 1048576).toFixed(2)} MB`);

    log = [];
    page = await openPage(browser, url + `?bench=1&frames=${benchFrames}`, log);
    await page.waitForFunction(() => Module.exitCode !== undefined, { timeout: 600000, polling: 1000 });
    const webBench = log.filter((l) => l.startsWith('bench:'));
    await page.close();
    const webP99 = percentile(webBench.join('\n'), 'frame');
    const webHeap = Number((/peak resident memory ([\d.]+) MB/.exec(webBench.join('\n')) || [])[1]);
    const native = path.join(root, 'build', 'flakstorm');
    let nativeP99 = NaN;
    if (fs.existsSync(native)) {
      const data = fs.mkdtempSync(path.join(os.tmpdir(), 'flakstorm-bench-'));
      const run = spawnSync(native, ['--bench', '--frames', String(benchFrames), '--data-dir', data],
        { encoding: 'utf8', env: { ...process.env, SDL_AUDIODRIVER: 'dummy' } });
      fs.rmSync(data, { recursive: true, force: true });
      nativeP99 = percentile(run.stdout, 'frame');
      console.log(run.stdout.split('\n').filter((l) => l.startsWith('bench:')).map((l) => 'native ' + l).join('\n'));
    }
    console.log(webBench.map((l) => 'browser ' + l).join('\n'));
    check('frame time p99 of the browser bench within 1.5x of the native one', webP99 <= 1.5 * nativeP99,
      `browser ${webP99} ms, native ${nativeP99} ms (${(webP99 / nativeP99).toFixed(2)}x)`);
    const peakHeap = Math.max(heap, webHeap || 0);
    check('WebAssembly heap under 128 MB', peakHeap < 128, `${heap.toFixed(0)} MB after the bot's mission, ${webHeap} MB after the bench`);
    check('no page raised an uncaught error', pageErrors.length === 0, [...new Set(pageErrors)].join(' | '));
  } finally {
    await browser.close();
    server.kill();
    fs.rmSync(profile, { recursive: true, force: true });
  }
  const failed = results.filter((r) => !r.ok);
  console.log(failed.length ? `${failed.length} of ${results.length} checks failed` : `all ${results.length} checks hold`);
  console.log('screenshots in ' + shots);
  process.exit(failed.length ? 1 : 0);
}

main().catch((e) => {
  console.error('browser test: ' + (e.stack || e));
  process.exit(1);
});
