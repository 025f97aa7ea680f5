#pragma once

#include <optional>
#include <string>
#include <vector>

namespace ombrix {

/// A translation with stretches between markers, such as "Not you? {bold}Go back{/bold}", taken apart.
struct MarkedText {
    /// In UTF-16 units of `text`; `end` is the first place after the stretch.
    struct Span {
        int begin;
        int end;
    };

    /// Without the markers.
    std::string text;
    std::vector<Span> spans;

    /// A stretch that is never closed runs up to the next one, or to the end.
    static MarkedText parse(std::string_view source, std::string_view marker);

    /// Which of the spans holds that character.
    std::optional<std::size_t> spanAt(int character) const;
};

}
