#pragma once

#include "logic/model/SelectionData.h"
#include "logic/proxy/SelectionDBProxy.h"

namespace ombrix {

class FacebookUserProfileDataModel;

/// Leads from a chosen opponent through the choice of a destination and a category to a new quiz.
class SelectionController : public Singleton<SelectionController> {
public:
    /// Starts a selection. For a blocked contact the player is asked first whether to unblock.
    void registerOpponentAndSelectDestination(const Ref<KivUser>& user);
    /// The same for a friend on the social network, who need not have the game.
    void registerFacebookUserAndSelectDestination(const FacebookUserProfileDataModel& chosenFriend);

    /// Also the way back from the categories. The opponent stays.
    void showSelectDestination();
    void onDestinationSelected(const Ref<Destination>& destination);
    void onCategorySelected(const Ref<Category>& category);
    void clearSelection() { _selection.reset(); }

    // Each is null or empty until it has been chosen.

    Ref<KivUser> getOpponent() const { return _selection ? _selection->opponent : nullptr; }
    /// The id.
    std::string getDestination() const { return _selection ? _selection->destinationId : ""; }
    Ref<Destination> getCurrentDestination() const;
    std::vector<std::string> getCategoryIdsForDestination() const;

    SelectionDBProxy::Destinations getDestinations() const;
    SelectionDBProxy::Categories getCategories() const;
    /// Those of them that the catalogue holds, in its order.
    SelectionDBProxy::Categories getCategoriesInfo(const std::vector<std::string>& categoryIds) const;

    /// The sum over its categories. Without an id, that of the selected destination.
    int getXpForDestination(const std::string& destinationId = {}) const;
    int getXpForCategory(const std::string& categoryId) const;

private:
    void startSelection(SelectionData selection);

    std::optional<SelectionData> _selection;
};

}
