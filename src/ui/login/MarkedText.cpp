/*
 * Cuts a marked translation into plain text and spans, and finds the span at a character.
 */
#include "ui/login/MarkedText.h"

#include "base/Text.h"

namespace ombrix {

MarkedText MarkedText::parse(std::string_view source, std::string_view marker)
{
    // In "Not you? {bold}Go back{/bold}" the text before the marker is 9 units long, so the
    // stretch of 7 becomes the span from 9 to 16.
    const auto pieces = split(source, fmt::format("{{{}}}", marker));
    MarkedText marked { .text = pieces.front() };
    for (const auto& piece : std::span(pieces).subspan(1)) {
        const auto parts = split(piece, fmt::format("{{/{}}}", marker));
        // Counted before the piece is appended, so this is where the stretch will start.
        const auto begin = static_cast<int>(utf16Length(marked.text));
        marked.spans.push_back({ begin, begin + static_cast<int>(utf16Length(parts.front())) });
        marked.text += join(parts, "");
    }
    return marked;
}

std::optional<std::size_t> MarkedText::spanAt(int character) const
{
    for (std::size_t index = 0; index < spans.size(); ++index) {
        if (character >= spans[index].begin && character < spans[index].end)
            return index;
    }
    return std::nullopt;
}

}
