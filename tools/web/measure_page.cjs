// Measures the browser build in headless Chromium on a phone's screen: the
// time from the page's start to the game's first frame on a level opened
// directly, and the frame rate of that level once START is touched. Each run
// is a fresh browser (nothing cached); prints every run and the medians.
//   FARSHOT_PAGE=http://127.0.0.1:PORT/ node measure_page.cjs [RUNS] [LEVEL] [SECONDS]
const { chromium } = require('playwright-core');

const PAGE = process.env.FARSHOT_PAGE;
const RUNS = +(process.argv[2] || 5), LEVEL = process.argv[3] || '1', SECONDS = +(process.argv[4] || 10);

const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];

async function run() {
  const browser = await chromium.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    args: ['--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist'],
  });
  try {
    const context = await browser.newContext({
      viewport: { width: 844, height: 390 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true });
    const page = await context.newPage();
    await page.goto(`${PAGE}?arg=--scene&arg=assult_scene&arg=--level&arg=${LEVEL}`);
    await page.waitForFunction(() => window.farshotTiming.firstFrame || window.farshotTiming.failure, null,
                               { timeout: 120000 });
    const t = await page.evaluate(() => window.farshotTiming);
    if (t.failure) throw new Error(t.failure);
    const probe = (n) => page.evaluate((name) =>
      JSON.parse(Module.ccall('farshot_probe', 'string', ['string'], [name])), n);
    let start;
    for (let i = 0; i < 100 && !(start = (await probe('start_button')).element); ++i) await page.waitForTimeout(100);
    await page.touchscreen.tap(start.x + start.w / 2, start.y + start.h / 2);
    await page.waitForTimeout(3000);  // the level under way
    const a = await probe(''), ta = Date.now();
    await page.waitForTimeout(SECONDS * 1000);
    const b = await probe(''), tb = Date.now();
    return { firstFrameMs: t.firstFrame - t.pageStart, fps: (b.frame - a.frame) / ((tb - ta) / 1000) };
  } finally {
    await browser.close();
  }
}

(async () => {
  const results = [];
  for (let i = 0; i < RUNS; ++i) {
    const r = await run();
    results.push(r);
    console.log(`run ${i + 1}: first frame ${Math.round(r.firstFrameMs)} ms, ${r.fps.toFixed(1)} frames a second`);
  }
  console.log(`median of ${RUNS}: first frame ${Math.round(median(results.map((r) => r.firstFrameMs)))} ms, ` +
              `${median(results.map((r) => r.fps)).toFixed(1)} frames a second on level ${LEVEL}`);
})().catch((e) => { console.error(e); process.exit(1); });
