/*
 * Packs captioned pictures into rows on a sheet, and saves the sheet as a PNG when the next cell
 * no longer fits. Cells go where a cursor stands, which moves right and then down. The last sheet
 * is written only when the owner calls finishSheet(), so that call must follow the last add().
 */
#include "ContactSheets.h"

#include "platform/Files.h"
#include "platform/display/Bitmap.h"
#include "platform/display/TextField.h"

#include <fmt/format.h>

namespace ombrix::gallery {

namespace {

constexpr Size SHEET { 2040, 1500 };
constexpr double GAP = 12;
constexpr double CAPTION_HEIGHT = 26;
constexpr Color PAPER = 0x24343A;

}

ContactSheets::ContactSheets(std::filesystem::path stem)
    : _stem(std::move(stem))
{
}

void ContactSheets::add(const std::string& symbol, const std::vector<Exposure>& exposures)
{
    for (const auto& exposure : exposures) {
        const auto cell = make<Sprite>();
        const auto caption = cell->add<TextField>(TextFormat { .size = 18, .color = 0xFFFFFF });
        caption->setAutoSize(AutoSize::Left);
        caption->setText(&exposure == &exposures.front() ? symbol + " " + exposure.caption : exposure.caption);
        cell->add<Bitmap>(exposure.picture)->setY(CAPTION_HEIGHT);
        place(cell);
    }
}

void ContactSheets::place(const Ref<Sprite>& cell)
{
    // Asking for x > 0 lets a cell wider than the sheet have a row to itself. Cells 500 wide start
    // at 0, 512, 1024 and 1536; a fifth, at 2048, opens a new row.
    if (_cursor.x > 0 && _cursor.x + cell->width() > SHEET.width)
        _cursor = { 0, std::ceil(_sheet->height() + GAP) };
    if (_cursor.y > 0 && _cursor.y + cell->height() > SHEET.height)
        finishSheet();
    _sheet->addChild(cell)->setPosition(_cursor);
    _cursor.x += std::ceil(cell->width() + GAP);
}

void ContactSheets::finishSheet()
{
    // An empty sheet gives no file and uses up no number.
    if (_sheet->numChildren() == 0)
        return;
    const auto picture = make<BitmapData>(int(_sheet->width() + 2 * GAP), int(_sheet->height() + 2 * GAP), PAPER);
    picture->draw(*_sheet, Matrix::translation(GAP, GAP));
    const auto file = fmt::format("{}-{}.png", _stem.string(), ++_sheetCount);
    if (!files::write(file, picture->encodePng()))
        throw std::runtime_error("Cannot write " + file);
    fmt::print("{}\n", file);
    _sheet = make<Sprite>();
    _cursor = {};
}

}
