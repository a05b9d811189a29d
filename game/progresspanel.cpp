#include "progresspanel.h"

#include "classiccontrols.h"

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
    m_setName->setText(progress.setName);
    m_setName->setVisible(!progress.setName.isEmpty());
    m_title->setText(progress.title);
    m_title->setVisible(!progress.title.isEmpty());
    m_cheese->setText(tr("Käse: %1").arg(progress.cheeseLeft));
}
