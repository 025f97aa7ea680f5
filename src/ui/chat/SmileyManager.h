#pragma once

#include "base/Scope.h"

#include <map>
#include <string>
#include <utility>

namespace ombrix {

class Bitmap;
class BitmapData;

/// The smileys of the family's apps as pictures, cut from one sheet when the first is needed.
class SmileyManager : public Singleton<SmileyManager> {
public:
    /// The side of a smiley in a bubble, in units.
    static constexpr double SMILEY_SIZE = 45;

    /// Each smiley's name, which is its frame in the sheet, with the code that stands for it in a plain text.
    static const std::pair<const char*, const char*> SMILEYS_REPLACEMENTS[102];

    /// A new picture, SMILEY_SIZE across, which shares its pixels with every other one of that name. An unknown name
    /// gives a white square.
    Ref<Bitmap> getSmiley(const std::string& name);

private:
    void cutSheet();

    std::map<std::string, Ref<BitmapData>, std::less<>> _pictures;
    Ref<BitmapData> _unknown;
};

}
