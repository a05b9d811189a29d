#include <QApplication>
#include <QPainter>
#include <QTimer>
#include <QWidget>

// Three small rectangles that move on every 100 ms, in a window of the size
// given on the command line; nothing else.
class Rectangles : public QWidget
{
public:
    Rectangles()
    {
        setWindowTitle(QStringLiteral("Rechtecke"));
        connect(&m_timer, &QTimer::timeout, this, [this] {
            m_step = (m_step + 1) % 20;
            update(0, 0, 200, 40);
        });
        m_timer.start(100);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(0, 0, 200, 40, Qt::white);
        for (int i = 0; i < 3; ++i)
            painter.fillRect(10 + 60 * i + m_step, 10, 20, 20, QColor::fromHsv(i * 120, 255, 200));
    }

private:
    QTimer m_timer;
    int m_step = 0;
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    Rectangles window;
    const QStringList size = app.arguments().value(1, QStringLiteral("797x574")).split(QLatin1Char('x'));
    window.resize(size.value(0).toInt(), size.value(1).toInt());
    window.show();
    return app.exec();
}
