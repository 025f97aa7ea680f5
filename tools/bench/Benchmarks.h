#pragma once

#include "base/Json.h"

#include <algorithm>
#include <functional>
#include <iosfwd>

namespace ombrix::bench {

class FrameMeter;

/// The bench's figures, each the app's cost against its floor in the same run, and the most that each may be.
class Benchmarks {
public:
    /// A quick run weighs the same moments with a hundredth of the records and matches, and two turns, to show that the
    /// bench works.
    explicit Benchmarks(bool isQuick);

    /// Plays every moment and gives the figures by name.
    Json run(std::ostream& log);

    /// The most that each figure may be.
    static const std::map<std::string, double>& bounds();

private:
    /// Takes a figure by name, and how it came about.
    using Note = std::function<void(const std::string& name, double figure, const std::string& measured)>;

    /// Those figures that the bench's own phone gives.
    void weigh(FrameMeter& hand, const Note& note, std::ostream& log) const;

    std::size_t scaled(std::size_t count) const { return _isQuick ? std::max<std::size_t>(1, count / 100) : count; }
    /// A quick run plays one turn, then another.
    int turns(int count) const { return _isQuick ? 1 + (count > 5) : count; }
    /// A quick run takes three rounds at most of what is weighed by rounds.
    int rounds(int count) const { return _isQuick ? std::min(count, 3) : count; }

    bool _isQuick;
};

}
