// The page around Bandivo: starts the program on its canvas, and gives the program what it hands
// a screen reader or the user outside the canvas (bandivoPage, which the program calls). Once loaded, the site is kept by the service
// worker for starting without a network.
'use strict';

globalThis.bandivoPage = (() => {
    const element = (id) => document.getElementById(id);

    function showStatus(text) {
        element('status-text').textContent = text;
        element('status').hidden = false;
    }

    function start() {
        // The canvas is the program's screen, where it draws its windows, and has the page's size
        // from the start; the status covers it until the program runs.
        const loader = QtLoader({
            canvasElements: [element('screen')],
            showLoader: () => showStatus('Bandivo is loading…'),
            showCanvas: () => {
                element('status').hidden = true;
            },
            showError: (text) => showStatus(`Bandivo cannot run in this browser: ${text}`),
            showExit: () => showStatus('Bandivo has stopped.'),
        });
        loader.loadEmscriptenModule('bandivo');
        if ('serviceWorker' in navigator) {
            navigator.serviceWorker.register('service-worker.js').catch((error) => {
                console.warn(`Bandivo will need the network to start again: ${error}`);
            });
        }
        element('start-again').addEventListener('click', () => location.reload());
    }

    document.addEventListener('DOMContentLoaded', start);

    return {
        // What the program is, in the user's language; told once its window has first been
        // painted, which the page marks for timing it.
        describe(name, description) {
            performance.mark('bandivo-first-paint');
            element('program').setAttribute('aria-label', name);
            element('description').textContent = description;
        },
        // The value field's caption and text, kept current as it changes.
        showValue(caption, text) {
            element('value-caption').textContent = caption;
            element('value').textContent = text;
        },
        // What a screen reader says after a change.
        announce(text) {
            element('announcements').textContent = text;
        },
        // The program has ended: the page says so and offers a new start.
        ended(text, again) {
            element('program').hidden = true;
            element('ended-text').textContent = text;
            element('start-again').textContent = again;
            element('ended').hidden = false;
            element('start-again').focus();
        },
    };
})();
