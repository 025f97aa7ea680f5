/*
 * Builds a strip with one item for each suggested friend and passes a tap on an item to the
 * presenter. The strip draws itself only when it reaches the stage, while each item fills in its
 * own name, picture and button. The second kind of strip differs only in its symbol.
 */
#include "ui/home/SuggestedFriendsView.h"

#include "logic/presentation/FontManager.h"
#include "logic/presentation/SoundManager.h"
#include "logic/presentation/TranslationManager.h"
#include "logic/presentation/UIUtils.h"
#include "logic/presentation/UserProfileDataModel.h"
#include "ui/toolkit/MockupMaskedPicture.h"
#include "ui/toolkit/UIButtonUtils.h"

namespace ombrix {

namespace {

constexpr double STRIP_WIDTH = 600;
constexpr double ITEM_Y = -74;
constexpr Point PICTURE_POSITION { 20, 0 };
constexpr double PICTURE_RADIUS = 49;

}

SuggestedFriendsView::SuggestedFriendsView(
    PvpListPresenter::Friends suggestedFriends, Ref<PvpListPresenter> presenter, std::string_view symbol)
    : MovieClip(symbol)
    , _friends(std::move(suggestedFriends))
    , _presenter(std::move(presenter))
{
}

void SuggestedFriendsView::init()
{
    // Listens a single time, so a strip that leaves the stage and returns does not get a second
    // set of items.
    once(Event::ADDED_TO_STAGE, this, &SuggestedFriendsView::draw);
}

void SuggestedFriendsView::draw()
{
    std::vector<Ref<DisplayObject>> items;
    for (const auto& person : _friends) {
        const auto item = add<SuggestedFriendsItemView>(person);
        item->setY(ITEM_Y);
        // The listener sits on the item itself, so currentTarget() is the item even when the
        // finger hit something inside it. That is what makes the cast below valid.
        item->on(TouchEvent::CLICK, this, [this](const TouchEvent& touch) {
            SoundManager::instance().play(SoundBundler::SoundClick);
            const auto& tapped = static_cast<const SuggestedFriendsItemView&>(touch.currentTarget());
            _presenter->onSuggestedFriendSelected(*tapped.model());
        });
        items.push_back(item);
    }
    // Comes after the loop because the spacing needs the full list of items.
    UIUtils::equallyPlaceElement(items, STRIP_WIDTH, false);
    TranslationManager::setText(textField("suggestedFriends"), "SUGGESTED_FRIENDS_LABEL");
}

SuggestedFriendsZNView::SuggestedFriendsZNView(
    PvpListPresenter::Friends suggestedFriends, Ref<PvpListPresenter> presenter)
    : SuggestedFriendsView(std::move(suggestedFriends), std::move(presenter), "home.SuggestedFriendZN")
{
}

SuggestedFriendsItemView::SuggestedFriendsItemView(Ref<UserProfileDataModel> model)
    : MovieClip("home.SuggestedFriendItem")
    , _model(std::move(model))
{
}

void SuggestedFriendsItemView::init()
{
    const auto name = textField("suggestedUsername");
    // The field grows to both sides, so short and long names alike stay centred on it.
    name->setAutoSize(AutoSize::Center);
    FontManager::setFormatedText(name, UIUtils::cutNameIfNecessary(_model->shortName()));
    add<MockupRoundedMaskedPicture>(_model->profilePicture(), PICTURE_RADIUS)->setPosition(PICTURE_POSITION);
    TranslationManager::setText(textField("playButton.playText"), "PLAY_LABEL");
    // Gets no click listener here: the strip listens on the whole item, so the button and the
    // picture lead to the same match.
    UIButtonUtils::registerButton(clip("playButton"));
}

}
