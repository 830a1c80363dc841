// The web site as a visitor meets it, in headless Chromium: the page is the program. Its window
// is drawn on a canvas, so the test reads the canvas's pixels for what the window shows, and the
// page's accessibility tree for what a screen reader hears.
//   node page_test.js SITE-FOLDER
'use strict';

const assert = require('assert/strict');
const path = require('path');
const { test } = require('node:test');
const { launch } = require('../../../scripts/web/chromium.js');
const { serve } = require('../../../scripts/web/serve.js');

const site = path.resolve(process.argv[2] || '.');
const viewport = { width: 1024, height: 768 };

// The main window's client area at 495 x 154, centred in the page with the frame the browser's
// platform draws round it: 4 pixels of border and an 18-pixel title bar.
const frame = { left: 4, top: 26, right: 4, bottom: 4 };
// The top-left corner of the frame round a client area of this size, centred in the page.
function centredFrame(width, height) {
    return {
        x: Math.floor((viewport.width - (width + frame.left + frame.right)) / 2),
        y: Math.floor((viewport.height - (height + frame.top + frame.bottom)) / 2),
    };
}
const mainFrame = centredFrame(495, 154);
const client = { x: mainFrame.x + frame.left, y: mainFrame.y + frame.top };
// Where the layout puts each band's middle, in the window: the panel at 8, 8, the bands at 8
// within it, 40 x 90.
const bands = { Band1: 64, Band2: 112, Band3: 160, Band4: 208, ToleranceBand: 288 };
function bandPoint(band) {
    return { x: client.x + 8 + bands[band] + 20, y: client.y + 8 + 8 + 45 };
}

const colours = {
    red: [0xFF, 0x00, 0x00],
    orange: [0xFF, 0x80, 0x00],
    yellow: [0xFF, 0xFF, 0x00],
    olive: [0x80, 0x80, 0x00],
    white: [0xFF, 0xFF, 0xFF],
    // The page round the program's windows, and an active window's title bar, as Qt's platform
    // draws them.
    page: [0x33, 0x33, 0x33],
    activeTitle: [0x30, 0x8C, 0xC6],
};
// A dialog's face, in Qt's own palette.
const dialogFace = [0xEC, 0xEC, 0xEC];

const pause = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// The colour of the page's pixel at a point of CSS pixels, as the screen shows it.
async function pixel(page, point) {
    const ratio = page.viewport().deviceScaleFactor || 1;
    const png = await page.screenshot({
        clip: { x: point.x, y: point.y, width: 1, height: 1 }, encoding: 'base64' });
    return page.evaluate(async (data, ratio) => {
        const image = new Image();
        image.src = `data:image/png;base64,${data}`;
        await image.decode();
        const canvas = new OffscreenCanvas(image.width, image.height);
        const context = canvas.getContext('2d');
        context.drawImage(image, 0, 0);
        const middle = Math.floor(ratio / 2);
        return Array.from(context.getImageData(middle, middle, 1, 1).data.slice(0, 3));
    }, png, ratio);
}

async function waitForColour(page, point, colour, what) {
    let seen;
    for (let tries = 0; tries < 100; ++tries) {
        seen = await pixel(page, point);
        if (seen.every((channel, index) => channel === colour[index])) {
            return;
        }
        await pause(100);
    }
    assert.fail(`${what}: ${JSON.stringify(seen)} where ${JSON.stringify(colour)} was expected`);
}

const text = (page, id) => page.$eval(`#${id}`, (element) => element.textContent);

async function waitForText(page, id, expected) {
    await page.waitForFunction((id, expected) =>
        document.getElementById(id).textContent === expected, { timeout: 20000 }, id, expected)
        .catch(async () => assert.fail(`#${id} says "${await text(page, id)}", not "${expected}"`));
}

// A page of the site, opened in a browser of its own, once the program shows its window.
async function openProgram(t, { language, touch = false, server } = {}) {
    const browser = await launch(language ? { language } : {});
    t.after(() => browser.close());
    const page = await browser.newPage();
    await page.setViewport({ ...viewport, hasTouch: touch });
    const errors = [];
    page.on('pageerror', (error) => errors.push(error.message));
    t.after(() => assert.deepEqual(errors, [], 'the page threw'));
    await page.goto(server.address_);
    await waitForText(page, 'value', '2200');
    return { browser, page };
}

async function withServer(t) {
    const server = await serve(site);
    t.after(() => server.close());
    return server;
}

async function pressKeys(page, ...keys) {
    for (const key of keys) {
        const chord = key.split('+');
        for (const held of chord.slice(0, -1)) {
            await page.keyboard.down(held);
        }
        await page.keyboard.press(chord[chord.length - 1]);
        for (const held of chord.slice(0, -1).reverse()) {
            await page.keyboard.up(held);
        }
        await pause(50);
    }
}

test('the first paint shows the start-up bands in the centred window', async (t) => {
    const { page } = await openProgram(t, { server: await withServer(t) });
    await waitForColour(page, bandPoint('Band1'), colours.red, 'Band 1');
    await waitForColour(page, bandPoint('Band3'), colours.red, 'Band 3');
    await waitForColour(page, bandPoint('Band4'), colours.olive, 'the body where Band 4 is hidden');
    await waitForColour(page, bandPoint('ToleranceBand'), colours.yellow, 'the tolerance band');
    assert.equal(await page.title(), 'Bandivo');
});

test('the page can be installed: its manifest names the program and icons the site serves',
    async (t) => {
        const server = await withServer(t);
        const { page } = await openProgram(t, { server });
        const manifest = await page.evaluate(async () => {
            const link = document.querySelector('link[rel=manifest]');
            return (await fetch(link.href)).json();
        });
        assert.equal(manifest.name, 'Bandivo');
        assert.equal(manifest.display, 'standalone');
        const icons = await page.evaluate(async (sources) => Promise.all(sources.map(
            async (source) => (await fetch(source)).headers.get('Content-Type'))),
            manifest.icons.map((icon) => icon.src));
        assert.deepEqual(icons, manifest.icons.map((icon) => icon.type));
        assert.ok(manifest.icons.some((icon) => icon.sizes === '512x512'), 'no 512-pixel icon');
        assert.equal(await page.evaluate(async () =>
            (await navigator.serviceWorker.ready).active.scriptURL.endsWith('/service-worker.js')),
            true);
    });

test('a click on Band 3 opens its dialog centred, keys make it orange, the live region says so',
    async (t) => {
        const { page } = await openProgram(t, { server: await withServer(t) });
        const band = bandPoint('Band3');
        await page.mouse.click(band.x, band.y);
        // The Colour Selector, 192 x 191 inside its frame, centred in the page by its whole
        // frame: the frame's light edge at its corner, the title bar whole beneath it.
        const dialog = centredFrame(192, 191);
        await waitForColour(page, { x: dialog.x, y: dialog.y + 100 }, colours.white,
            'the dialog frame\'s left edge');
        await waitForColour(page, { x: dialog.x + 150, y: dialog.y }, colours.white,
            'the dialog frame\'s top edge');
        await waitForColour(page, { x: dialog.x + 150, y: dialog.y - 1 }, colours.page,
            'the page above the dialog');
        await waitForColour(page, { x: dialog.x + 150, y: dialog.y + 13 }, colours.activeTitle,
            'the dialog\'s title bar');
        // From the OK button to the list, on its selected item, Red, and down to Orange.
        await pressKeys(page, 'Tab', 'Tab', 'ArrowDown', 'Enter');
        await waitForColour(page, band, colours.orange, 'Band 3 after the choice');
        await waitForText(page, 'value', '22K');
        await waitForText(page, 'announcements', '22K ohms: Red, Red, Orange; tolerance Gold, 5 %');
        // The keyboard is back in the value field, its caret after the value.
        await pressKeys(page, 'Digit1');
        await waitForText(page, 'value', '22K1');
    });

test('Setup switches to 5 bands and back, in the second dialog opened too', async (t) => {
    const { page } = await openProgram(t, { server: await withServer(t) });
    await pressKeys(page, 'Alt+KeyS');
    await pause(500);
    await pressKeys(page, 'Tab', 'Tab', 'ArrowDown', 'Enter');
    await waitForColour(page, bandPoint('Band4'), colours.red, 'Band 4 with 5 bands');
    await pressKeys(page, 'Alt+KeyS');
    await pause(500);
    await pressKeys(page, 'Tab', 'Tab', 'ArrowUp', 'Enter');
    await waitForColour(page, bandPoint('Band4'), colours.olive, 'the body with 4 bands again');
});

test('keys typed ahead of a dialog reach it', async (t) => {
    const { page } = await openProgram(t, { server: await withServer(t) });
    // As fast as the browser sends them, with no pause for the dialog to appear.
    await page.keyboard.down('Alt');
    await page.keyboard.press('KeyS');
    await page.keyboard.up('Alt');
    for (const key of ['Tab', 'Tab', 'ArrowDown', 'Enter']) {
        await page.keyboard.press(key);
    }
    await waitForText(page, 'value', '22200');
    await waitForColour(page, bandPoint('Band4'), colours.red, 'Band 4 with 5 bands');
});

test('a tap on a band opens its dialog', async (t) => {
    const { page } = await openProgram(t, { server: await withServer(t), touch: true });
    const band = bandPoint('Band1');
    await page.touchscreen.tap(band.x, band.y);
    await pause(500);
    // The Colour Selector covers the middle of the window; Escape closes it and changes nothing.
    await waitForColour(page, bandPoint('Band3'), dialogFace, 'the dialog over Band 3');
    await pressKeys(page, 'Escape');
    await waitForColour(page, bandPoint('Band3'), colours.red, 'Band 3 once the dialog is gone');
    assert.equal(await text(page, 'value'), '2200');
});

test('in German the page and the program speak German', async (t) => {
    const { page } = await openProgram(t, { server: await withServer(t), language: 'de' });
    await waitForText(page, 'value-caption', 'Widerstandswert');
    assert.match(await text(page, 'description'), /^Bandivo, der Farbcode für Widerstände/);
    // Alt+E is German's Einrichten, the Setup dialog.
    await pressKeys(page, 'Alt+KeyE');
    await pause(500);
    await pressKeys(page, 'Tab', 'Tab', 'ArrowDown', 'Enter');
    await waitForText(page, 'announcements', '22200 Ohm: Rot, Rot, Rot, Rot; Toleranz Gold, 5 %');
});

test('the first of the browser\'s languages that the program speaks is its own', async (t) => {
    const { page } = await openProgram(t, { server: await withServer(t), language: 'it,fr' });
    await waitForText(page, 'value-caption', 'Valeur de la résistance');
});

test('a screen reader finds the program, its value and what it says', async (t) => {
    const { page } = await openProgram(t, { server: await withServer(t) });
    await pressKeys(page, 'Backspace', 'Digit4', 'Digit7', 'KeyK');
    await waitForText(page, 'announcements', '47K ohms: Yellow, Violet, Orange; tolerance Gold, 5 %');
    const tree = await page.accessibility.snapshot({ interestingOnly: false });
    const nodes = [];
    (function walk(node) {
        nodes.push(node);
        (node.children || []).forEach(walk);
    })(tree);
    const program = nodes.find((node) => node.role === 'application');
    assert.equal(program?.name, 'Bandivo');
    assert.match(program?.description ?? '', /^Bandivo, the resistor colour code/);
    assert.ok(nodes.some((node) => node.role === 'status' &&
        JSON.stringify(node).includes('47K ohms: Yellow, Violet, Orange')), 'no live region says it');
    assert.ok(nodes.some((node) => node.name === 'Resistor Value' &&
        JSON.stringify(node).includes('47K')), 'the value is not in the tree');
});

test('Exit ends the program, the page says so and starts it again', async (t) => {
    const { page } = await openProgram(t, { server: await withServer(t) });
    await pressKeys(page, 'Alt+KeyE');
    await page.waitForSelector('#ended:not([hidden])', { timeout: 10000 });
    assert.equal(await text(page, 'ended-text'), 'Bandivo has ended.');
    assert.equal(await page.$eval('#program', (element) => element.hidden), true);
    await Promise.all([page.waitForNavigation(), page.click('#start-again')]);
    await waitForText(page, 'value', '2200');
    await waitForColour(page, bandPoint('Band1'), colours.red, 'Band 1 after the new start');
});

test('once loaded, the page starts again without the network', async (t) => {
    const server = await withServer(t);
    const { page } = await openProgram(t, { server });
    await page.evaluate(() => navigator.serviceWorker.ready);
    // Every file kept before the server goes.
    await page.waitForFunction(async () => (await caches.keys()).length === 1 &&
        (await (await caches.open((await caches.keys())[0])).keys()).length > 10);
    await new Promise((resolve) => server.close(resolve));
    await page.setOfflineMode(true);
    await page.reload();
    await waitForText(page, 'value', '2200');
    await waitForColour(page, bandPoint('Band1'), colours.red, 'Band 1 offline');
});

test('text from an input method keeps the field\'s rules', async (t) => {
    const { page } = await openProgram(t, { server: await withServer(t) });
    // The field opens with its value selected: the text replaces it, in capitals, without the
    // tab, and no longer than the field takes.
    await page.keyboard.sendCharacter('47k\t9');
    await waitForText(page, 'value', '47K9');
    await pressKeys(page, 'Backspace');
    await waitForText(page, 'value', '47K');
    await waitForColour(page, bandPoint('Band3'), colours.orange, 'Band 3 for 47K');
});

test('Ctrl+V and Ctrl+C reach the clipboard, with or without its permissions', async (t) => {
    const server = await withServer(t);
    const { browser, page } = await openProgram(t, { server });
    // Without the page's permission to use the clipboard, the browser hands the program its
    // keys' own copy and paste, and neither throws: the selected value is copied, deleted and
    // pasted back.
    await pressKeys(page, 'Control+KeyC', 'Backspace');
    await waitForText(page, 'value', '');
    await pressKeys(page, 'Control+KeyV');
    await waitForText(page, 'value', '2200');
    await browser.defaultBrowserContext().overridePermissions(server.address_,
        ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
    // With it, what another program put on the clipboard, pasted over the value, keeps the
    // typing rules; and what the program copies is there for others.
    await page.evaluate(() => navigator.clipboard.writeText('10k\n'));
    await pressKeys(page, 'Control+KeyA', 'Control+KeyV');
    await waitForText(page, 'value', '10K');
    await pressKeys(page, 'Control+KeyA', 'Control+KeyC');
    assert.equal(await page.evaluate(() => navigator.clipboard.readText()), '10K');
});
