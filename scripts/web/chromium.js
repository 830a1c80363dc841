// The Chromium that the browser tests drive, through puppeteer-core: the one named by
// BANDIVO_CHROMIUM, or else the chromium found on PATH; headless, with an empty profile of its
// own, removed when it closes, and with none of its calls home, since the machines it runs on
// may have no network. WebGL, which Qt draws through, comes from SwiftShader, Chromium's own
// software renderer, on a machine without a GPU.
'use strict';

const fs = require('fs');
const os = require('os');
const path = require('path');
const puppeteer = require('puppeteer-core');

function chromiumPath() {
    if (process.env.BANDIVO_CHROMIUM) {
        return process.env.BANDIVO_CHROMIUM;
    }
    for (const folder of (process.env.PATH || '').split(path.delimiter)) {
        const candidate = path.join(folder, 'chromium');
        try {
            fs.accessSync(candidate, fs.constants.X_OK);
            return candidate;
        } catch {
            // Not in this folder.
        }
    }
    throw new Error('No chromium on PATH; name the browser in BANDIVO_CHROMIUM');
}

// language: the browser's languages, as "de" or "it,fr".
async function launch({ language = 'en-GB' } = {}) {
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'bandivo-chromium-'));
    const flags = [
        '--headless',
        '--no-first-run',
        '--disable-background-networking',
        '--disable-component-update',
        '--disable-sync',
        '--disable-default-apps',
        '--disable-gpu',
        '--use-angle=swiftshader',
        '--enable-unsafe-swiftshader',
        `--user-data-dir=${profile}`,
        `--lang=${language}`,
        `--accept-lang=${language}`,
    ];
    // Chromium's sandbox cannot start for root; nobody else needs it turned off.
    if (process.getuid?.() === 0) {
        flags.push('--no-sandbox');
    }
    const browser = await puppeteer.launch({
        executablePath: chromiumPath(),
        ignoreDefaultArgs: true,
        args: flags,
        pipe: true,
        env: { ...process.env, LANGUAGE: language.replace(/,/g, ':') },
    });
    // Once the browser's process has ended, which writes to the profile up to its last moment.
    browser.process().once('exit', () => fs.rmSync(profile, { recursive: true, force: true }));
    return browser;
}

module.exports = { launch };
