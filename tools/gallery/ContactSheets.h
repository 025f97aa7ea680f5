#pragma once

#include "Exposure.h"
#include "platform/display/Sprite.h"

#include <filesystem>

namespace ombrix::gallery {

/// Lays exposures out in rows, on as many sheets as they need: "<stem>-1.png", "<stem>-2.png"...
class ContactSheets {
public:
    explicit ContactSheets(std::filesystem::path stem);

    void add(const std::string& symbol, const std::vector<Exposure>& exposures);

    /// Writes the sheet in hand, and prints its path.
    void finishSheet();

private:
    void place(const Ref<Sprite>& cell);

    std::filesystem::path _stem;
    Ref<Sprite> _sheet = make<Sprite>();
    Point _cursor;
    int _sheetCount = 0;
};

}
