#pragma once

#include <QString>
#include <QTranslator>

class QLocale;

// The catalogues for the first of the user's languages that Bandivo speaks: the program's own,
// built into it, and Qt's, which translates the warning box's button and the command line's
// help. They stay installed for as long as this object lives, since a translator removes itself
// when it is destroyed. English is the language the program is written in, so for an English or
// C locale nothing is loaded at all.
class Translations {
public:
    explicit Translations(const QLocale& locale);

    // The language whose catalogue is installed, such as "de"; empty for English.
    [[nodiscard]] QString language() const { return language_; }
    // Whether Qt's own catalogue for that language was found and installed too.
    [[nodiscard]] bool hasQtCatalogue() const { return qtInstalled_; }

private:
    QTranslator program_;
    QTranslator qt_;
    QString language_;
    bool qtInstalled_ = false;
};
