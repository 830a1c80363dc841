#include "Page.h"

#include <emscripten/val.h>

#include <QCoreApplication>
#include <QGuiApplication>

// The page's script offers bandivoPage; a page without it, such as a test's, is left alone.
void JoinPage(QGuiApplication& application)
{
    QObject::connect(&application, &QGuiApplication::lastWindowClosed, &application, [] {
        const emscripten::val page = emscripten::val::global("bandivoPage");
        if (page.isUndefined()) {
            return;
        }
        page.call<void>("ended",
                        QCoreApplication::translate("Page", "Bandivo has ended.").toStdString(),
                        QCoreApplication::translate("Page", "Start again").toStdString());
    });
}
