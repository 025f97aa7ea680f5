#pragma once

#include "base/Owner.h"

#include <string>
#include <vector>

namespace ombrix {

class Destination;

/// A destination as the screens show it, with the player's standing there. Nothing is cached.
class DestinationViewModel : public Owner {
public:
    explicit DestinationViewModel(Ref<Destination> destination);

    /// In the player's language.
    const std::string& name() const;
    /// The frame label of its flag and of its illustration.
    const std::string& iconName() const;
    const std::string& id() const;
    const Ref<Destination>& data() const { return _destination; }
    const std::vector<std::string>& categoryIds() const;

    int level() const;
    /// How much of that level is done, from 0 to 100.
    int progress() const;
    int numberCategoryPurchased() const;

    /// How many of its categories the player has yet to look at.
    virtual int badgeNumber() const;
    bool isNew() const;

protected:
    int countUnseenCategories(bool countsUnlocked) const;

private:
    int xp() const;

    Ref<Destination> _destination;
};

}
