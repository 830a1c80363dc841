#include "UserLanguages.h"

#include <emscripten/val.h>
#include <string>

#include <QByteArray>
#include <QtGlobal>

// As a desktop lists them, LANGUAGE=de_CH:fr, which Qt reads for the system locale's languages
// on first asking; the browser names them as de-CH.
void TakeUserLanguages()
{
    const emscripten::val languages = emscripten::val::global("navigator")["languages"];
    if (languages.isUndefined()) {
        return;
    }
    QByteArray list;
    const int count = languages["length"].as<int>();
    for (int index = 0; index < count; ++index) {
        QByteArray language = QByteArray::fromStdString(languages[index].as<std::string>());
        list += (list.isEmpty() ? "" : ":") + language.replace('-', '_');
    }
    if (!list.isEmpty()) {
        qputenv("LANGUAGE", list);
    }
}
