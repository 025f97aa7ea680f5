/*
 * Paints one PNG sheet for each category, with a row of thumbnails for each of its two answers.
 * The thumbnails are loaded from the bucket's "quizImages" folder, so the quiz images have to be
 * written before the sheets.
 */
#include "ContactSheets.h"

#include "BucketWriter.h"

#include <QPainter>
#include <fmt/format.h>

namespace ombrix::catalogue {

namespace {

/// A fifth of the area between the quiz screen's header and its answer bar.
constexpr QSize THUMBNAIL(128, 156);
// The cell is 134 by 180, which leaves a gap of 6 beside the thumbnail and 24 below it for the
// title.
constexpr QSize CELL = THUMBNAIL + QSize(6, 24);
constexpr int HEADING_HEIGHT = 30;

struct Thumbnail {
    QString title;
    QImage image;
};

std::vector<Thumbnail> thumbnailsOf(const Pool& pool, const Catalogue& catalogue, const std::filesystem::path& bucket)
{
    std::vector<Thumbnail> thumbnails;
    for (const auto& id : pool.pictures) {
        for (const auto& shot : catalogue.pictures.at(id).shots) {
            // Expanding covers the whole thumbnail and keeps the proportions, and the overhang is
            // cut off evenly. A square image becomes 156 by 156 and loses 14 columns on each side
            // to end at 128.
            const auto covering = QImage(QString::fromStdString(bucket / "quizImages" / shot.fileName))
                                      .scaled(THUMBNAIL, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
            QRect visible({}, THUMBNAIL);
            visible.moveCenter(covering.rect().center());
            thumbnails.push_back({ QString::fromStdString(id), covering.copy(visible) });
        }
    }
    return thumbnails;
}

void paintRow(QPainter& painter, const std::string& heading, QColor colour, const std::vector<Thumbnail>& thumbnails)
{
    painter.setPen(colour);
    painter.setFont(Studio::lettering(18));
    painter.drawText(
        QRect(0, 0, painter.device()->width(), HEADING_HEIGHT), Qt::AlignVCenter, QString::fromStdString(heading));
    painter.translate(0, HEADING_HEIGHT);
    painter.setFont(Studio::lettering(14));
    for (QRect cell({}, CELL); const auto& thumbnail : thumbnails) {
        painter.drawImage(cell.topLeft(), thumbnail.image);
        painter.drawText(cell, Qt::AlignBottom, thumbnail.title);
        cell.translate(CELL.width(), 0);
    }
    // The shift stays in the painter after the return: together with the heading's it is 30 + 180
    // = 210, which is where the next call draws its row.
    painter.translate(0, CELL.height());
}

std::string headingOf(const Category& category, const Pool& pool, std::string_view defaultLabel)
{
    return fmt::format("{}: {} {}", category.name, category.question, pool.label.empty() ? defaultLabel : pool.label);
}

}

void writeContactSheets(
    const Catalogue& catalogue, const std::filesystem::path& bucket, const std::filesystem::path& folder)
{
    std::filesystem::create_directories(folder);
    for (const auto& destination : catalogue.destinations) {
        for (const auto& category : destination.categories) {
            const auto yes = thumbnailsOf(category.yes, catalogue, bucket);
            const auto no = thumbnailsOf(category.no, catalogue, bucket);
            // The longer row sets the width: 8 and 6 thumbnails give 8 columns, so the sheet is
            // 1072 wide and 420 high.
            const auto columns = static_cast<int>(std::max(yes.size(), no.size()));
            QImage sheet(columns * CELL.width(), 2 * (HEADING_HEIGHT + CELL.height()), QImage::Format_RGB32);
            sheet.fill(Qt::white);
            QPainter painter(&sheet);
            paintRow(painter, headingOf(category, category.yes, "YES"), Qt::darkGreen, yes);
            paintRow(painter, headingOf(category, category.no, "NO"), Qt::darkRed, no);
            // brokenRules() demands category ids that are unique across destinations, which keeps
            // one sheet from overwriting another.
            save(sheet, folder / fmt::format("{}-{}.png", destination.name, category.id));
        }
    }
}

}
