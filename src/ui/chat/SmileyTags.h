#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ombrix {

/// A smiley in a message's text, written as the family's apps write it: `<smiley name="_heart"/>`.
struct SmileyTag {
    /// In bytes.
    std::size_t position;
    std::string text;
    /// What its first quoted part holds up to a blank; empty without one.
    std::string name;
};

/// In the order of the text. A tag is "<", an optional "/", at least one other character and "/>", with no ">" in it.
std::vector<SmileyTag> findSmileyTags(std::string_view text);

}
