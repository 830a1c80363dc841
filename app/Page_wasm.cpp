#include "Page.h"

#include <emscripten.h>
#include <emscripten/bind.h>
#include <emscripten/val.h>
#include <string>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QInputMethodEvent>

namespace {

// Text that the browser would insert where the program has the keyboard, as an input method and a
// phone's keyboard do: it goes to the focused control as an input method's commit, under the same
// rules as typing.
void TextInserted(const std::string& text)
{
    QObject* const focus = QGuiApplication::focusObject();
    if (focus == nullptr) {
        return;
    }
    QInputMethodEvent commit;
    commit.setCommitString(QString::fromStdString(text));
    QCoreApplication::sendEvent(focus, &commit);
}

// A canvas takes keys but no text: the browser inserts what an input method or a phone's
// keyboard sends only into an editable element. Beside each of the program's canvases lies one,
// out of sight and of a screen reader's way, which has the keyboard whenever the canvas would:
// its keys and the clipboard's events go on to the canvas, where the program takes them as ever,
// and the text the browser would insert goes to the program instead.
// clang-format off
EM_JS(void, TakeTextInput, (), {
    for (const canvas of Module.qtContainerElements || []) {
        const input = document.createElement("input");
        input.setAttribute("aria-hidden", "true");
        input.tabIndex = -1;
        input.style.cssText = "position: absolute; left: 0; top: 0; width: 1px; height: 1px; " +
            "opacity: 0; pointer-events: none";
        canvas.after(input);
        const forward = (event, copy) => {
            if (!canvas.dispatchEvent(copy)) {
                event.preventDefault();
            }
        };
        for (const type of ["keydown", "keyup"]) {
            input.addEventListener(type, (event) => forward(event, new KeyboardEvent(type, event)));
        }
        // Qt's platform hears the clipboard's events from the whole document in a browser of
        // Chromium's, and from the canvas alone in the others.
        for (const type of window.chrome === undefined ? ["copy", "cut", "paste"] : []) {
            input.addEventListener(type, (event) => forward(event, new ClipboardEvent(type, {
                clipboardData: event.clipboardData, bubbles: true, cancelable: true })));
        }
        const deliver = (text) => {
            input.value = "";
            if (text) {
                Module.bandivoTextInserted(text);
            }
        };
        // A paste or a drop comes to the program through the clipboard's own events.
        input.addEventListener("beforeinput", (event) => {
            event.preventDefault();
            if (["insertText", "insertReplacementText"].includes(event.inputType) &&
                !event.isComposing) {
                deliver(event.data);
            }
        });
        input.addEventListener("compositionend", (event) => deliver(event.data));
        canvas.addEventListener("focus", () => input.focus());
        if (document.activeElement === canvas) {
            input.focus();
        }
    }
});
// clang-format on

// The page's script offers bandivoPage; a page without it, such as a test's, is told nothing.
void TellPageEnded()
{
    const emscripten::val page = emscripten::val::global("bandivoPage");
    if (page.isUndefined()) {
        return;
    }
    page.call<void>("ended",
                    QCoreApplication::translate("Page", "Bandivo has ended.").toStdString(),
                    QCoreApplication::translate("Page", "Start again").toStdString());
}

} // namespace

EMSCRIPTEN_BINDINGS(bandivo_page)
{
    emscripten::function("bandivoTextInserted", &TextInserted);
}

void JoinPage(QGuiApplication& application)
{
    TakeTextInput();
    QObject::connect(&application, &QGuiApplication::lastWindowClosed, &application, TellPageEnded);
}
