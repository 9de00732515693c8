// The browser build on a phone: Debian's headless Chromium with a landscape
// phone screen and touch, driven through playwright-core. Every press is a
// real touch event on the page; the game's probe (src/app/web/WebProbe.cpp)
// only says where things are, as a player's eyes would.
//   FARSHOT_PAGE=http://127.0.0.1:PORT/ FARSHOT_SHOTS=DIR node --test phone.test.cjs
const test = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');
const path = require('node:path');
const { chromium } = require('playwright-core');

const PAGE = process.env.FARSHOT_PAGE;
const SHOTS = process.env.FARSHOT_SHOTS || '.';
const PHONE = { width: 844, height: 390 };  // a 6.1-inch phone held sideways, in CSS pixels

class Phone {
  static async open() {
    const p = new Phone();
    p.browser = await chromium.launch({
      executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
      args: ['--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist',
             '--autoplay-policy=user-gesture-required'],
    });
    p.context = await p.browser.newContext({ viewport: PHONE, deviceScaleFactor: 2, isMobile: true, hasTouch: true });
    p.page = await p.context.newPage();
    p.log = [];
    p.page.on('console', (m) => p.log.push(m.text()));
    p.page.on('pageerror', (e) => p.log.push('page error: ' + e.message));
    // What the page asked its own server for and did not get.
    p.unserved = [];
    p.page.on('response', (r) => {
      if (r.status() >= 400 && r.url().startsWith(PAGE)) p.unserved.push(`${r.url()} (${r.status()})`);
    });
    p.cdp = await p.context.newCDPSession(p.page);
    p.fingers = new Map();  // id -> {x, y}
    return p;
  }

  async load() {
    await this.page.goto(PAGE);
    return this.firstFrame();
  }

  async firstFrame() {
    await this.page.waitForFunction(() => window.farshotTiming.firstFrame || window.farshotTiming.failure, null,
                                    { timeout: 90000 });
    const timing = await this.page.evaluate(() => window.farshotTiming);
    assert.ok(!timing.failure, 'the game stopped: ' + timing.failure);
    return timing;
  }

  probe(element = '') {
    return this.page.evaluate((n) => JSON.parse(Module.ccall('farshot_probe', 'string', ['string'], [n])), element);
  }

  async waitFor(check, what, seconds = 30) {
    const until = Date.now() + seconds * 1000;
    for (;;) {
      const state = await check();
      if (state) return state;
      if (Date.now() > until) {
        // What the screen showed and what the game said, for whoever reads the failure.
        await this.shot('failed.png').catch(() => {});
        const now = await this.probe().catch((e) => e.message);
        assert.fail(`waited ${seconds} s for ${what} (screen in failed.png); the game: ${JSON.stringify(now)}; ` +
                    'last log lines:\n' + this.log.slice(-8).join('\n'));
      }
      await this.page.waitForTimeout(100);
    }
  }

  // Every file the page needed was there: its own parts from the server, the
  // game's files in the packed data.
  async assertNothingMissing() {
    const missing = await this.page.evaluate(() => window.farshotTiming.missingData);
    assert.deepStrictEqual(missing, [], 'the game asked for files the packed data lacks: ' + missing.join(', '));
    assert.deepStrictEqual(this.unserved, [], 'the page asked for files the server lacks: ' + this.unserved.join(', '));
    const errors = this.log.filter((line) => line.startsWith('[error]'));
    assert.deepStrictEqual(errors, [], 'the game logged errors:\n' + errors.join('\n'));
  }

  // An element on the screen that has come to rest (screens slide their parts
  // in). Its middle is compared: a pulsing button keeps its middle.
  async shown(name, seconds = 30) {
    let last = null;
    const middle = (r) => ({ x: r.x + r.w / 2, y: r.y + r.h / 2 });
    return this.waitFor(async () => {
      const at = (await this.probe(name)).element;
      const still = at && last && Math.abs(middle(at).x - middle(last).x) <= 1 &&
                    Math.abs(middle(at).y - middle(last).y) <= 1;
      last = at;
      if (!still) await this.page.waitForTimeout(150);
      return still ? at : null;
    }, `"${name}" on the screen`, seconds);
  }

  // Chrome's touch emulation: a start or a move lists every finger down,
  // an end lists the fingers that lift.
  async send(type, points) {
    const touchPoints = points.map(([id, at]) => ({ x: at.x, y: at.y, id, radiusX: 6, radiusY: 6, force: 1 }));
    await this.cdp.send('Input.dispatchTouchEvent', { type, touchPoints });
  }

  down(id, x, y) { this.fingers.set(id, { x, y }); return this.send('touchStart', [...this.fingers]); }
  move(id, x, y) { this.fingers.set(id, { x, y }); return this.send('touchMove', [...this.fingers]); }
  up(id) {
    const at = this.fingers.get(id);
    this.fingers.delete(id);
    return this.send('touchEnd', [[id, at]]);
  }

  // Frames pass between a finger's start and end, so the game sees both.
  async tap(rect, id = 5) {
    const x = rect.x + rect.w / 2, y = rect.y + rect.h / 2;
    await this.down(id, x, y);
    await this.page.waitForTimeout(120);
    await this.up(id);
    await this.page.waitForTimeout(120);
  }

  async tapShown(name, seconds = 30) { await this.tap(await this.shown(name, seconds)); }

  async shot(name) { await this.page.screenshot({ path: path.join(SHOTS, name) }); }

  async close() { await this.browser.close(); }
}

// Turns the view with the look finger (finger 0, held on the left half) until
// the soldier nearest the crosshair is under it: the drag works as it would
// under a thumb, the view follows with the game's own smoothing.
async function aimAtSoldier(phone, seconds) {
  const home = { x: PHONE.width * 0.3, y: PHONE.height * 0.45 };
  let finger = { ...home };
  await phone.down(0, finger.x, finger.y);
  const until = Date.now() + seconds * 1000;
  let sweep = 1;
  try {
    while (Date.now() < until) {
      const state = await phone.probe();
      const t = state.target;
      if (t && t.under_crosshair) return state;
      let dx, dy;
      if (!t) {
        dx = 12 * sweep; dy = 0;  // look round for one
      } else {
        dx = (t.x - state.width / 2) * 0.5;
        dy = (t.y - state.height / 2) * 0.5;
        dx = Math.max(-40, Math.min(40, dx));
        dy = Math.max(-40, Math.min(40, dy));
      }
      finger = { x: finger.x + dx, y: finger.y + dy };
      // Near the edge of the left half the thumb lifts and comes down again in the middle.
      if (finger.x < PHONE.width * 0.12 || finger.x > PHONE.width * 0.48 || finger.y < 40 || finger.y > PHONE.height - 90) {
        await phone.up(0);
        if (!t) sweep = -sweep;
        finger = { ...home };
        await phone.down(0, finger.x, finger.y);
      } else {
        await phone.move(0, finger.x, finger.y);
      }
      await phone.page.waitForTimeout(60);
    }
    return null;
  } finally {
    if (phone.fingers.has(0)) await phone.up(0);
  }
}

test('the game on a phone: boot, consent, menu, a level by touch, a soldier shot, coins kept over a reload',
     { timeout: 600000 }, async () => {
  assert.ok(PAGE, 'FARSHOT_PAGE names the served page');
  const phone = await Phone.open();
  try {
    // On a slow line the page shows how far the data has come.
    await phone.cdp.send('Network.enable');
    await phone.cdp.send('Network.emulateNetworkConditions',
                         { offline: false, latency: 40, downloadThroughput: 2.5e6, uploadThroughput: 1e6 });
    await phone.page.goto(PAGE, { waitUntil: 'commit' });
    const bar = await phone.waitFor(() => phone.page.evaluate(() => {
      const share = parseFloat(document.getElementById('fill').style.width) || 0;
      return share > 10 && share < 90 ? share : null;
    }), 'the loading bar part-way', 30);
    await phone.shot('00-loading.png');
    console.log(`loading bar at ${bar}%`);
    const timing = await phone.firstFrame();
    await phone.cdp.send('Network.emulateNetworkConditions',
                         { offline: false, latency: 0, downloadThroughput: -1, uploadThroughput: -1 });
    console.log(`first frame ${Math.round(timing.firstFrame - timing.pageStart)} ms after the page started ` +
                `(on a 20 Mbit/s line)`);

    // A fresh browser: the consent question comes first.
    await phone.shown('accept');
    await phone.shot('01-consent.png');
    await phone.tapShown('accept');
    // That first touch asked for fullscreen (and a landscape lock).
    await phone.waitFor(() => phone.page.evaluate(() => !!document.fullscreenElement), 'fullscreen after the first touch', 5);

    // The boot's loading bar hands over to the menu.
    const menu = await phone.waitFor(async () => {
      const s = await phone.probe('main_menu_panel/play');
      return s.scene === 'main_menu' && s.element ? s : null;
    }, 'the main menu', 60);
    await phone.page.waitForTimeout(500);
    await phone.shot('02-menu.png');
    await phone.assertNothingMissing();
    const coinsAtStart = menu.coins;

    // A link opens in a tab of its own; the game's tab cannot be reached from it.
    const requested = [];
    const listen = (r) => { if (r.frame().page() !== phone.page) requested.push(r.url()); };
    phone.context.on('request', listen);
    const [tab] = await Promise.all([phone.context.waitForEvent('page', { timeout: 10000 }), phone.tapShown('privacy')]);
    await phone.waitFor(async () => requested.length > 0, 'the privacy page to be asked for', 10);
    phone.context.off('request', listen);
    assert.match(requested[0], /^https?:\/\//);
    // The tab is still navigating to a page this machine cannot reach: ask once it settles.
    const opener = await phone.waitFor(() => tab.evaluate(() => ({ opener: window.opener })).catch(() => null),
                                       'the new tab to settle', 10);
    assert.strictEqual(opener.opener, null);
    await tab.close();
    assert.strictEqual((await phone.probe()).scene, 'main_menu');

    // Play, the first level, then in the armoury: equip the rifle and play.
    await phone.tapShown('main_menu_panel/play');
    await phone.tapShown('level_selection_panel/level_1');
    // A new player's first rifle is already equipped: its button then reads "EQUIPPED".
    await phone.shown('Weapon_Selection/play');
    if ((await phone.probe('Weapon_Selection/equip')).element) await phone.tapShown('Weapon_Selection/equip');
    await phone.tapShown('Weapon_Selection/play');
    await phone.waitFor(async () => {
      const s = await phone.probe('start_button');
      return s.scene === 'assult_scene' && s.element ? s : null;
    }, 'the mission with its start panel', 90);
    await phone.page.waitForTimeout(500);
    await phone.shot('03-level-start.png');
    await phone.tapShown('start_button');
    await phone.shown('fire_btn');
    // The sound plays: its Web Audio context runs, as the touches allowed.
    await phone.waitFor(async () => (await phone.page.evaluate(() => Module.audioState())) === 'running',
                        'the sound to play', 10);
    await phone.page.waitForTimeout(1500);
    await phone.shot('04-playing.png');

    // The scope button raises the scope; the radial zoom strip beside the
    // left edge narrows the view as a finger drags down it and, dragged back
    // to its start, lowers the scope again. The look finger stays down on the
    // left half all the while: three fingers at once.
    const look = { x: PHONE.width * 0.3, y: PHONE.height * 0.45 };
    await phone.down(0, look.x, look.y);
    await phone.tap(await phone.shown('zoom_btn'), 3);
    const scoped = await phone.waitFor(async () => {
      const s = await phone.probe('scope');
      return s.element ? s : null;
    }, 'the scope', 5);
    const strip = await phone.shown('radial_zoom');
    const sx = strip.x + strip.w / 2, top = strip.y + 12;
    await phone.down(2, sx, top);
    for (let i = 1; i <= 10; ++i) {
      await phone.move(2, sx, top + (strip.h - 24) * 0.7 * i / 10);
      await phone.page.waitForTimeout(40);
    }
    const narrowed = await phone.waitFor(async () => {
      const s = await phone.probe();
      return s.fov < scoped.fov - 1 ? s : null;
    }, 'the zoom strip to narrow the view', 5);
    console.log(`scope ${scoped.fov} degrees, the strip narrowed it to ${narrowed.fov}`);
    await phone.shot('05-scope.png');
    for (let i = 9; i >= 0; --i) {
      await phone.move(2, sx, top + (strip.h - 24) * 0.7 * i / 10);
      await phone.page.waitForTimeout(40);
    }
    await phone.waitFor(async () => !(await phone.probe('scope')).element, 'the strip back at its start to lower the scope', 5);
    await phone.up(2);
    await phone.up(0);

    // Shoot soldiers until the level is won: aim with the look finger, fire
    // with a second finger on the fire button while the first stays down.
    const fire = await phone.shown('fire_btn');
    let kills = 0, firstKill = false;
    const until = Date.now() + 240000;
    while (Date.now() < until) {
      if ((await phone.probe('level_success_panel')).shown) break;
      assert.ok(!(await phone.probe('level_fail_panel')).shown, 'the level was lost');
      const aimed = await aimAtSoldier(phone, 12);
      if (!aimed) {
        // None in sight: the soldiers left are behind cover. An air strike
        // reaches them, as it would for a player.
        const strike = (await phone.probe('air_strike_button')).element;
        if (strike) {
          await phone.tap(strike, 4);
          console.log('no soldier in sight: air strike');
          await phone.page.waitForTimeout(6000);
        }
        continue;
      }
      const before = aimed.kills;
      await phone.down(0, PHONE.width * 0.3, PHONE.height * 0.45);
      await phone.tap(fire, 1);
      await phone.up(0);
      await phone.waitFor(async () => true, 'a frame', 1);
      const after = await phone.waitFor(async () => {
        const s = await phone.probe();
        return s.kills > before || Date.now() > until ? s : null;
      }, 'the shot to land', 3).catch(() => null);
      if (after && after.kills > before) {
        kills = after.kills;
        console.log(`soldier ${kills} shot by touch`);
        if (!firstKill) { firstKill = true; await phone.shot('06-soldier-shot.png'); }
      }
      await phone.page.waitForTimeout(900);  // the bolt goes back
    }
    assert.ok(kills > 0, 'no soldier was shot by touch');
    await phone.waitFor(async () => (await phone.probe('level_success_panel')).shown, 'the won panel', 10);
    await phone.page.waitForTimeout(700);
    await phone.shot('07-won.png');
    await phone.assertNothingMissing();
    const won = await phone.waitFor(async () => {
      const s = await phone.probe();
      return s.coins > coinsAtStart ? s : null;
    }, 'the coins of the win', 10);

    // The coins are in IndexedDB: a reload starts the game again with them.
    await phone.waitFor(() => phone.page.evaluate(() => window.farshotTiming.savesWritten > 0), 'the saves', 10);
    await phone.page.waitForTimeout(500);
    await phone.page.reload();
    await phone.load();
    const again = await phone.waitFor(async () => {
      const s = await phone.probe('main_menu_panel/play');
      return s.scene === 'main_menu' && s.element ? s : null;
    }, 'the main menu after the reload (no consent question again)', 60);
    assert.strictEqual(again.coins, won.coins, 'the coins after the reload');
    await phone.page.waitForTimeout(500);
    await phone.shot('08-after-reload.png');
    await phone.assertNothingMissing();
  } finally {
    await phone.close();
  }
});

// The depot battlefield's soldiers walk the browser's navigation grid: once
// the level starts they all stand on it, and they move.
test('navigation soldiers walk the depot battlefield', { timeout: 300000 }, async () => {
  // The mission's battlefields by level, as its scene lists them.
  const scene = fs.readFileSync(path.join(__dirname, '../../../assets/scenes/assult_scene.json'), 'utf8');
  const fields = JSON.parse(scene.replace(/^\s*\/\/.*$/gm, '')).objects
    .flatMap((o) => o.components || []).find((c) => c.type === 'game_starter').env_array;
  const level = fields.indexOf('env_depot');
  assert.ok(level > 0, 'a level is fought on the depot battlefield');
  const phone = await Phone.open();
  try {
    await phone.page.goto(PAGE + `?arg=--scene&arg=assult_scene&arg=--level&arg=${level}`);
    await phone.firstFrame();
    await phone.tapShown('start_button', 90);
    const first = await phone.waitFor(async () => {
      const s = await phone.probe();
      return s.agents.length >= 3 ? s : null;
    }, 'the navigation soldiers', 30);
    assert.ok(first.agents.every((a) => a[2] === 1), 'every soldier stands on the grid: ' + JSON.stringify(first.agents));
    const walked = await phone.waitFor(async () => {
      const s = await phone.probe();
      const far = s.agents.filter((a, i) => i < first.agents.length &&
                                  Math.hypot(a[0] - first.agents[i][0], a[1] - first.agents[i][1]) > 3);
      return far.length >= 3 ? s : null;
    }, 'three soldiers to walk 3 m', 30);
    console.log(`${walked.agents.length} soldiers on the grid, walking`);
    await phone.shot('09-depot.png');
    await phone.assertNothingMissing();
  } finally {
    await phone.close();
  }
});
