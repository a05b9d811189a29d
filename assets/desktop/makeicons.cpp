// Writes the programs' icons for the desktop's menus, from their own pictures:
// the game's black mouse, and the editor's palette picture of the cat marked
// "1" on the floor. Each picture is enlarged pixel for pixel (nearest
// neighbour, never smoothed), by the largest whole factor that fills most of
// the icon, else to the icon's size, and centred on a transparent square.
// The scalable icon draws the same picture as one square per pixel, so it
// stays as sharp as the pixel art at every size.
//   zoppel_icons FOLDER GAME_ID EDITOR_ID
// writes FOLDER/<n>x<n>/apps/<id>.png and FOLDER/scalable/apps/<id>.svg.
#include "imagesets.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QTextStream>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int kSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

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

// The cropped picture as SVG: one rectangle for each run of equal pixels in
// a row, on a square canvas with the picture centred, as in the PNG icons.
QByteArray scalableIcon(const QImage &picture)
{
    const QImage cropped = picture.copy(opaqueArea(picture)).convertToFormat(QImage::Format_ARGB32);
    const int side = std::max(cropped.width(), cropped.height());
    const int left = (side - cropped.width()) / 2;
    const int top = (side - cropped.height()) / 2;
    QByteArray svg;
    QTextStream out(&svg);
    out << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << side * 16 << "\" height=\"" << side * 16
        << "\" viewBox=\"0 0 " << side << ' ' << side << "\" shape-rendering=\"crispEdges\">\n";
    for (int y = 0; y < cropped.height(); ++y) {
        for (int x = 0; x < cropped.width();) {
            const QRgb pixel = cropped.pixel(x, y);
            int end = x + 1;
            while (end < cropped.width() && cropped.pixel(end, y) == pixel)
                ++end;
            if (qAlpha(pixel) != 0) {
                out << "<rect x=\"" << left + x << "\" y=\"" << top + y << "\" width=\"" << end - x
                    << "\" height=\"1\" fill=\"" << QColor(pixel).name(QColor::HexRgb) << '"';
                if (qAlpha(pixel) != 255)
                    out << " fill-opacity=\"" << QString::number(qAlpha(pixel) / 255.0, 'g', 3) << '"';
                out << "/>\n";
            }
            x = end;
        }
    }
    out << "</svg>\n";
    out.flush();
    return svg;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return QDir().mkpath(QFileInfo(path).path()) && file.open(QIODevice::WriteOnly)
        && file.write(bytes) == bytes.size();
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
    if (argc != 4) {
        std::fputs("usage: zoppel_icons FOLDER GAME_ID EDITOR_ID\n", stderr);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const struct {
        const char *name;
        QImage picture;
    } icons[] = {{argv[2], imagesets::playerIcon(1)}, {argv[3], markedCat()}};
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
        const QString svg = QStringLiteral("%1/scalable/apps/%2.svg").arg(folder, QLatin1String(entry.name));
        if (!writeFile(svg, scalableIcon(entry.picture))) {
            std::fprintf(stderr, "zoppel_icons: cannot write %s\n", qPrintable(svg));
            return 1;
        }
    }
    return 0;
}
