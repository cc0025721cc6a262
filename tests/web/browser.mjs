// Starting Debian's Chromium for the page's tests and benchmark, headless,
// with a fresh profile, and the page's console collected.
import puppeteer from "puppeteer-core";
import {accessSync, constants, mkdtempSync, rmSync} from "node:fs";
import {tmpdir} from "node:os";
import {delimiter, join} from "node:path";

// The browser: $CHROMIUM when set, else `chromium` on PATH.
export function chromiumPath() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const dir of (process.env.PATH || "").split(delimiter)) {
    const candidate = join(dir, "chromium");
    try { accessSync(candidate, constants.X_OK); return candidate; } catch {}
  }
  throw new Error("chromium is not installed (scripts/setup installs it) and $CHROMIUM is not set");
}

// `extraArgs`: more of Chromium's options, e.g. ["--lang=es"].
export async function launch(extraArgs = []) {
  const profile = mkdtempSync(join(tmpdir(), "dominoes-chromium-"));
  const args = ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
                "--disable-component-update", "--disable-sync", ...extraArgs];
  // Chromium's sandbox cannot start as root.
  if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");
  const browser = await puppeteer.launch({executablePath: chromiumPath(), headless: true, args, userDataDir: profile});
  const close = browser.close.bind(browser);
  browser.close = async () => { await close(); rmSync(profile, {recursive: true, force: true}); };
  return browser;
}

// A phone-shaped page at twice the density, with touch; `log` receives the
// console's lines, `traces` the parsed "trace {...}" events.
export async function phonePage(browser, {timezone = "Europe/Madrid"} = {}) {
  const page = await browser.newPage();
  await page.emulateTimezone(timezone);
  await page.setViewport({width: 405, height: 720, deviceScaleFactor: 2, hasTouch: true, isMobile: true});
  const state = {log: [], traces: [], errors: []};
  page.on("console", (message) => {
    const text = message.text();
    state.log.push(text);
    if (text.startsWith("trace ")) state.traces.push(JSON.parse(text.slice(6)));
  });
  page.on("pageerror", (error) => state.errors.push(error.message));
  return {page, state};
}

export async function until(what, condition, seconds = 30) {
  const end = Date.now() + seconds * 1000;
  for (;;) {
    const value = await condition();
    if (value) return value;
    if (Date.now() > end) throw new Error(`timed out after ${seconds} s waiting for ${what}`);
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
}
