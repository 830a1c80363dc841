// The web site's costs to a visitor, in headless Chromium (driven by puppeteer-core): what a
// first visit transfers (gzip, as the server sends it, the service worker's own fetches and
// revalidations included), the time from the start of the page's loading to the program's first
// paint, on a first visit and on a visit the service worker serves, and what the page's renderer
// takes of memory beyond a blank page's. Read, never checked.
//   node measure_page.js SITE-FOLDER [RUNS]
'use strict';

const fs = require('fs');
const path = require('path');
const { launch } = require('../../scripts/web/chromium.js');
const { serve } = require('../../scripts/web/serve.js');

const [site, runsGiven] = process.argv.slice(2);
const runs = Number(runsGiven || 5);
const viewport = { width: 1024, height: 768 };

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// The resident memory, in KiB, of the page's renderer: of the browser's processes that render
// pages, read from /proc, the largest, since a browser keeps a spare renderer started too.
function rendererResident(browser) {
    const children = (pid) => fs.readdirSync(`/proc/${pid}/task`).flatMap((task) =>
        fs.readFileSync(`/proc/${pid}/task/${task}/children`, 'utf8').split(' ').filter(Boolean));
    let largest = 0;
    const walk = (pid) => {
        let command;
        try {
            command = fs.readFileSync(`/proc/${pid}/cmdline`, 'utf8');
        } catch {
            return;
        }
        if (command.includes('--type=renderer')) {
            const status = fs.readFileSync(`/proc/${pid}/status`, 'utf8');
            largest = Math.max(largest, Number(/VmRSS:\s+(\d+)/.exec(status)[1]));
        }
        children(pid).forEach(walk);
    };
    walk(browser.process().pid);
    return largest;
}

const settle = () => new Promise((resolve) => setTimeout(resolve, 2000));

async function firstPaint(page) {
    await page.waitForFunction(() => performance.getEntriesByName('bandivo-first-paint').length > 0,
        { timeout: 60000 });
    return page.evaluate(() => performance.getEntriesByName('bandivo-first-paint')[0].startTime);
}

async function visit() {
    const server = await serve(path.resolve(site));
    const browser = await launch();
    try {
        const page = await browser.newPage();
        await page.setViewport(viewport);
        await page.goto(server.address_);
        const first = await firstPaint(page);
        // Until the service worker keeps every file of the site.
        await page.evaluate(() => navigator.serviceWorker.ready);
        await page.waitForFunction(async () => (await caches.keys()).length === 1 &&
            (await (await caches.open((await caches.keys())[0])).keys()).length >= 10,
            { timeout: 60000 });
        await settle();
        const transferred = server.bodyBytesSent;
        const resident = rendererResident(browser);
        await page.reload();
        const again = await firstPaint(page);
        return { first, again, transferred, resident };
    } finally {
        await browser.close();
        server.close();
    }
}

async function blank() {
    const browser = await launch();
    try {
        const page = await browser.newPage();
        await page.setViewport(viewport);
        await page.goto('about:blank');
        await settle();
        return rendererResident(browser);
    } finally {
        await browser.close();
    }
}

async function main() {
    const visits = [];
    const blanks = [];
    for (let run = 0; run < runs; ++run) {
        visits.push(await visit());
        blanks.push(await blank());
    }
    const mib = (bytes) => (bytes / 1024 / 1024).toFixed(2);
    const ms = (values) => `${median(values).toFixed(0)} ms (${Math.min(...values).toFixed(0)}-` +
        `${Math.max(...values).toFixed(0)})`;
    const transferred = median(visits.map((v) => v.transferred));
    const memory = (median(visits.map((v) => v.resident)) - median(blanks)) / 1024;
    const verdict = (met) => (met ? 'met' : 'NOT met');
    console.log(`${runs} visits, each in a browser of its own; median (min-max)`);
    console.log(`transfer of a first visit, gzip: ${mib(transferred)} MiB   ` +
        `target <= 6 MB: ${verdict(transferred <= 6e6)}`);
    console.log(`first paint, first visit:        ${ms(visits.map((v) => v.first))}   ` +
        `target <= 1 s: ${verdict(median(visits.map((v) => v.first)) <= 1000)}`);
    console.log(`first paint, from the service worker: ${ms(visits.map((v) => v.again))}`);
    console.log(`renderer memory over a blank page's: ${memory.toFixed(1)} MiB   ` +
        `target <= 100 MB: ${verdict(memory * 1024 * 1024 <= 100e6)}`);
}

main().catch((error) => {
    console.error(`measure_page.js: ${error.stack || error}`);
    process.exit(1);
});
