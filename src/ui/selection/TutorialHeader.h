#pragma once

#include "platform/symbols/MovieClip.h"

namespace ombrix {

/// The header of both choices during the tutorial: a title, and no way back.
class TutorialHeader : public MovieClip {
public:
    explicit TutorialHeader(std::string_view titleId);
};

}
