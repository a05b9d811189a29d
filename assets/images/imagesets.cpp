#include "imagesets.h"

#include "manifest.h"

#include <QHash>
#include <QPair>

#include <algorithm>
#include <array>
#include <span>

namespace imagesets {

namespace {

// A missing resource gives a null image rather than a stand-in, so a file
// dropped from the build shows up in the tests instead of on screen.
QImage decode(const char *file, bool mirrored)
{
    QImage image(QStringLiteral(":/images/") + QLatin1String(file));
    if (image.isNull())
        return image;
    if (mirrored)
        image = image.mirrored(true, false);
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// The built-in pictures never change: each is decoded once a process and
// shared by every window that shows it.
QImage load(const char *file, bool mirrored = false)
{
    static QHash<QPair<QByteArray, bool>, QImage> decoded;
    const QPair<QByteArray, bool> key(QByteArray(file), mirrored);
    const auto found = decoded.constFind(key);
    if (found != decoded.constEnd())
        return *found;
    return decoded.insert(key, decode(file, mirrored)).value();
}

QList<QImage> loadSprites(std::span<const manifest::Source> sources)
{
    QList<QImage> images;
    images.reserve(qsizetype(sources.size()));
    for (const manifest::Source &source : sources)
        images.append(load(source.file, source.mirrored));
    return images;
}

} // namespace

QList<QImage> tileSet()
{
    QList<QImage> images;
    for (const char *file : manifest::kTiles)
        images.append(load(file));
    return images;
}

QList<QImage> gameSpriteSet()
{
    return loadSprites(manifest::kGameSprites);
}

QList<QImage> editorSpriteSet()
{
    std::array<manifest::Source, manifest::kEditorSpriteCount> sources;
    std::copy_n(manifest::kGameSprites.begin(), sources.size(), sources.begin());
    for (const manifest::Replacement &replacement : manifest::kEditorReplacements)
        sources[replacement.index] = replacement.source;
    return loadSprites(sources);
}

QImage playerIcon(int player)
{
    if (player < 1 || player > int(manifest::kPlayerIcons.size()))
        return {};
    return load(manifest::kPlayerIcons[player - 1]);
}

QImage swapGlyph(bool enabled)
{
    return load(enabled ? manifest::kSwapGlyph : manifest::kSwapGlyphDisabled);
}

QImage tilePalettePicture(int tile)
{
    if (tile < 0 || tile >= int(manifest::kTiles.size()))
        return {};
    // Nearest-neighbour scaling keeps the tile's exact colours.
    return load(manifest::kTiles[tile]).scaled(25, 25, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

QImage titlePicture()
{
    return load(manifest::kTitlePicture);
}

} // namespace imagesets
