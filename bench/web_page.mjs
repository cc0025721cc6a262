// The web page's figures in headless Chromium: what it loads (gzip), when
// the first frame shows after the page starts loading, and how long a frame
// takes while only the table is drawn. Run by `scripts/web bench` after a
// build; prints one line per figure.
import {readdirSync, readFileSync} from "node:fs";
import {dirname, join, resolve} from "node:path";
import {fileURLToPath} from "node:url";
import {gzipSync} from "node:zlib";

import {launch, phonePage, until} from "../tests/web/browser.mjs";
import {serve} from "../tests/web/serve.mjs";

const root = resolve(dirname(fileURLToPath(import.meta.url)), "..");
const site = process.env.DOMINOES_WEB_DIR || join(root, "build/web");
const loads = Number(process.env.LOADS || 5);

const total = readdirSync(site).reduce((sum, name) => sum + gzipSync(readFileSync(join(site, name)), {level: 9}).length, 0);
console.log(`page with gzip: ${(total / 1048576).toFixed(2)} MiB (${total} bytes)`);

const {server, url} = await serve(site);
const browser = await launch();
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
try {
  const firstFrames = [];
  let frames = null;
  for (let i = 0; i < loads; ++i) {
    // A fresh page each time, so nothing is cached between loads.
    const context = await browser.createBrowserContext();
    const {page, state} = await phonePage(context, {timezone: "America/New_York"});
    await page.goto(url + "?seed=7");
    const line = await until("the first frame", () => state.log.find((l) => l.startsWith("first frame ")));
    firstFrames.push(Number(line.split(" ")[2]));
    if (i === loads - 1) {
      // No consent screen outside Europe; with seed 7 the human opens. After
      // three seconds of start-up (the sound's synthesis, the first
      // pictures), a tile is dragged round the table for four seconds: every
      // frame draws the whole table again.
      await new Promise((r) => setTimeout(r, 3000));
      const t = await until("the human's turn", async () => {
        const now = await page.evaluate(() => JSON.parse(Module.ccall("dominoes_pointer_targets", "string", [], [])));
        return now.humanToPlay && now.tiles.length > 0 && now;
      });
      const box = await page.evaluate(() => {
        const r = document.getElementById("canvas").getBoundingClientRect();
        return {left: r.left, top: r.top, width: r.width, height: r.height};
      });
      const x = box.left + t.tiles[0].x * box.width / t.width, y = box.top + t.tiles[0].y * box.height / t.height;
      await page.touchscreen.touchStart(x, y);
      await page.evaluate(() => Module.ccall("dominoes_frame_stats_clear", null, [], []));
      for (const start = Date.now(); Date.now() - start < 4000;) {
        const a = (Date.now() - start) / 700;
        await page.touchscreen.touchMove(box.left + box.width * (0.5 + 0.3 * Math.cos(a)),
                                         box.top + box.height * (0.6 + 0.2 * Math.sin(a)));
      }
      frames = await page.evaluate(() => JSON.parse(Module.ccall("dominoes_frame_stats", "string", [], [])));
    }
    await context.close();
  }
  console.log(`first frame after the page starts loading: median ${median(firstFrames)} ms of ${loads} loads ` +
              `(${firstFrames.join(", ")})`);
  const show = (f) => `median ${f.median} ms, p95 ${f.p95} ms, max ${f.max} ms`;
  console.log(`frames that drew, a tile dragged over the table (${frames.drawn.frames} frames): ${show(frames.drawn)}`);
  console.log(`all frames of the drag (${frames.all.frames} frames, the last 120 kept): ${show(frames.all)}`);
} finally {
  await browser.close();
  server.close();
}
