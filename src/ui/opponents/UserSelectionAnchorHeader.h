#pragma once

#include "platform/display/Sprite.h"

namespace ombrix {

/// The row that heads a section of an opponent list.
class UserSelectionAnchorHeader final : public Sprite {
public:
    /// Above those who play, those who can be invited, and the present opponents.
    enum Section { TOP, MIDDLE, BOTTOM };

    void setModel(Section section);

private:
    std::optional<Section> _section;
};

}
