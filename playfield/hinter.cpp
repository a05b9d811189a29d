#include "hinter.h"

#include "Ereignis.h"
#include "levelbounds.h"
#include "levelgeometry.h"

#include <QPainter>

#include <optional>

namespace hinter {

qint32 TBuchstaben::tile(char letter) const
{
    return letter >= 'A' && letter <= 'Z' ? m_tiles[size_t(letter - 'A')] : 0;
}

void TBuchstaben::setTile(char letter, qint32 tile)
{
    if (letter >= 'A' && letter <= 'Z')
        m_tiles[size_t(letter - 'A')] = tile;
}

} // namespace hinter

namespace {

// The tile of one cell, or nothing where the cell cannot be drawn: a missing
// cell or a byte outside the level alphabet.
std::optional<qint32> tileOf(std::optional<char> cell, const hinter::TBuchstaben &buchstaben)
{
    if (!cell)
        return std::nullopt;
    char c = *cell;
    if (c >= 'a' && c <= 'z')
        c = char(c - 'a' + 'A');
    if (c >= 'A' && c <= 'Z')
        return buchstaben.tile(c);
    if (c == level::kPoint)
        return 0;
    if (c >= '0' && c <= '9')
        return c - '0';
    return std::nullopt;
}

QImage blankPicture(int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(Qt::white);
    return picture;
}

} // namespace

Thinter::Thinter(QObject *parent)
    : QObject(parent)
{
}

void Thinter::setGrose(qint32 v)
{
    if (v > 0)
        m_grose = v;
}

void Thinter::ANzeigen()
{
    if (!ImageList || !anzeigeImage || !DatenMemo) {
        reportError(Ereigniskomponente, Fehlermeldung::KomponenteNichtGefunden, *this);
        return;
    }
    const toolkit::Lines &lines = DatenMemo->lines();

    // The old picture goes first; a failed build leaves a blank one of the new size.
    anzeigeImage->setPicture(QImage());
    // A level beyond the size bound is refused as a failed build, like the
    // animator refuses it, instead of taking gigabytes.
    const std::optional<QSize> size = toolkit::playfieldSize(lines.width(), lines.count(), m_grose);
    if (!size) {
        reportError(Ereigniskomponente, Fehlermeldung::HintergrundErstellen, *this);
        return;
    }
    std::optional<QImage> picture = buildPicture(lines, size->width(), size->height());
    if (!picture) {
        anzeigeImage->setPicture(blankPicture(size->width(), size->height()));
        reportError(Ereigniskomponente, Fehlermeldung::HintergrundErstellen, *this);
        return;
    }
    anzeigeImage->setPicture(*picture);
}

std::optional<QImage> Thinter::buildPicture(const toolkit::Lines &lines, int width, int height) const
{
    QImage picture = blankPicture(width, height);
    if (picture.isNull())
        return picture; // a level of no columns or no lines: nothing to draw
    QPainter painter(&picture);
    const int columns = lines.width();
    for (int k = 0; k < columns; ++k) {
        for (int r = 0; r < lines.count(); ++r) {
            const std::optional<qint32> tile = tileOf(lines.cell(r, k), buchstaben);
            if (!tile)
                return std::nullopt;
            ImageList->draw(painter, k * m_grose, r * m_grose, *tile);
        }
    }
    return picture;
}
