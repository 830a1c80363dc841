// Runs a program built for the browser, a window test, in headless Chromium, as ctest runs a
// program of the desktop: serves its folder on 127.0.0.1 with a page of its own, hands it the
// arguments and those variables of the environment that are Qt's, Bandivo's or the locale's (but
// the platform, the browser's being the only one), prints what it writes, and once it has written its "Totals:"
// line and ended (a Qt test's last line), exits as the totals say: 1 if any test failed, and
// also where the program aborts, the page throws or the program never ends.
//   node run_in_chromium.js [--device-scale-factor=N] PROGRAM.js [ARGUMENT...]
'use strict';

const path = require('path');
const { launch } = require('./chromium.js');
const { serve } = require('./serve.js');

const Deadline = 10 * 60 * 1000;

function page(program, argumentList, environment) {
    return `<!doctype html>
<html lang="en"><head><meta charset="utf-8"><title>${program}</title><link rel="icon" href="data:,">
<style>html, body { margin: 0; height: 100%; overflow: hidden; }
canvas { display: block; width: 100%; height: 100%; }</style></head>
<body><canvas id="screen"></canvas>
<script src="${program}.js"></script>
<script>
const report = (line) => console.log('\\u0001' + line);
window.addEventListener('error', (event) => report('abort ' + event.message));
createQtAppInstance({
    qtContainerElements: [document.getElementById('screen')],
    qtFontDpi: 96,
    arguments: ${JSON.stringify(argumentList)},
    environment: ${JSON.stringify(environment)},
    print: (text) => console.log(text),
    printErr: (text) => console.log(text),
    onAbort: (what) => report('abort ' + what),
}).catch((error) => report('abort ' + error));
</script></body></html>`;
}

async function main() {
    const options = process.argv.slice(2);
    let scale = 1;
    while (options.length > 0 && options[0].startsWith('--device-scale-factor=')) {
        scale = Number(options.shift().split('=')[1]);
    }
    const [file, ...argumentList] = options;
    const program = path.basename(file, '.js');
    const environment = Object.fromEntries(Object.entries(process.env)
        .filter(([name]) => /^(QT_|BANDIVO_|LANG$|LANGUAGE$|LC_)/.test(name) &&
            name !== 'QT_QPA_PLATFORM'));
    const server = await serve(path.dirname(path.resolve(file)),
        { pages: { '/index.html': page(program, argumentList, environment) } });
    const browser = await launch();
    // The result its "Totals:" line gives: 0 when none failed.
    let totals;
    const ended = new Promise((resolve) => {
        browser.newPage().then(async (tab) => {
            await tab.setViewport({ width: 1024, height: 768, deviceScaleFactor: scale });
            tab.on('console', (message) => {
                const text = message.text();
                if (text.startsWith('\u0001abort ')) {
                    console.log(text.slice(1));
                    resolve(1);
                } else if (!/GL Driver Message/.test(text)) {
                    console.log(text);
                    const counts = /^Totals: \d+ passed, (\d+) failed/.exec(text);
                    if (counts) {
                        totals = Number(counts[1]) === 0 ? 0 : 1;
                    } else if (totals !== undefined && /^\*+ Finished testing of /.test(text)) {
                        // The last line a Qt test writes as its main() returns.
                        resolve(totals);
                    }
                }
            });
            tab.on('pageerror', (error) => {
                console.log(`The page threw: ${error.message}`);
                resolve(1);
            });
            const response = await tab.goto(server.address_);
            if (!response.ok()) {
                console.log(`run_in_chromium.js: the test's page is not served (${response.status()})`);
                resolve(1);
            }
        }, () => resolve(1));
    });
    const timeout = new Promise((resolve) => setTimeout(() => {
        console.log(`run_in_chromium.js: ${program} did not exit within ${Deadline / 1000} s`);
        resolve(1);
    }, Deadline).unref());
    const code = await Promise.race([ended, timeout]);
    await browser.close();
    server.close();
    return code;
}

main().then((code) => process.exit(code), (error) => {
    console.error(`run_in_chromium.js: ${error.stack || error}`);
    process.exit(1);
});
