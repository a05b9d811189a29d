// Writes the programs' icons for the desktop's menus, from their own pictures:
// the game's black mouse, and the editor's palette picture of the cat marked
// "1" on the floor. Each picture is enlarged pixel for pixel (nearest
// neighbour, never smoothed), by the largest whole factor that fills most of
// the icon, else to the icon's size, and centred on a transparent square.
//   zoppel_icons FOLDER   writes FOLDER/<n>x<n>/apps/{zoppel,uko}.png
#include "imagesets.h"

#include <QDir>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int kSizes[] = {32, 48, 64, 128};

// The smallest rectangle holding every pixel that is not transparent.
QRect opaqueArea(const QImage &image)
{
    QRect area;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0)
                area |= QRect(x, y, 1, 1);
    return area;
}

QImage icon(const QImage &picture, int size)
{
    const QImage cropped = picture.copy(opaqueArea(picture));
    const int side = std::max(cropped.width(), cropped.height());
    // A whole factor keeps every picture pixel a square of the same size; a
    // small icon would come out too small with one.
    const int whole = size / side;
    const QSize fitted = whole * side * 4 >= size * 3 ? cropped.size() * whole
                                                     : cropped.size().scaled(size, size, Qt::KeepAspectRatio);
    const QImage enlarged = cropped.scaled(fitted, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    QImage square(size, size, QImage::Format_ARGB32);
    square.fill(Qt::transparent);
    QPainter painter(&square);
    painter.drawImage((size - enlarged.width()) / 2, (size - enlarged.height()) / 2, enlarged);
    return square;
}

QImage markedCat()
{
    QImage picture = imagesets::tileSet().value(0);
    QPainter painter(&picture);
    painter.drawImage(0, 0, imagesets::editorSpriteSet().value(11));
    return picture;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fputs("usage: zoppel_icons FOLDER\n", stderr);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const struct {
        const char *name;
        QImage picture;
    } icons[] = {{"zoppel", imagesets::playerIcon(1)}, {"uko", markedCat()}};
    for (const auto &entry : icons) {
        if (entry.picture.isNull()) {
            std::fprintf(stderr, "zoppel_icons: no picture for %s\n", entry.name);
            return 1;
        }
        for (int size : kSizes) {
            const QString dir = QStringLiteral("%1/%2x%2/apps").arg(folder).arg(size);
            const QString file = dir + QStringLiteral("/%1.png").arg(QLatin1String(entry.name));
            if (!QDir().mkpath(dir) || !icon(entry.picture, size).save(file)) {
                std::fprintf(stderr, "zoppel_icons: cannot write %s\n", qPrintable(file));
                return 1;
            }
        }
    }
    return 0;
}
