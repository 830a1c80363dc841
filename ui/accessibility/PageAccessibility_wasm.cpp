#include "PageAccessibility.h"

#include <emscripten/val.h>

#include <QLineEdit>
#include <QString>

namespace {

// The page's script offers bandivoPage; a page without it, such as a test's, is left alone.
template <typename... Texts> void TellPage(const char* what, const Texts&... texts)
{
    const emscripten::val page = emscripten::val::global("bandivoPage");
    if (!page.isUndefined()) {
        page.call<void>(what, texts.toStdString()...);
    }
}

} // namespace

namespace PageAccessibility {

bool ScreenReaderFollowsFocus()
{
    return false;
}

void DescribeProgram(const QString& name, const QString& description)
{
    TellPage("describe", name, description);
}

void FollowValue(QLineEdit& field, const QString& caption)
{
    TellPage("showValue", caption, field.text());
    QObject::connect(&field, &QLineEdit::textChanged, &field,
                     [caption](const QString& text) { TellPage("showValue", caption, text); });
}

void Announce(const QString& text)
{
    TellPage("announce", text);
}

} // namespace PageAccessibility
