#pragma once

#include "base/Owner.h"

#include <string>

namespace ombrix {

/// The level reached in one destination, as the profiles' strip shows it.
class LevelProgressViewModel : public Owner {
public:
    /// The XP loses its fraction.
    LevelProgressViewModel(std::string destinationId, int xp);

    const std::string& destinationId() const { return _destinationId; }
    /// From 1 to the last level.
    int level() const;
    /// "USA" for a destination that the catalogue lacks, as it does before it has loaded.
    std::string destinationName() const;

private:
    std::string _destinationId;
    int _xp;
};

}
