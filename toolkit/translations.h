#pragma once

#include "language.h"

#include <QStringList>

class QCoreApplication;

namespace toolkit {

// Speaks `language` from here on: our own texts (German is their source, so
// German needs no translation of ours), Qt's own texts (file dialogs,
// standard buttons) where Qt's translations are installed, and numbers and
// dates. The locale the desktop wants is taken where it is of that language
// ("en_GB" keeps British dates), else the language's usual one.
void useLanguage(QCoreApplication &app, Language language, const QStringList &wanted = wantedLanguages());
// The same for what the player chose: the desktop's language or one by hand.
void useLanguage(QCoreApplication &app, LanguageChoice choice);

} // namespace toolkit
