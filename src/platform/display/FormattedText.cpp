/*
 * Keeps the runs in order and without gaps from 0 to the text's length, which lookup and apply()
 * both rely on.
 */
#include "platform/display/FormattedText.h"

#include "base/Text.h"

#include <algorithm>

namespace ombrix {

FormattedText::FormattedText(std::string_view text, TextFormat format)
    : _text(toValidUtf8(text))
    , _runs { { 0, static_cast<int>(utf16Length(_text)), std::move(format) } }
{
}

const TextFormat& FormattedText::formatAt(int index) const
{
    // Finds the first run that ends after the index, so an index on a boundary belongs to the
    // later run.
    const auto run = std::ranges::upper_bound(_runs, index, {}, &Run::end);
    return (run == _runs.end() ? _runs.back() : *run).format;
}

void FormattedText::apply(const FormatChange& change, int begin, int end)
{
    if (_text.empty()) {
        _runs.front().format = change.appliedTo(_runs.front().format);
        return;
    }

    std::vector<Run> runs;
    // Drops empty pieces and merges equal neighbours.
    const auto append = [&](Run run) {
        if (!runs.empty() && runs.back().format == run.format)
            runs.back().end = run.end;
        else if (run.begin < run.end)
            runs.push_back(std::move(run));
    };
    for (const auto& run : _runs) {
        // Changing 3 to 5 in a run from 0 to 10 gives 0–3, 3–5 and 5–10. A run outside the range
        // clamps to an empty middle and stays whole.
        const int from = std::clamp(begin, run.begin, run.end);
        const int to = std::clamp(end, from, run.end);
        append({ run.begin, from, run.format });
        append({ from, to, change.appliedTo(run.format) });
        append({ to, run.end, run.format });
    }
    _runs = std::move(runs);
}

}
