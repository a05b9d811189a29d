// What a screen reader reads: every control of both programs' windows and
// dialogs that shows no text of its own (a button with only a glyph, a
// clickable picture) has an accessible name and a tooltip that say what it
// is. Each window is walked with all its children, shown or not, as Qt's
// accessibility layer hands them to a screen reader.
#include "UKO_U.h"
#include "UKO_U2.h"
#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "collectioncheck.h"
#include "collectionchooser.h"
#include "gametest.h"
#include "imagesets.h"
#include "settingsdialog.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QGroupBox>
#include <QLabel>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

namespace {

// Qt's own parts of its widgets (the menu bar's overflow arrow, a dock's
// float and close buttons, a table's corner) are Qt's to name.
bool isPartOfQt(const QWidget *widget)
{
    const QLatin1String className(widget->metaObject()->className());
    return widget->objectName().startsWith(QLatin1String("qt_")) || className == QLatin1String("QTableCornerButton")
        || className == QLatin1String("QDockWidgetTitleButton");
}

bool isControl(const QWidget *widget)
{
    if (isPartOfQt(widget))
        return false;
    return qobject_cast<const QAbstractButton *>(widget) || widget->metaObject()->indexOfSignal("clicked()") >= 0
        || (widget->testAttribute(Qt::WA_SetCursor) && widget->cursor().shape() == Qt::PointingHandCursor);
}

// A control whose face is a picture, a glyph or nothing, never a text.
bool showsNoText(const QWidget *widget)
{
    if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
        return button->text().trimmed().isEmpty();
    if (const auto *label = qobject_cast<const QLabel *>(widget))
        return label->text().trimmed().isEmpty();
    if (const auto *box = qobject_cast<const QGroupBox *>(widget))
        return box->title().trimmed().isEmpty();
    return true;
}

// Each nameless control of `window` and its children, by class, object name
// and place.
QStringList namelessControls(QWidget *window)
{
    QStringList found;
    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    widgets.prepend(window);
    for (QWidget *widget : std::as_const(widgets)) {
        if (!isControl(widget) || !showsNoText(widget))
            continue;
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
        const QString name = accessible ? accessible->text(QAccessible::Name) : QString();
        if (name.trimmed().isEmpty() || widget->toolTip().trimmed().isEmpty())
            found << QStringLiteral("%1 \"%2\" at %3,%4: name \"%5\", tooltip \"%6\"")
                         .arg(QLatin1String(widget->metaObject()->className()), widget->objectName())
                         .arg(widget->x())
                         .arg(widget->y())
                         .arg(name, widget->toolTip());
    }
    return found;
}

// The windows a case makes, with the game's files and sounds kept away from
// the player's own; the last made goes first.
class Windows
{
public:
    ~Windows()
    {
        while (!m_made.empty())
            m_made.pop_back();
    }

    template <typename Window> Window *keep(std::unique_ptr<Window> window)
    {
        Window *kept = window.get();
        m_made.push_back(std::move(window));
        return kept;
    }

    TForm1 &game()
    {
        if (!m_game)
            m_game = keep(std::make_unique<TForm1>(QStringList()));
        return *m_game;
    }

private:
    TemporaryGameFiles m_files;
    RecordingSound m_sound;
    std::vector<std::unique_ptr<QWidget>> m_made;
    TForm1 *m_game = nullptr;
};

struct WindowCase {
    const char *name;
    QWidget *(*make)(Windows &);
};

const WindowCase kWindows[] = {
    {"GameMainWindow", [](Windows &w) -> QWidget * { return &w.game(); }},
    {"GameMarkerWindow", [](Windows &w) -> QWidget * { return w.keep(std::make_unique<TSpiel>()); }},
    {"GameBackdrop", [](Windows &w) -> QWidget * { return w.keep(std::make_unique<TForm3>()); }},
    {"GameSettings",
        [](Windows &w) -> QWidget * {
            return w.keep(std::make_unique<SettingsDialog>(w.game().settings(), &w.game()));
        }},
    {"GameCollectionChooser",
        [](Windows &w) -> QWidget * {
            return w.keep(std::make_unique<CollectionChooser>(
                std::vector<LevelCollection> {}, imagesets::tileSet(),
                [](const LevelCollection &) { return std::optional<qint32>(); }, &w.game()));
        }},
    {"EditorMainWindow", [](Windows &w) -> QWidget * { return w.keep(std::make_unique<TUKOS>()); }},
    {"EditorTextView", [](Windows &w) -> QWidget * { return w.keep(std::make_unique<TUKOS>())->Form2; }},
    {"EditorCollectionCheck",
        [](Windows &w) -> QWidget * {
            return w.keep(std::make_unique<CollectionCheckDialog>(
                QStringLiteral("reise"), std::vector<LevelVerdict> {}, nullptr));
        }},
};

class AccessibleNames : public ::testing::TestWithParam<WindowCase>
{
};

TEST_P(AccessibleNames, NoControlWithoutTextIsNameless)
{
    Windows windows;
    QWidget *window = GetParam().make(windows);
    ASSERT_NE(window, nullptr);
    window->show();
    const QStringList nameless = namelessControls(window);
    EXPECT_TRUE(nameless.isEmpty()) << qPrintable(nameless.join(QLatin1Char('\n')));
}

INSTANTIATE_TEST_SUITE_P(Windows, AccessibleNames, ::testing::ValuesIn(kWindows),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
