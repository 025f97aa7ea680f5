#pragma once

#include "platform/symbols/MovieClip.h"
#include "ui/opponents/UserSelectionAnchorHeader.h"
#include "ui/toolkit/BaseScreen.h"
#include "ui/toolkit/ElementTransitionAnimation.h"

namespace ombrix {

class FriendSearchBar;
class UserProfileDataModel;
class UserSelectionPresenter;

template<class Element, class Anchor>
class FriendsScrollList;

/// The contacts from whom the player picks an opponent, in sections, with a search bar and two orders.
class UserSelectionScreen : public BaseScreen {
public:
    UserSelectionScreen();

protected:
    UserSelectionScreen(Ref<UserSelectionPresenter> presenter, const char* titleId);

private:
    using List = FriendsScrollList<Ref<UserProfileDataModel>, UserSelectionAnchorHeader::Section>;

    void createHeader() override;
    void drawHeader() override;
    void drawContent() override;
    void removedFromStage() override;

    void drawSortIcon();
    /// Files another slice of a long list each frame from the second on, and shows the rows once all are filed.
    void fileMore();
    void drawRows();
    /// Gives the list the screen from that y down.
    void placeList(double top);
    void placeNobodyHint();

    void onHeaderTapped(const TouchEvent& touch);
    void toggleSearchBar();
    void toggleSort();

    Ref<UserSelectionPresenter> _presenter;
    const char* _titleId;
    Ref<FriendSearchBar> _searchBar;
    Ref<List> _list;
    bool _isFirstFrame = true;
    /// Under the section headers while no one stands below them; made when first needed.
    Ref<MovieClip> _nobodyHint;
    /// There for as long as the search bar is open.
    std::optional<ElementTransitionAnimation> _searchBarSlide;
};

/// The same list of the player's friends on the social network.
class FacebookUserSelectionScreen final : public UserSelectionScreen {
public:
    FacebookUserSelectionScreen();
};

}
