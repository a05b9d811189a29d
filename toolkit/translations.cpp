/*
 * Picks one locale for the chosen language, makes it Qt's default and loads the translators by
 * that same locale, so that dates, Qt's texts and the program's own agree.
 */
#include "translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace toolkit {

namespace {

QLocale localeFor(Language language, const QStringList &wanted)
{
    const QLocale::Language qtLanguage = language == Language::English ? QLocale::English : QLocale::German;
    for (const QString &entry : wanted) {
        const QLocale locale(localeName(entry));
        // The first match in the wanted order wins: for English, with a German entry before
        // "en_GB", the German one is passed over.
        if (locale.language() == qtLanguage)
            return locale;
    }
    return language == Language::English ? QLocale(QLocale::English, QLocale::UnitedStates)
                                         : QLocale(QLocale::German, QLocale::Germany);
}

void installTranslator(QCoreApplication &app, const QLocale &locale, const QString &name, const QString &folder)
{
    // The application owns the translator as its parent; one that found no file is deleted at once
    // instead of staying until the application goes.
    auto *translator = new QTranslator(&app);
    if (translator->load(locale, name, QStringLiteral("_"), folder))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

} // namespace

void useLanguage(QCoreApplication &app, Language language, const QStringList &wanted)
{
    const QLocale locale = localeFor(language, wanted);
    QLocale::setDefault(locale);
    installTranslator(app, locale, QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    // Installed after qtbase, so Qt searches this translator first.
    if (language != Language::German)
        installTranslator(app, locale, QStringLiteral("zoppel"), QStringLiteral(":/i18n"));
}

void useLanguage(QCoreApplication &app, LanguageChoice choice)
{
    const QStringList wanted = wantedLanguages();
    useLanguage(app, chooseLanguage(choice, wanted), wanted);
}

} // namespace toolkit
