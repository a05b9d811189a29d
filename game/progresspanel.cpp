#include "progresspanel.h"

#include "classiccontrols.h"

#include <QFontMetrics>
#include <QLabel>
#include <QVBoxLayout>

namespace {

QLabel *line(QWidget *parent, bool bold)
{
    QLabel *label = classiccontrols::label(parent, QString(), 0, 0, classiccontrols::pixelFont(11, bold), QColor(0, 0, 255));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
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
    // takes one line, the title about three.
    const QFontMetrics setLetters(m_setName->font());
    m_setName->setText(setLetters.elidedText(progress.setName, Qt::ElideRight, width()));
    m_setName->setToolTip(progress.setName);
    m_setName->setVisible(!progress.setName.isEmpty());
    const QFontMetrics titleLetters(m_title->font());
    m_title->setText(titleLetters.elidedText(progress.title, Qt::ElideRight, 2 * width()));
    m_title->setToolTip(progress.title);
    m_title->setVisible(!progress.title.isEmpty());
    m_cheese->setText(tr("Käse: %1").arg(progress.cheeseLeft));
}
