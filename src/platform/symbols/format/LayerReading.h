#pragma once

#include "platform/symbols/format/Element.h"
#include "platform/symbols/format/Timeline.h"

namespace ombrix {

/// Whether the element asks for more than a fixed position, and so must be a child of its own.
bool needsOwnLayer(Element& element);

/// The name, span, pose and effects that any element may have. `cx` and `cy` count as `x` and `y`.
Layer readPlacement(Element& element);

/// (0.5, 0.5) for an element placed by `cx` and `cy`, (0, 0) for one placed by `x` and `y`.
Point readAnchor(Element& element);

/// Reads a shape, a hit area, a text or a piece of art. Returns nothing for any other element.
std::optional<Layer> readDrawing(Element& element);

}
