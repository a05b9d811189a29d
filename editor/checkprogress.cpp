/*
 * Shows a running check as a label, a bar and a stop button. begin() sets the limit and the bar's
 * range, tell() moves both on, and end() hides the widget or leaves a closing text. The button
 * only emits stopRequested; stopping the work is up to the receiver.
 */
#include "checkprogress.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include <algorithm>

namespace {

// Play time as minutes and seconds: ten ticks are a second.
QString playTime(qint64 ticks)
{
    // Parts of a second are dropped: 754 ticks are 75 seconds, shown as 1:15.
    const qint64 seconds = ticks / 10;
    return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

} // namespace

CheckProgress::CheckProgress(QWidget *parent)
    : QWidget(parent)
    , label(new QLabel(this))
    , bar(new QProgressBar(this))
    , stopButton(new QPushButton(tr("Prüfung abbrechen"), this))
{
    setObjectName(QStringLiteral("CheckProgress"));
    label->setObjectName(QStringLiteral("checkText"));
    bar->setObjectName(QStringLiteral("checkBar"));
    stopButton->setObjectName(QStringLiteral("stopCheck"));
    bar->setTextVisible(false);
    bar->setAccessibleName(tr("Fortschritt der Prüfung"));
    bar->setMaximumWidth(120);
    stopButton->setFlat(true);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(label);
    layout->addWidget(bar);
    layout->addWidget(stopButton);
    connect(stopButton, &QPushButton::clicked, this, &CheckProgress::stopRequested);
    hide();
}

QString CheckProgress::text(int number, int count, qint64 ticks, qint64 playLimit)
{
    const QString time = tr("%1 von %2 Spielzeit").arg(playTime(ticks), playTime(playLimit));
    if (count == 1)
        return tr("Prüfe den Level … %1").arg(time);
    return tr("Prüfe Level %1 von %2 … %3").arg(number).arg(count).arg(time);
}

void CheckProgress::begin(int count, qint64 playLimit)
{
    // A limit of at least 1 keeps the range from becoming 0 to 0 for a limit of 0, which
    // QProgressBar shows as a busy bar.
    m_playLimit = std::max<qint64>(1, playLimit);
    // The bar counts in ticks over every level, each at most the limit.
    bar->setRange(0, int(std::min<qint64>(qint64(count) * m_playLimit, 1 << 30)));
    // Comes after the limit and range are set, because tell() reads both.
    tell(1, count, 0);
    show();
}

void CheckProgress::tell(int number, int count, qint64 ticks)
{
    label->setText(text(number, count, ticks, m_playLimit));
    // Earlier levels count with their full limit: at limit 600, level 3 after 150 ticks stands at
    // 1350. The cap matters because setValue ignores values beyond the maximum.
    bar->setValue(int(std::min<qint64>(qint64(number - 1) * m_playLimit + ticks, bar->maximum())));
}

void CheckProgress::end(const QString &said)
{
    if (said.isEmpty()) {
        hide();
        return;
    }
    label->setText(said);
    bar->setValue(bar->maximum());
    stopButton->hide();
}
