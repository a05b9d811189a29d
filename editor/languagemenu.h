#pragma once

#include <QMenu>

class QAction;

// "Sprache": the language both programs speak from their next start on, the
// desktop's or one chosen by hand, kept in the game's settings as
// "Einstellungen" keeps it.
class LanguageMenu : public QMenu
{
    Q_OBJECT
public:
    explicit LanguageMenu(QWidget *parent = nullptr);

    // The entries in the order of toolkit::LanguageChoice.
    const QList<QAction *> &choices() const { return m_choices; }

private:
    void choose(int index);
    void showChosen();

    QList<QAction *> m_choices;
};
