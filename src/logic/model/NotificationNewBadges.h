#pragma once

#include "logic/model/CustomModel.h"
#include "logic/model/Tally.h"

namespace ombrix {

/// What the player has looked at, and what still waits for a look.
class NotificationNewBadges : public CustomModel {
public:
    using CustomModel::CustomModel;

    static const ModelKind& modelKind();
    const ModelKind& kind() const override { return modelKind(); }

    void refresh() override;
    Json toObject() const override;

    /// By their ids on the social network.
    std::vector<std::string> friendsSeenIds;
    std::vector<std::string> friendsToBeSeenIds;
    /// Made available by a new level.
    std::vector<std::string> unlockedCategoriesIdToBeSeen;
    /// Obtained at a level-up; with how often the player has left their list since.
    Tally purchasedCategoriesIdToBeSeen;
    /// For each destination, when the newest category that the player has seen there came out, in seconds.
    std::map<std::string, double> lastSeenDestinations;
    /// Empty before the first visit of the destination screen.
    std::vector<std::string> destinationsSeenIds;
};

}
