#include "Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

Translations::Translations(const QLocale& locale)
{
    // Under the C locale the program speaks as written, whatever LANGUAGE says, as gettext does.
    if (locale.language() == QLocale::C) {
        return;
    }
    // The user's languages in order of preference: the first that is English or has a catalogue
    // wins, so "de:en" gives German and "en:de" English.
    for (const QString& name : locale.uiLanguages()) {
        const QLocale::Language language = QLocale(name).language();
        if (language == QLocale::English || language == QLocale::C) {
            return;
        }
        const QString code = QLocale::languageToCode(language);
        // The catalogues are resources, so a missing language costs no file system look-up.
        if (program_.load(QStringLiteral(":/i18n/bandivo_") + code)) {
            language_ = code;
            QCoreApplication::installTranslator(&program_);
            qtInstalled_ = qt_.load(QStringLiteral("qtbase_") + code,
                                    QLibraryInfo::path(QLibraryInfo::TranslationsPath));
            if (qtInstalled_) {
                QCoreApplication::installTranslator(&qt_);
            }
            return;
        }
    }
}
