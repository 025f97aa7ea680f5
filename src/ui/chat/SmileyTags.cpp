/*
 * Scans a message from left to right for self-closing tags and copies each one out with its byte
 * offset and the name quoted in it.
 */
#include "ui/chat/SmileyTags.h"

namespace ombrix {

namespace {

std::string nameIn(std::string_view tag)
{
    const auto open = tag.find('"');
    if (open == std::string_view::npos)
        return {};
    const auto close = tag.find('"', open + 1);
    if (close == std::string_view::npos)
        return {};
    const auto quoted = tag.substr(open + 1, close - open - 1);
    // "_heart big" gives "_heart"; without a blank, find returns npos and substr keeps the whole.
    return std::string(quoted.substr(0, quoted.find(' ')));
}

}

std::vector<SmileyTag> findSmileyTags(std::string_view text)
{
    std::vector<SmileyTag> tags;
    for (auto start = text.find('<'); start != std::string_view::npos; start = text.find('<', start + 1)) {
        const auto end = text.find('>', start);
        if (end == std::string_view::npos)
            break;
        // The optional "/" may stand for nothing, so the inside needs one character before its closing "/".
        const auto inside = text.substr(start + 1, end - start - 1);
        // A "<" that opens no tag is passed over alone: in "<b>x<c/>" the first one fails and the
        // search goes on to find "<c/>".
        if (inside.size() < 2 || inside.back() != '/')
            continue;
        const auto tag = text.substr(start, end - start + 1);
        tags.push_back({ start, std::string(tag), nameIn(tag) });
        start = end;
    }
    return tags;
}

}
