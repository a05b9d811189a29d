#pragma once

#include <QImage>
#include <QWidget>

namespace toolkit {

// A control that holds a picture and shows it: at its own size from the
// top-left corner, or stretched over the whole control; sharp at every
// screen factor. Having no text, it is named by its tooltip: whatever the
// tooltip says is its accessible name too, so a screen reader reads it.
class ImageControl : public QWidget
{
    Q_OBJECT
public:
    explicit ImageControl(QWidget *parent = nullptr);

    const QImage &picture() const { return m_picture; }
    void setPicture(const QImage &picture);

    bool stretch() const { return m_stretch; }
    void setStretch(bool on);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QImage m_picture;
    bool m_stretch = false;
    // A stretched picture as a fractional screen factor shows it, and the size it was made for.
    QImage m_sharp;
    QSize m_sharpFor;
};

} // namespace toolkit
