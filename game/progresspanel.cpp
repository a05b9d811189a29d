#include "progresspanel.h"

#include "classiccontrols.h"

#include <QFontMetrics>
#include <QLabel>
#include <QTextLayout>
#include <QVBoxLayout>

namespace {

QLabel *line(QWidget *parent, bool bold)
{
    QLabel *label = classiccontrols::label(parent, QString(), 0, 0, classiccontrols::pixelFont(11, bold), QColor(0, 0, 255));
    // The lines are broken by `fitted`, and a designer's title is shown as
    // written, never read as markup.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

// `text` in lines no wider than `width`, at most `maxLines` of them, the last
// cut short with "…" when the text goes on. A word longer than a line is
// broken inside it, which a label's own word wrap would never do: it ran out
// of the column, cut off in the middle of a letter.
QString fitted(const QString &text, const QFont &font, int width, int maxLines)
{
    const QString plain = text.simplified();
    QTextLayout layout(plain, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    const QFontMetrics letters(font);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        if (lines.size() == maxLines - 1) {
            lines << letters.elidedText(plain.mid(line.textStart()), Qt::ElideRight, width);
            break;
        }
        lines << plain.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    return lines.join(QLatin1Char('\n'));
}

} // namespace

ProgressPanel::ProgressPanel(QWidget *stage)
    : QWidget(stage)
    , m_setName(line(this, false))
    , m_title(line(this, true))
    , m_cheese(line(this, true))
{
    setObjectName(QStringLiteral("progress"));
    setGeometry(704, 92, 90, 112);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    layout->addWidget(m_setName);
    layout->addWidget(m_title);
    layout->addWidget(m_cheese);
    layout->addStretch(1);
    hide();
}

void ProgressPanel::showProgress(const RunProgress &progress)
{
    if (progress == m_shown && !m_cheese->text().isEmpty())
        return;
    m_shown = progress;
    // However long a name or title, the cheese stays in view: the set's name
    // takes one line, the title three at most.
    m_setName->setText(fitted(progress.setName, m_setName->font(), width(), 1));
    m_setName->setToolTip(progress.setName);
    m_setName->setVisible(!progress.setName.isEmpty());
    m_title->setText(fitted(progress.title, m_title->font(), width(), 3));
    m_title->setToolTip(progress.title);
    m_title->setVisible(!progress.title.isEmpty());
    m_cheese->setText(tr("Käse: %1").arg(progress.cheeseLeft));
}
