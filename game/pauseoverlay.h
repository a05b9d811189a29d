#pragma once

#include <QWidget>

// "Pause" written over the playfield, in the playfield's own font and colour,
// while the frame below stays as the tick left it. It lies on the playfield as
// a child, covers it whole and lets every mouse event through.
class PauseOverlay : public QWidget
{
    Q_OBJECT
public:
    // `words` stand where `alignment` puts them; by default "Pause" in the middle.
    explicit PauseOverlay(QWidget *playfield, const QString &words = text(),
                          Qt::Alignment alignment = Qt::AlignCenter);

    static QString text() { return QStringLiteral("Pause"); }
    QString words() const { return m_words; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_words;
    Qt::Alignment m_alignment;
};
