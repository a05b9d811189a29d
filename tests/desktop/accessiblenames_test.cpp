// What a screen reader reads: every control of both programs' windows and
// dialogs that shows no text of its own (a button with only a glyph, a
// clickable picture) has an accessible name and a tooltip that say what it
// is. Each window is walked with all its children, shown or not, as Qt's
// accessibility layer hands them to a screen reader.
#include "programwindows.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QGroupBox>
#include <QLabel>

#include <gtest/gtest.h>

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

class AccessibleNames : public ::testing::TestWithParam<ProgramWindowCase>
{
};

TEST_P(AccessibleNames, NoControlWithoutTextIsNameless)
{
    ProgramWindows windows;
    QWidget *window = GetParam().make(windows);
    ASSERT_NE(window, nullptr);
    window->show();
    const QStringList nameless = namelessControls(window);
    EXPECT_TRUE(nameless.isEmpty()) << qPrintable(nameless.join(QLatin1Char('\n')));
}

INSTANTIATE_TEST_SUITE_P(Windows, AccessibleNames, ::testing::ValuesIn(kProgramWindows),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
