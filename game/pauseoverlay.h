#pragma once

#include <QWidget>

// A short word written over the playfield, in the playfield's own font and
// colour, while the frame below stays as the tick left it. It lies on the
// playfield as a child, covers it whole and lets every mouse event through.
class TextOverlay : public QWidget
{
    Q_OBJECT
public:
    // `shown` stands where `alignment` puts it, by default in the middle.
    TextOverlay(QWidget *playfield, const QString &shown, Qt::Alignment alignment = Qt::AlignCenter);

    const QString &shownText() const { return m_shown; }
    void setShownText(const QString &shown);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_shown;
    Qt::Alignment m_alignment;
};

// "Pause" over the playfield while the level stands still.
class PauseOverlay : public TextOverlay
{
    Q_OBJECT
public:
    explicit PauseOverlay(QWidget *playfield)
        : TextOverlay(playfield, text())
    {
    }

    static QString text() { return QStringLiteral("Pause"); }
};
