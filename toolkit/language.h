#pragma once

#include <QString>

#include <functional>
#include <optional>

namespace toolkit {

// The languages the programs speak. German is their own; English is a
// translation.
enum class Language { German, English };

// What the player chose under "Sprache": the desktop's language, or one of
// the programs' own.
enum class LanguageChoice { Automatic, German, English };
// Every choice, in the order the settings dialog and the editor offer them.
inline constexpr LanguageChoice kLanguageChoices[]
    = {LanguageChoice::Automatic, LanguageChoice::German, LanguageChoice::English};

// The desktop's wanted languages, best first, as gettext reads them:
// LANGUAGE (a colon-separated list) before the locale of LC_ALL, LC_MESSAGES
// or LANG, whichever is set first. A C or POSIX locale wants no language, and
// then LANGUAGE counts for nothing either. Each entry as it is written
// ("en_GB.UTF-8", "de").
QStringList wantedLanguages(const std::function<QString(const char *)> &environment);
// The same from this process's environment.
QStringList wantedLanguages();

// The language to speak: the chosen one, or for Automatic the first wanted
// language the programs have (German or English); German when none of them
// is one of those.
Language chooseLanguage(LanguageChoice choice, const QStringList &wanted);
// The locale a wanted entry names, without its encoding and modifier
// ("en_GB.UTF-8@euro" gives "en_GB").
QString localeName(const QString &entry);

// "automatisch", "Deutsch", "English": the values of the setting "Sprache".
QString languageChoiceName(LanguageChoice choice);
// What a person reads for a choice: the desktop's language in the language
// spoken, the others by their own names ("Deutsch", "English").
QString languageChoiceLabel(LanguageChoice choice);
// The choice a written value names (any case, surrounding blanks allowed);
// nothing for any other text.
std::optional<LanguageChoice> languageChoiceFromName(const QString &name);

} // namespace toolkit
