/*
 * Looks up files in Qt resource archives that are registered on first use, and turns them into
 * images. Both photo and jigsaw go through find, whose empty path for an unknown source ends as a
 * null image. The lock covers the set of opened archives and the search, while decoding and
 * painting happen outside it.
 */
#include "PhotoArchives.h"

#include <QColorSpace>
#include <QDirIterator>
#include <QFile>
#include <QPainter>
#include <QRegularExpression>
#include <QResource>

namespace ombrix::catalogue {

PhotoArchives::PhotoArchives(const std::filesystem::path& folder)
    : _folder(folder)
{
}

QImage PhotoArchives::photo(const std::string& source)
{
    QImage image(find(source, ".webp"));
    // The game ignores colour profiles, so they are applied here and left out.
    if (image.colorSpace().isValid())
        image.convertToColorSpace(QColorSpace::SRgb);
    image.setColorSpace({});
    return image;
}

QImage PhotoArchives::jigsaw(const std::string& source)
{
    const QRegularExpression boardSize(R"x("width"\s*:\s*(\d+),\s*"height"\s*:\s*(\d+))x");
    const QRegularExpression piece(R"x("([^"]+\.webp)",\s*"x"\s*:\s*"?([\d.]+)"?,\s*"y"\s*:\s*"?([\d.]+))x");

    QFile file(find(source, ".qml"));
    if (!file.exists() || !file.open(QIODevice::ReadOnly))
        return {};
    const auto layout = QString::fromUtf8(file.readAll());
    const auto size = boardSize.match(layout);
    // Without a size in the layout both captures are empty and become 0, which makes a null board.
    QImage board(size.captured(1).toInt(), size.captured(2).toInt(), QImage::Format_RGB32);
    if (board.isNull())
        return {};
    board.fill(Qt::gray);

    QPainter painter(&board);
    QRect covered;
    for (const auto& match : piece.globalMatch(layout)) {
        // The two steps up drop the board file's name and its folder: a piece "x.webp" of
        // ":/a/b/c.qml" is ":/a/x.webp".
        const QImage image(QDir::cleanPath(file.fileName() + "/../../" + match.captured(1)));
        // The layout gives a piece's middle as fractions of the board: on a board 1000 wide, x 0.5
        // puts a piece 100 wide at 450.
        const QPointF middle(
            match.captured(2).toDouble() * board.width(), match.captured(3).toDouble() * board.height());
        const QRect area((middle - QRectF(image.rect()).center()).toPoint(), image.size());
        painter.drawImage(area, image);
        covered |= area;
    }
    // The outer pieces end a pixel or two apart.
    constexpr int RAGGED_EDGE = 3;
    return board.copy((covered & board.rect()).adjusted(RAGGED_EDGE, RAGGED_EDGE, -RAGGED_EDGE, -RAGGED_EDGE));
}

QString PhotoArchives::find(const std::string& source, const QString& extension)
{
    const auto archive = QString::fromStdString(source).section('/', 0, 0);
    const auto name = QString::fromStdString(source).section('/', 1);

    const std::lock_guard lock(_opening);
    // An archive that fails to register is not remembered, so the next request tries it again.
    if (!_opened.contains(archive) && QResource::registerResource(_folder.filePath(archive + ".rcc"), "/" + archive))
        _opened.insert(archive);
    QDirIterator files(":/" + archive, { name + extension }, QDir::Files, QDirIterator::Subdirectories);
    return files.hasNext() ? files.next() : QString();
}

}
