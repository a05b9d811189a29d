// In English, the windows and dialogs of both programs show no German: every
// text a person can read (titles, labels, buttons, menus, tooltips, choices,
// names for screen readers) is checked for German letters and words.
#include "programwindows.h"
#include "translations.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextDocument>
#include <QTranslator>

#include <gtest/gtest.h>

namespace {

// Names stay as they are, in any language: the programs', the game's world's
// and the languages' own.
const QStringList kNames = {QStringLiteral("Zoppel"), QStringLiteral("UKO"), QStringLiteral("UKOS"),
                            QStringLiteral("Valdorien"), QStringLiteral("Tarnwick"), QStringLiteral("Deutsch")};

// Takes its text by value because the names are cut out of it first. An entry "Deutsch" becomes
// empty and passes, while "Datei" is reported.
bool looksGerman(QString text)
{
    for (const QString &name : kNames)
        text.remove(name);
    static const QRegularExpression letters(QStringLiteral("[äöüÄÖÜß„]"));
    // Word boundaries and case both count: "Neu" is found as a word of its own, but not inside
    // "Neutral".
    static const QRegularExpression words(
        QStringLiteral("\\b(der|die|das|und|oder|nicht|ist|sind|ein|eine|einen|mit|auf|für|von|zum|zur|noch|"
                       "Spiel|Spieler|Datei|Ordner|Einstellungen|Beenden|Abbrechen|Ansicht|Bearbeiten|Werkzeug|"
                       "Hilfe|Sammlung|Neu|Speichern|Laden|Eigenen|Zurück|Weiter|Stift|Linie|Rechteck|Füllen|"
                       "Boden|Wand|Käse|Maus|Katze|Schlange|Geist|Hebel|Tür|Bestenliste|Punkte)\\b"));
    return text.contains(letters) || text.contains(words);
}

// Reduces rich text to what is seen on screen, so tags and attributes are not searched. Umlauts
// written as HTML entities turn into the letters themselves and are found.
QString plain(const QString &text)
{
    if (!Qt::mightBeRichText(text))
        return text;
    QTextDocument document;
    document.setHtml(text);
    return document.toPlainText();
}

// Every readable text of `window` and its children, with where it stands.
std::vector<std::pair<QString, QString>> readableTexts(QWidget *window)
{
    std::vector<std::pair<QString, QString>> texts;
    // Blank texts are dropped here, so callers may pass whatever a widget returns. The class and
    // object name go with each text, to find the widget in a failure message.
    auto add = [&texts](const QObject *where, const QString &text) {
        if (!text.trimmed().isEmpty())
            texts.emplace_back(QStringLiteral("%1 \"%2\"").arg(QLatin1String(where->metaObject()->className()),
                                                               where->objectName()),
                               plain(text));
    };
    // findChildren() goes down through all levels but leaves out the window itself, which is
    // therefore put in front.
    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    widgets.prepend(window);
    for (QWidget *widget : std::as_const(widgets)) {
        // Qt shows a title only on top-level widgets; one set on an embedded widget is never seen.
        if (widget->isWindow())
            add(widget, widget->windowTitle());
        add(widget, widget->toolTip());
        add(widget, widget->accessibleName());
        // The casts also accept derived classes, so the button branch covers push buttons, tool
        // buttons, check boxes and radio buttons alike.
        if (const auto *label = qobject_cast<QLabel *>(widget))
            add(widget, label->text());
        if (const auto *button = qobject_cast<QAbstractButton *>(widget))
            add(widget, button->text());
        if (const auto *box = qobject_cast<QGroupBox *>(widget))
            add(widget, box->title());
        // Every choice is read, not only the current one, since the others appear once the list is
        // opened.
        if (const auto *choice = qobject_cast<QComboBox *>(widget))
            for (int i = 0; i < choice->count(); ++i)
                add(widget, choice->itemText(i));
        if (const auto *tabs = qobject_cast<QTabWidget *>(widget))
            for (int i = 0; i < tabs->count(); ++i)
                add(widget, tabs->tabText(i));
        if (const auto *table = qobject_cast<QTableWidget *>(widget))
            for (int i = 0; i < table->columnCount(); ++i)
                if (const QTableWidgetItem *item = table->horizontalHeaderItem(i))
                    add(widget, item->text());
    }
    // Actions are no widgets and need a search of their own. One without a tooltip returns a
    // tooltip made from its text, so the same wording can turn up twice in a failure.
    for (const QAction *action : window->findChildren<QAction *>()) {
        add(action, action->text());
        add(action, action->toolTip());
        add(action, action->statusTip());
    }
    return texts;
}

// English is set once for the whole suite, before a window is made: texts are translated when they
// are fetched, so windows built earlier could keep their German.
class EnglishWindows : public ::testing::TestWithParam<ProgramWindowCase>
{
protected:
    static void SetUpTestSuite() { toolkit::useLanguage(*qApp, toolkit::Language::English, {}); }
    static void TearDownTestSuite()
    {
        // Takes off the translators that belong to the application, so that later suites in the
        // same process start without them. The loop walks a list of its own, which deleting a
        // translator does not change.
        for (QTranslator *translator : qApp->findChildren<QTranslator *>()) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    }
};

TEST_P(EnglishWindows, ShowNoGerman)
{
    ProgramWindows windows;
    QWidget *window = GetParam().make(windows);
    ASSERT_NE(window, nullptr);
    // Shown before it is read, so that texts set only on showing are included.
    window->show();
    // Gathers all finds before judging, so one run names every text still to be translated.
    QStringList german;
    for (const auto &[where, text] : readableTexts(window))
        if (looksGerman(text))
            german << where + QStringLiteral(": ") + text;
    EXPECT_TRUE(german.isEmpty()) << qPrintable(german.join(QLatin1Char('\n')));
}

// The case's name becomes part of the test's name, so it must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Windows, EnglishWindows, ::testing::ValuesIn(kProgramWindows),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
