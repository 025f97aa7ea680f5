#pragma once

#include "platform/display/Color.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

namespace ombrix {

/// Maps the time that has passed, from 0 to 1, to the way that has been covered.
using Ease = double (*)(double);

/// Throws BadValue for an unknown name.
Ease easeNamed(std::string_view name);

/// A colour whose channels run from 0 to 1.
struct Rgba {
    double red = 0;
    double green = 0;
    double blue = 0;
    double alpha = 0;

    static Rgba fromRgb(Color rgb);
    Color rgb() const;
    bool operator==(const Rgba&) const = default;
};

Rgba lerp(const Rgba& from, const Rgba& to, double amount);

/// A value that may change along a timeline. It rests before its first key and after its last.
template<class Value>
class Track {
public:
    struct Key {
        double frame = 1;
        Value value {};
        Ease ease = nullptr; ///< How the value arrives here from the key before.
    };

    Track(Value constant = {})
        : _keys { { 1, constant } }
    {
    }

    /// Takes at least one key, in the order of their frames.
    explicit Track(std::vector<Key> keys)
        : _keys(std::move(keys))
    {
    }

    bool isKeyed() const { return _keys.size() > 1; }

    Value at(int frame) const
    {
        const auto next = std::ranges::upper_bound(_keys, double(frame), {}, &Key::frame);
        if (next == _keys.begin())
            return next->value;
        const auto& last = *std::prev(next);
        if (next == _keys.end() || last.frame == frame)
            return last.value;
        using std::lerp;
        return lerp(last.value, next->value, next->ease((frame - last.frame) / (next->frame - last.frame)));
    }

    void shift(Value offset)
    {
        for (auto& key : _keys)
            key.value += offset;
    }

private:
    std::vector<Key> _keys;
};

}
