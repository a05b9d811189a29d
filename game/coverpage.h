#pragma once

#include <QWidget>

class QLabel;

// A page that lies over the whole window for a while: the help or the
// high-score table. It is closed by "Zurück", and the help also by any key
// or click, after which the window shows what lay below.
class CoverPage : public QWidget
{
    Q_OBJECT
public:
    CoverPage(QWidget *window, const QString &title);

    // Shows the page on top of everything else in the window.
    void open();
    void dismiss();

    // The label below the title, for the page's text.
    QLabel *body() const { return m_body; }

signals:
    void closed();

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    QLabel *m_body = nullptr;
};
