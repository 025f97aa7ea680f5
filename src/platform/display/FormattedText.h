#pragma once

#include "platform/display/TextFormat.h"

#include <vector>

namespace ombrix {

/// A text cut into runs of one format each. Positions count UTF-16 units.
class FormattedText {
public:
    struct Run {
        int begin;
        int end;
        TextFormat format;

        bool operator==(const Run&) const = default;
    };

    FormattedText(std::string_view text, TextFormat format);

    const std::string& text() const { return _text; }
    int length() const { return _runs.back().end; }

    /// Never empty: an empty text has one empty run.
    const std::vector<Run>& runs() const { return _runs; }

    /// That of the nearest character.
    const TextFormat& formatAt(int index) const;

    /// From `begin` up to, but not including, `end`.
    void apply(const FormatChange& change, int begin, int end);

    bool operator==(const FormattedText&) const = default;

private:
    std::string _text;
    std::vector<Run> _runs;
};

}
