#pragma once

#include <cstddef>
#include <span>

namespace ombrix {

class DisplayObject;

/// Rows out of sight are pictured this many a frame, so that none costs a frame of a flick its drawing as it scrolls
/// in, and no frame pays for many.
inline constexpr std::size_t ROWS_PICTURED_PER_FRAME = 2;

/// Pictures the first of these rows, in order, that have no picture that serves, up to ROWS_PICTURED_PER_FRAME of them
/// (see DisplayObject::prepareBitmap). Returns whether some may be left for the next frame.
bool pictureRowsAhead(std::span<const DisplayObject* const> rows);

}
