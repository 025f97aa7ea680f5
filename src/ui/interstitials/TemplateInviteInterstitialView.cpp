/*
 * Lets the player choose friends and invite them, under a question about one random destination or
 * category. The constructor fetches that category once, and the picture, flag and question each
 * cope with its being null. Two lists show the friends and the strip of those chosen; a tap in
 * either goes through toggle(), which changes _selectedFriends, and showSelection() then brings
 * both up to date. The send button passes the chosen ids to the presenter, and success closes the
 * page.
 */
#include "ui/interstitials/TemplateInviteInterstitialView.h"

#include "logic/Game.h"
#include "logic/constant/AnalyticsConstants.h"
#include "logic/manager/ITracker.h"
#include "logic/presentation/SoundManager.h"
#include "logic/presentation/TranslationManager.h"
#include "logic/presentation/UIUtils.h"
#include "logic/presentation/UserProfileDataModel.h"
#include "ui/common/CategoryViewModel.h"
#include "ui/interstitials/InterstitialFriendViews.h"
#include "ui/interstitials/InterstitialInvitePresenter.h"
#include "ui/toolkit/PooledLists.h"
#include "ui/toolkit/UIButtonUtils.h"

namespace ombrix {

namespace {

constexpr TemplateInviteInterstitialView::Timeline TIMELINE {
    .pictureFrame = 22, .textsFrame = 42, .closingFrame = 121
};
/// On the send button's timeline.
constexpr int SEND_LEAVING_FRAME = 21;
constexpr int CATEGORY_PICTURE_FRAME = 14;

/// What the screen keeps free above and below the list of friends.
constexpr double ROOM_ABOVE_LIST = 415;
constexpr double ROOM_BELOW_LIST = 133;
constexpr double SEND_BUTTON_GAP = 15;

constexpr double LIST_WIDTH = 590;
constexpr double ROW_HEIGHT = 96;
constexpr Rect STRIP_VIEWPORT { 0, 0, UIUtils::DEFAULT_WIDTH, 80 };
// The strip begins with an empty slot, and this shift moves part of it out to the left. The first
// chosen friend thus starts at -30 + 114 = 84 within the container.
constexpr double STRIP_X = -30;
constexpr double SLOT_WIDTH = 114;
/// With fewer chosen, gaps fill the strip up to its full count, so that it does not scroll.
constexpr std::size_t FILLED_STRIP = 6;
constexpr std::size_t STRIP_ROWS = 21;

constexpr double FLAG_SCALE = 0.7;
constexpr Point FLAG_POSITION { 49, 49 };
constexpr double CATEGORY_ICON_SCALE = 2;
constexpr Point CATEGORY_ICON_POSITION { 120, 120 };

void playClick()
{
    SoundManager::instance().play(SoundBundler::SoundClick);
}

}

// Members are initialised in the order of their declaration, not of this list. _presenter must
// therefore stay declared before _category, whose initialiser calls it.
TemplateInviteInterstitialView::TemplateInviteInterstitialView(const Content& content)
    : InterstitialPage("interstitials.InterstitialInviteTemplate", TIMELINE)
    , _content(content)
    , _presenter(make<InterstitialInvitePresenter>())
    , _category(_presenter->getRandomDestination())
{
}

void TemplateInviteInterstitialView::init()
{
    InterstitialPage::init();
    on(Event::REMOVED_FROM_STAGE, this, &TemplateInviteInterstitialView::dispose);
}

// This has to run before drawTexts(), since placeSendButton() sets the height of the background
// area, which the list of friends then takes as its own.
void TemplateInviteInterstitialView::drawPicture()
{
    initIconBorder();
    initIcon();
    initArt();
    initQuestion();
    placeSendButton();
}

void TemplateInviteInterstitialView::initIconBorder()
{
    child("flagBorder")->setVisible(!_content.isAboutCategory);
}

void TemplateInviteInterstitialView::initIcon()
{
    const auto place = as<Sprite>(child("iconPlaceholder"));
    place->setVisible(!_content.isAboutCategory);
    if (_content.isAboutCategory || !_category)
        return;
    const auto flag = place->addChild(UIUtils::createDestinationFlag(_category->destinationIcon()));
    flag->setScale(FLAG_SCALE);
    flag->setPosition(FLAG_POSITION);
}

void TemplateInviteInterstitialView::initArt()
{
    const auto art = clip("artAnimation");
    if (_content.isAboutCategory) {
        art->gotoAndStop(CATEGORY_PICTURE_FRAME);
        addCategoryIcon();
    } else {
        // The art has frames labelled by destination icon. A destination without a frame of its
        // own, or a missing category, falls back to frame 1.
        art->gotoAndStop(_category ? art->frameOf(_category->destinationIcon()).value_or(1) : 1);
    }
}

void TemplateInviteInterstitialView::addCategoryIcon()
{
    if (!_category)
        return;
    // The placeholder is looked up in the art's first child as the clip now stands, so initArt()
    // moves to CATEGORY_PICTURE_FRAME before it calls this.
    const auto place = as<Sprite>(as<Sprite>(clip("artAnimation")->childAt(0))->child("categoryPlaceholder"));
    const auto icon = place->addChild(UIUtils::createCategoryIcon(_category->icon()));
    icon->setScale(CATEGORY_ICON_SCALE);
    icon->setPosition(CATEGORY_ICON_POSITION);
}

void TemplateInviteInterstitialView::initQuestion()
{
    // Without a category the name is empty, and the question is still shown with nothing in its
    // place. The parameter's name changes along with the value, as questions about a category and
    // about a country use different placeholders.
    const auto name = !_category   ? std::string()
        : _content.isAboutCategory ? _category->name()
                                   : _category->destinationName();
    TranslationManager::setText(textField("questionAnimation.question"), _content.question,
        { { _content.isAboutCategory ? "category" : "country", name } });
}

void TemplateInviteInterstitialView::placeSendButton()
{
    const auto area = as<Sprite>(child("backgroundArea"));
    // Dividing by the page's scale turns the screen's height into the page's own units, in which
    // the two margins are given. A height of 1920 at scale 1.5 gives 1280 - 415 - 133 = 732. Only
    // the first child is resized, so the hint beside it is not stretched. This must come before
    // the button is placed, because the button's y is taken from the area's new height.
    area->childAt(0)->setHeight(UIUtils::currentHeight() / scaleY() - ROOM_ABOVE_LIST - ROOM_BELOW_LIST);

    const auto button = clip("actionButton");
    button->setY(area->y() + area->height() + SEND_BUTTON_GAP);
    button->child("buttonTextAnimation")->setTouchable(false);
    TranslationManager::setText(button->textField("buttonTextAnimation.buttonText"), "SEND_INVITES_LABEL");
    UIButtonUtils::registerButton(as<MovieClip>(button->clip("buttonAnimation")->childAt(0)));
    button->on(TouchEvent::CLICK, this, [this] {
        playClick();
        send();
    });
}

void TemplateInviteInterstitialView::drawTexts()
{
    _selectedFriends.clear();

    const auto area = as<Sprite>(child("backgroundArea"));
    // Rows come from a pool and may have shown another friend before, so the mark is set on each
    // filling, whether the friend is chosen or not.
    const auto fillRow = [this](InterstitialFriendElementView& row, const Friend& person) {
        row.setModel(*person);
        row.setSelected(_selectedFriends.isChosen(person));
    };
    const auto friends = _presenter->getFriendsList();
    area->child("emptyHint")->setVisible(friends.empty());
    _list = add<LevelUpInviteFriendScrollList<Friend>>(friends, Rect { 0, 0, LIST_WIDTH, area->childAt(0)->height() },
        make<DynamicPool<InterstitialFriendElementView>>(), fillRow, ROW_HEIGHT);
    _list->setPosition(area->position());
    _list->clicked.add(this, [this](const ScrollListEvent<Friend>& tap) {
        playClick();
        toggle(tap.data);
    });

    _avatarList = child("avatarContainer")
                      ->add<InterstitialFriendsSelectedScrollList<Friend>>(std::vector<Friend>(), STRIP_VIEWPORT,
                          make<DynamicPool<InterstitialAvatarInviteView>>(), &InterstitialAvatarInviteView::setModel,
                          SLOT_WIDTH);
    _avatarList->setX(STRIP_X);
    _avatarList->clicked.add(this, [this](const ScrollListEvent<Friend>& tap) {
        // The gaps in the strip are null friends, and a tap on one does nothing. A tap on a chosen
        // friend goes through toggle() and so takes the friend out again.
        if (!tap.data)
            return;
        playClick();
        toggle(tap.data);
    });
    // The strip was made without entries, so this gives it its gaps before the first tap.
    showSelection();
}

void TemplateInviteInterstitialView::toggle(const Friend& person)
{
    _selectedFriends.toggle(person);
    showSelection();
}

void TemplateInviteInterstitialView::showSelection()
{
    // The leading null is the empty slot at the strip's left end. With two friends chosen there
    // are 3 entries, and resize() adds 18 null ones to make 21. With six chosen, the 7 entries
    // stay as they are.
    std::vector<Friend> slots { nullptr };
    slots.insert(slots.end(), _selectedFriends.friends().begin(), _selectedFriends.friends().end());
    if (_selectedFriends.size() < FILLED_STRIP)
        slots.resize(STRIP_ROWS);
    _avatarList->setDataProvider(std::move(slots));
    _list->refresh();
}

void TemplateInviteInterstitialView::send()
{
    // The page closes on success, not on the tap, so the choice stays in view while the request
    // runs.
    _presenter->sendFriendInvite(_selectedFriends.ids())
        .onSuccess(this, &TemplateInviteInterstitialView::exitAfterInviting);
}

void TemplateInviteInterstitialView::playLeaving()
{
    // The list is null until drawTexts() has run, and again after dispose().
    if (_list)
        _list->setVisible(false);
    clip("actionButton")->gotoAndPlay(SEND_LEAVING_FRAME);
}

void TemplateInviteInterstitialView::ended()
{
    // The count is of the friends chosen at this moment, which may be zero. It does not depend on
    // the lists, since dispose() leaves _selectedFriends alone.
    Game::instance().natives().tracker->logEvent(AnalyticsConstants::INVITE_FROM_INTERSTITIAL_EVENT,
        { { std::string(_content.trackingName), _selectedFriends.size() } });
}

void TemplateInviteInterstitialView::dispose()
{
    // The loop goes over pointers to the members so that the exchange empties the members
    // themselves. A second call then finds null and does nothing, as it does when the page leaves
    // before its lists were made.
    for (auto* list : { &_list, &_avatarList }) {
        if (const auto shown = std::exchange(*list, nullptr)) {
            shown->dispose();
            shown->removeFromParent();
        }
    }
}

Invite1InterstitialView::Invite1InterstitialView()
    : TemplateInviteInterstitialView({ .trackingName = "Invite1", .question = "INTERSTITIAL_INVITE_A_TITLE" })
{
}

Invite2InterstitialView::Invite2InterstitialView()
    : TemplateInviteInterstitialView({ .trackingName = "Invite2", .question = "INTERSTITIAL_INVITE_B_TITLE" })
{
}

// The only one of the four that sets isAboutCategory, so it shows the category's icon in the art
// and hides the flag and its border.
Invite3InterstitialView::Invite3InterstitialView()
    : TemplateInviteInterstitialView(
        { .trackingName = "Invite3", .question = "INTERSTITIAL_INVITE_C_TITLE", .isAboutCategory = true })
{
}

Invite4InterstitialView::Invite4InterstitialView()
    : TemplateInviteInterstitialView({ .trackingName = "Invite4", .question = "INTERSTITIAL_INVITE_D_TITLE" })
{
}

}
