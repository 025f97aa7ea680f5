#pragma once

#include "platform/symbols/MovieClip.h"
#include "ui/home/PvpListPresenter.h"

namespace ombrix {

/// The strip of people to challenge, for a player who is logged in to the social network. A tap on one starts a match.
class SuggestedFriendsView : public MovieClip {
public:
    SuggestedFriendsView(PvpListPresenter::Friends suggestedFriends, Ref<PvpListPresenter> presenter,
        std::string_view symbol = "home.SuggestedFriend");

private:
    void init() override;
    void draw();

    PvpListPresenter::Friends _friends;
    Ref<PvpListPresenter> _presenter;
};

/// The same for any other player.
class SuggestedFriendsZNView : public SuggestedFriendsView {
public:
    SuggestedFriendsZNView(PvpListPresenter::Friends suggestedFriends, Ref<PvpListPresenter> presenter);
};

/// One person of the strip.
class SuggestedFriendsItemView : public MovieClip {
public:
    explicit SuggestedFriendsItemView(Ref<UserProfileDataModel> model);

    const Ref<UserProfileDataModel>& model() const { return _model; }

private:
    void init() override;

    Ref<UserProfileDataModel> _model;
};

}
