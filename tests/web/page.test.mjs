// The web page in headless Chromium, played as a player would: the deal of a
// seed matches the desktop program's, a whole round is played by touch drags
// on the canvas, and a choice made on the page survives a reload. Pictures
// of the table, a drag and the round-end screen are kept in build/web-test/.
import {test} from "node:test";
import assert from "node:assert/strict";
import {execFileSync} from "node:child_process";
import {mkdirSync, mkdtempSync, readdirSync, readFileSync, rmSync, statSync, writeFileSync} from "node:fs";
import {tmpdir} from "node:os";
import {dirname, join, resolve} from "node:path";
import {fileURLToPath} from "node:url";
import {gzipSync} from "node:zlib";

import {launch, phonePage, until} from "./browser.mjs";
import {serve} from "./serve.mjs";

const root = resolve(dirname(fileURLToPath(import.meta.url)), "../..");
const site = process.env.DOMINOES_WEB_DIR || join(root, "build/web");
const program = process.env.DOMINOES_BINARY || join(root, "build/release/dominoes");
const artifacts = join(root, "build/web-test");
mkdirSync(artifacts, {recursive: true});

// The first deal of the desktop program's headless game with this seed.
function desktopFirstDeal(seed) {
  const dir = mkdtempSync(join(tmpdir(), "dominoes-trace-"));
  try {
    execFileSync(program, ["--headless", "--seed", String(seed), "--until", "round", "--trace", join(dir, "t.jsonl"),
                           "--data-dir", join(dir, "data")], {stdio: "ignore"});
    return readFileSync(join(dir, "t.jsonl"), "utf8").split("\n").filter(Boolean).map((l) => JSON.parse(l))
      .find((e) => e.event === "deal");
  } finally {
    rmSync(dir, {recursive: true, force: true});
  }
}

// The settings the page stored, as the desktop program reads the same file.
function storedSettings(bytes) {
  const dir = mkdtempSync(join(tmpdir(), "dominoes-settings-"));
  try {
    writeFileSync(join(dir, "playerData.dat"), bytes);
    return execFileSync(program, ["settings", "--data-dir", dir, "show"], {encoding: "utf8"});
  } finally {
    rmSync(dir, {recursive: true, force: true});
  }
}

const targets = (page) => page.evaluate(() => JSON.parse(Module.ccall("dominoes_pointer_targets", "string", [], [])));

// Canvas pixels to the page's CSS pixels, where touches are aimed.
async function onPage(page, point, t) {
  const box = await page.evaluate(() => {
    const r = document.getElementById("canvas").getBoundingClientRect();
    return {left: r.left, top: r.top, width: r.width, height: r.height};
  });
  return {x: box.left + point.x * box.width / t.width, y: box.top + point.y * box.height / t.height};
}

async function tap(page, point, t) {
  const at = await onPage(page, point, t);
  await page.touchscreen.touchStart(at.x, at.y);
  await new Promise((r) => setTimeout(r, 80));
  await page.touchscreen.touchEnd();
}

test("the page and everything it loads is at most 4 MB with gzip", () => {
  let total = 0;
  for (const name of readdirSync(site)) {
    const size = gzipSync(readFileSync(join(site, name)), {level: 9}).length;
    total += size;
    console.log(`${name}: ${statSync(join(site, name)).size} bytes, ${size} with gzip`);
  }
  console.log(`total with gzip: ${total} bytes`);
  assert.ok(total <= 4 * 1024 * 1024, `${total} bytes`);
});

test("a round played by touch on the page, and a setting that survives a reload", async () => {
  const {server, url} = await serve(site);
  const browser = await launch();
  try {
    const {page, state} = await phonePage(browser, {timezone: "Europe/Madrid"});
    await page.goto(url + "?seed=7&trace=1");

    // The same deal as the desktop program's with the same seed.
    const deal = await until("the first deal", () => state.traces.find((e) => e.event === "deal"));
    assert.deepEqual(deal, desktopFirstDeal(7));
    const zone = await until("the time zone", () => state.traces.find((e) => e.event === "timezone"));
    assert.deepEqual([zone.standard, zone.daylight, zone.european], ["CET", "CEST", true]);

    // In Europe the consent screen comes first; the choice is saved.
    let t = await until("the consent screen", async () => {
      const now = await targets(page);
      return now.buttons.some((b) => b.name === "NoAdverts") && now;
    });
    await tap(page, t.buttons.find((b) => b.name === "NoAdverts"), t);
    await until("the consent screen to close", async () => !(await targets(page)).buttons.some((b) => b.name === "NoAdverts"));

    // The round, by touch drags of the first playable tile onto a glowing end.
    let humanPlays = 0, dragShot = false;
    while (!state.traces.some((e) => e.event === "round_end")) {
      t = await until("the human's turn or the round's end", async () => {
        if (state.traces.some((e) => e.event === "round_end")) return {done: true};
        const now = await targets(page);
        return now.humanToPlay && now.tiles.length > 0 && now;
      }, 60);
      if (t.done) break;
      if (humanPlays === 1) await page.screenshot({path: join(artifacts, "table.png")});
      const plays = state.traces.filter((e) => e.event === "play" && e.seat === 0).length;
      const from = await onPage(page, t.tiles[0], t);
      await page.touchscreen.touchStart(from.x, from.y);
      await page.touchscreen.touchMove(from.x, from.y - 20);
      const held = await until("the glowing ends", async () => {
        const now = await targets(page);
        return now.areas.length > 0 && now;
      }, 5);
      const to = await onPage(page, held.areas[0], held);
      for (let step = 1; step <= 5; ++step)
        await page.touchscreen.touchMove(from.x + (to.x - from.x) * step / 5, from.y + (to.y - from.y) * step / 5);
      await new Promise((r) => setTimeout(r, 100));
      if (!dragShot) {
        await page.screenshot({path: join(artifacts, "drag.png")});
        dragShot = true;
      }
      await page.touchscreen.touchEnd();
      await until(`the play of ${t.tiles[0].tile}`, () =>
        state.traces.filter((e) => e.event === "play" && e.seat === 0).length > plays, 10);
      const played = state.traces.filter((e) => e.event === "play" && e.seat === 0).at(-1);
      assert.equal(played.tile, t.tiles[0].tile);
      ++humanPlays;
    }
    assert.ok(humanPlays > 0, "the human never played");
    await until("the round-end screen", async () =>
      (await targets(page)).buttons.some((b) => b.name === "NextRoundButton"), 20);
    await new Promise((r) => setTimeout(r, 1500));  // its fade-in
    await page.screenshot({path: join(artifacts, "round-end.png")});
    assert.deepEqual(state.errors, []);

    // Reloaded, the page reads the choice back from the browser's storage:
    // no consent screen, and the stored file says so.
    state.traces.length = 0;
    await page.reload();
    await until("the time zone after the reload", () => state.traces.find((e) => e.event === "timezone"));
    await until("the table after the reload", async () => (await targets(page)).buttons.some((b) => b.name === "GearButton"));
    assert.ok(!(await targets(page)).buttons.some((b) => b.name === "NoAdverts"), "the consent screen came back");
    const bytes = Buffer.from(await page.evaluate(() => Array.from(Module.FS.readFile("/data/playerData.dat"))));
    assert.match(storedSettings(bytes), /EUConsentGiven=true/);
  } finally {
    await browser.close();
    server.close();
  }
});

test("the language comes from the browser unless the address names one; the canvas follows a turn; a bad option is shown", async () => {
  const {server, url} = await serve(site);
  const browser = await launch(["--lang=es", "--accept-lang=es"]);
  try {
    const cases = [
      {query: "?trace=1", language: {device: "es", table: "Spanish"}},
      {query: "?trace=1&lang=pt", language: {device: "pt", table: "Portuguese"}},
    ];
    for (const c of cases) {
      const {page, state} = await phonePage(browser);
      await page.goto(url + c.query);
      const language = await until("the language", () => state.traces.find((e) => e.event === "language"));
      assert.deepEqual({device: language.device, table: language.table}, c.language, c.query);
      await page.close();
    }
    // Turned to landscape, the canvas keeps the portrait shape and its
    // pixels follow its new size at the screen's density.
    const {page: turned} = await phonePage(browser);
    await turned.goto(url + "?seed=3");
    await until("the first frame", () => turned.evaluate(() => document.getElementById("canvas").width > 300));
    await turned.setViewport({width: 720, height: 405, deviceScaleFactor: 2, hasTouch: true, isMobile: true});
    const fitted = await until("the canvas to follow", () => turned.evaluate(() => {
      const c = document.getElementById("canvas");
      return c.width === Math.round(c.clientWidth * 2) && c.height === Math.round(c.clientHeight * 2) &&
             {width: c.clientWidth, height: c.clientHeight};
    }), 10);
    assert.equal(fitted.height, 405);
    assert.ok(Math.abs(fitted.width - 405 * 9 / 16) <= 1, `${fitted.width} CSS pixels wide`);
    await turned.screenshot({path: join(artifacts, "landscape.png")});
    await turned.close();

    const {page} = await phonePage(browser);
    await page.goto(url + "?seed=7x");
    const shown = await until("the message", () =>
      page.evaluate(() => document.getElementById("message").className === "error" &&
                          document.getElementById("message").textContent));
    assert.match(shown, /address option seed/);
  } finally {
    await browser.close();
    server.close();
  }
});
