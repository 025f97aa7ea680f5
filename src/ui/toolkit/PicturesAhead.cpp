#include "ui/toolkit/PicturesAhead.h"

#include "platform/display/DisplayObject.h"

namespace ombrix {

bool pictureRowsAhead(std::span<const DisplayObject* const> rows)
{
    std::size_t pictured = 0;
    for (const auto* row : rows) {
        if (row->prepareBitmap() && ++pictured == ROWS_PICTURED_PER_FRAME)
            return true;
    }
    return false;
}

}
