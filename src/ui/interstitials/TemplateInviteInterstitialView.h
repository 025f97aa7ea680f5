#pragma once

#include "ui/common/FriendChoice.h"
#include "ui/interstitials/InterstitialPage.h"

namespace ombrix {

class CategoryViewModel;
class InterstitialInvitePresenter;
class UserProfileDataModel;
template<class Row>
class ScrollList;

/// A page on which the player picks friends who do not play yet and invites them through the social network. It
/// stands at the top of the screen, and its list of friends takes the height that the screen leaves.
class TemplateInviteInterstitialView : public InterstitialPage {
public:
    bool isCentred() const override { return false; }

    /// Closes, without the click of a tap.
    void exitAfterInviting() { close(); }

protected:
    /// Its question is a translation id. A page about the category shows its icon in place of the destination's
    /// flag and picture.
    struct Content {
        std::string_view trackingName;
        std::string_view question;
        bool isAboutCategory = false;
    };

    explicit TemplateInviteInterstitialView(const Content& content);

private:
    using Friend = Ref<UserProfileDataModel>;

    void init() override;
    /// The picture, the question and the send button.
    void drawPicture() override;
    /// The friends and the strip of those chosen, from an empty choice.
    void drawTexts() override;
    void playLeaving() override;
    void ended() override;

    void initIconBorder();
    void initIcon();
    void initArt();
    void initQuestion();
    void placeSendButton();
    void addCategoryIcon();

    void toggle(const Friend& person);
    void showSelection();
    void send();
    void dispose();

    Content _content;
    Ref<InterstitialInvitePresenter> _presenter;
    Ref<CategoryViewModel> _category;
    FriendChoice _selectedFriends;
    Ref<ScrollList<Friend>> _list;
    Ref<ScrollList<Friend>> _avatarList;
};

class Invite1InterstitialView final : public TemplateInviteInterstitialView {
public:
    Invite1InterstitialView();
};

class Invite2InterstitialView final : public TemplateInviteInterstitialView {
public:
    Invite2InterstitialView();
};

class Invite3InterstitialView final : public TemplateInviteInterstitialView {
public:
    Invite3InterstitialView();
};

class Invite4InterstitialView final : public TemplateInviteInterstitialView {
public:
    Invite4InterstitialView();
};

}
