#pragma once

#include "logic/controller/UserLocalDiscoveryController.h"

namespace ombrix {

class Sprite;
class UserProfileDataModel;

/// Keeps the pages of the find-opponent screen, and leads from each kind of opponent into the game's logic. The search
/// for players nearby runs until any other kind is chosen.
class TypeSelectionPresenter final : public Owner {
public:
    /// The container owns the presenter.
    explicit TypeSelectionPresenter(Sprite& container);

    /// Shows a new page of that class in place of the present one.
    template<class Page>
    void pushView()
    {
        push(make<Page>(*this));
    }

    /// Shows the page beneath again. The last page stays.
    void dropView();
    void back();

    /// Whether the edition's limit allows another match. A refusal shows its pop-up.
    bool canCreateGame() const;
    bool canCreateFacebookGame() const;

    bool hasFacebookEnabled() const;
    /// The friends who have joined since the player last looked.
    std::size_t getNotificationNewBadgesCount() const;

    void selectRandomOpponent();
    void searchOpponent(const std::string& nameOrEmail);
    void selectParlendoUser();
    /// Links the player's social identity first, if need be.
    void selectFacebookType();

    // Players nearby.

    bool canDisplayiOSConnect() const;

    /// The listener hears of each player who is found.
    template<std::derived_from<Owner> Self>
    void registerNearbyCallback(Self* owner, void (Self::*listener)())
    {
        UserLocalDiscoveryController::NEW_PEER_FOUND().add(owner, listener);
    }

    template<std::derived_from<Owner> Self>
    void unregisterNearbyCallback(Self* owner, void (Self::*listener)())
    {
        UserLocalDiscoveryController::NEW_PEER_FOUND().remove(owner, listener);
    }

    /// In the order found.
    std::vector<Ref<UserProfileDataModel>> getNearbyOpponents() const;
    std::size_t getNearbyOpponentsCount() const;
    /// Challenges the player at that position among them.
    void onOpponentSelected(std::size_t position);

private:
    void push(Ref<Sprite> page);
    void showTopPage();

    Sprite& _container;
    std::vector<Ref<Sprite>> _pages;
};

}
