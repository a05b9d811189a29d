/*
 * Offers the languages as a group of exclusive entries and writes the chosen one to the settings
 * file. The menu keeps no choice of its own: the check mark is read from the file whenever the
 * menu opens.
 */
#include "languagemenu.h"

#include "dialogs.h"
#include "settingsfile.h"

#include <QActionGroup>

LanguageMenu::LanguageMenu(QWidget *parent)
    : QMenu(tr("Sprache"), parent)
{
    setObjectName(QStringLiteral("languageMenu"));
    auto *group = new QActionGroup(this);
    for (toolkit::LanguageChoice choice : toolkit::kLanguageChoices) {
        const int i = int(choice);
        QAction *action = addAction(toolkit::languageChoiceLabel(choice));
        action->setCheckable(true);
        group->addAction(action);
        connect(action, &QAction::triggered, this, [this, i] { choose(i); });
        m_choices << action;
    }
    connect(this, &QMenu::aboutToShow, this, &LanguageMenu::showChosen);
    showChosen();
}

void LanguageMenu::showChosen()
{
    // The enum value serves as index, so kLanguageChoices must list the choices in enum order,
    // starting at 0.
    m_choices.at(int(SettingsFile().languageChoice()))->setChecked(true);
}

void LanguageMenu::choose(int index)
{
    SettingsFile file;
    const LoadedSettings loaded = file.load();
    if (!loaded.damage.isEmpty())
        toolkit::dialogs().showMessage(parentWidget(), loaded.damage);
    GameSettings chosen = loaded.settings;
    chosen.language = toolkit::LanguageChoice(index);
    if (const std::optional<QString> error = file.save(loaded.settings, chosen)) {
        toolkit::dialogs().showMessage(parentWidget(), *error);
        // The click has already checked the new entry; this moves the mark back to what the file
        // holds.
        showChosen();
        return;
    }
    // Choosing the language already set still saves, but announces no change.
    if (chosen.language != loaded.settings.language)
        toolkit::dialogs().showMessage(parentWidget(), tr("Die Sprache wechselt beim nächsten Start."));
}
