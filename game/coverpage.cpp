/*
 * Covers the window with a titled text page that is built hidden, laid on top by open and taken
 * away by dismiss, which reports the end through closed.
 */
#include "coverpage.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

CoverPage::CoverPage(QWidget *window, const QString &title)
    : QWidget(window)
{
    setAutoFillBackground(true);
    setGeometry(window->rect());
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(60, 40, 60, 40);
    auto *heading = new QLabel(title, this);
    QFont font = heading->font();
    font.setPixelSize(24);
    font.setBold(true);
    heading->setFont(font);
    layout->addWidget(heading);
    m_body = new QLabel(this);
    m_body->setWordWrap(true);
    m_body->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    layout->addWidget(m_body, 1);
    auto *back = new QPushButton(tr("Zurück"), this);
    // Clicking the button leaves the keyboard focus where it was.
    back->setFocusPolicy(Qt::NoFocus);
    connect(back, &QPushButton::clicked, this, &CoverPage::dismiss);
    layout->addWidget(back, 0, Qt::AlignHCenter);
    hide();
}

void CoverPage::open()
{
    // The window may have been resized since the constructor took its size.
    setGeometry(parentWidget()->rect());
    raise();
    show();
}

void CoverPage::dismiss()
{
    // A second dismissal emits no second closed().
    if (isHidden())
        return;
    hide();
    emit closed();
}

void CoverPage::mousePressEvent(QMouseEvent *)
{
    dismiss();
}
