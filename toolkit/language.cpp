/*
 * Works out which language to speak from the player's choice and the desktop's environment.
 * wantedLanguages gathers the entries as written, best first; chooseLanguage takes that list and
 * reduces an entry to its bare code only to compare it. The remaining functions turn a choice into
 * its stored name or its label, and a stored name back into a choice.
 */
#include "language.h"

#include <QCoreApplication>
#include <QProcessEnvironment>

#include <optional>

namespace toolkit {

namespace {

// "en_GB.UTF-8@euro" -> "en".
QString languageCode(const QString &entry)
{
    // Cuts at "_" and at "-", so "de_AT.UTF-8" gives "de" and "en-US" gives "en".
    return localeName(entry).section(QLatin1Char('_'), 0, 0).section(QLatin1Char('-'), 0, 0).trimmed().toLower();
}

bool isPlainLocale(const QString &locale)
{
    // The encoding is cut off first, so "C.UTF-8" counts as plain too.
    const QString name = localeName(locale);
    return name == QLatin1String("C") || name == QLatin1String("POSIX");
}

} // namespace

QStringList wantedLanguages(const std::function<QString(const char *)> &environment)
{
    QString locale;
    for (const char *name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = environment(name);
        // An empty variable counts as unset, and the next one is asked.
        if (!locale.isEmpty())
            break;
    }
    if (locale.isEmpty() || isPlainLocale(locale))
        return {};
    QStringList wanted;
    for (const QString &entry : environment("LANGUAGE").split(QLatin1Char(':'), Qt::SkipEmptyParts))
        wanted << entry;
    // Comes last, as the fallback behind the entries of LANGUAGE.
    wanted << locale;
    return wanted;
}

QStringList wantedLanguages()
{
    const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    return wantedLanguages([&environment](const char *name) { return environment.value(QLatin1String(name)); });
}

Language chooseLanguage(LanguageChoice choice, const QStringList &wanted)
{
    switch (choice) {
    case LanguageChoice::German:
        return Language::German;
    case LanguageChoice::English:
        return Language::English;
    case LanguageChoice::Automatic:
        break;
    }
    // Languages the programs lack are passed over: "fr", "en", "de" gives English.
    for (const QString &entry : wanted) {
        const QString code = languageCode(entry);
        if (code == QLatin1String("de"))
            return Language::German;
        if (code == QLatin1String("en"))
            return Language::English;
    }
    return Language::German;
}

QString localeName(const QString &entry)
{
    return entry.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
}

QString languageChoiceLabel(LanguageChoice choice)
{
    // This label alone is translated; the names below are stored in the settings and must not
    // change with the language spoken.
    if (choice == LanguageChoice::Automatic)
        return QCoreApplication::translate("Language", "wie der Desktop");
    return languageChoiceName(choice);
}

QString languageChoiceName(LanguageChoice choice)
{
    switch (choice) {
    case LanguageChoice::German:
        return QStringLiteral("Deutsch");
    case LanguageChoice::English:
        return QStringLiteral("English");
    case LanguageChoice::Automatic:
        break;
    }
    return QStringLiteral("automatisch");
}

std::optional<LanguageChoice> languageChoiceFromName(const QString &name)
{
    const QString written = name.trimmed();
    // Compares with the very names languageChoiceName returns, so a renamed choice would no longer
    // be recognized in settings already written.
    for (LanguageChoice choice : kLanguageChoices)
        if (written.compare(languageChoiceName(choice), Qt::CaseInsensitive) == 0)
            return choice;
    return std::nullopt;
}

} // namespace toolkit
