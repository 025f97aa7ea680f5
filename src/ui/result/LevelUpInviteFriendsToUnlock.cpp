/*
 * Lets the player pick friends in a list and see them in a strip of slots above it. refresh()
 * builds both lists, and taps and auto-selection change _selection, after which showSelection()
 * brings strip, rows and counter in line with it. showSelection() uses both lists without a check,
 * so the selection may only change between refresh() and dispose(). send() hands the chosen ids to
 * the presenter and dispatches unlocked when that succeeds.
 */
#include "ui/result/LevelUpInviteFriendsToUnlock.h"

#include "logic/presentation/SoundBundler.h"
#include "logic/presentation/SoundManager.h"
#include "logic/presentation/TranslationManager.h"
#include "logic/presentation/UserProfileDataModel.h"
#include "ui/common/CategoryViewModel.h"
#include "ui/result/LevelUpFriendViews.h"
#include "ui/result/ResultLayout.h"
#include "ui/result/ResultPresenter.h"
#include "ui/toolkit/PooledLists.h"
#include "ui/toolkit/UIButtonUtils.h"

namespace ombrix {

namespace {

constexpr double LEFT = -UIUtils::DEFAULT_WIDTH / 2;
constexpr double SCREEN_TOP = -UIUtils::DEFAULT_HEIGHT / 2;
constexpr double STRIP_Y = -302;
constexpr double STRIP_HEIGHT = 120;
constexpr double SLOT_WIDTH = 114;
constexpr double ROW_HEIGHT = 113;
/// Keeps a label of two lines inside its button.
constexpr double WRAPPED_LABEL_RISE = 10;

}

LevelUpInviteFriendsToUnlock::LevelUpInviteFriendsToUnlock(Ref<ResultPresenter> presenter)
    : MovieClip("levelup.InviteFriends")
    , _presenter(std::move(presenter))
{
    // Clamped before the cast, because a negative count would turn into a huge unsigned one.
    // Without a category the count stays 0.
    if (const auto category = _presenter->getUnlockedCategory())
        _neededCount = static_cast<std::size_t>(std::max(0, category->nbFriendsFreePurchase()));
}

void LevelUpInviteFriendsToUnlock::init()
{
    TranslationManager::setText(
        textField("inviteFriendsTitle"), "INVITE_UP_TO_FRIENDS_LABEL", { { "nb", _neededCount } });
    const auto background = child("background");
    // The panel's top lies at SCREEN_TOP, so this stretches the background to the overlay's bottom
    // edge. addFriendList() later takes the height of its list from here.
    background->setHeight(SCREEN_TOP + ResultLayout::overlayHeight() - background->y());

    wireButton("autoSelectButton", &LevelUpInviteFriendsToUnlock::autoSelect);
    wireButton("sendInvite", &LevelUpInviteFriendsToUnlock::send);
    for (const auto* label : { "autoSelectButton.autoSelect", "sendInvite.sendInvites" }) {
        if (textField(label)->numLines() > 1)
            textField(label)->moveBy(0, -WRAPPED_LABEL_RISE);
    }
    wireButton("backButton", &LevelUpInviteFriendsToUnlock::goBack);
    on(Event::REMOVED_FROM_STAGE, this, &LevelUpInviteFriendsToUnlock::dispose);
}

void LevelUpInviteFriendsToUnlock::wireButton(std::string_view name, void (LevelUpInviteFriendsToUnlock::*action)())
{
    UIButtonUtils::registerButton(clip(name));
    clip(name)->on(TouchEvent::CLICK, this, [this, action] {
        SoundManager::instance().play(SoundBundler::SoundClick);
        (this->*action)();
    });
}

void LevelUpInviteFriendsToUnlock::refresh()
{
    // Removes the lists of an earlier visit, which would otherwise stay on the panel beneath the
    // new ones. _selection is left alone, so former picks show again.
    dispose();
    addStrip();
    addFriendList();
    showSelection();
}

void LevelUpInviteFriendsToUnlock::dispose()
{
    for (auto* list : { &_strip, &_friendList }) {
        // The member is nulled before the list is taken down, so a second call, such as the one on
        // leaving the stage, finds nothing to do.
        if (const auto shown = std::exchange(*list, nullptr)) {
            shown->dispose();
            shown->removeFromParent();
        }
    }
}

void LevelUpInviteFriendsToUnlock::addStrip()
{
    _strip = add<LevelUpFriendSelectedScrollList<Friend>>(std::vector<Friend>(),
        Rect { 0, 0, UIUtils::DEFAULT_WIDTH, STRIP_HEIGHT }, make<DynamicPool<LevelUpAvatarInviteView>>(),
        &LevelUpAvatarInviteView::setModel, SLOT_WIDTH);
    // Centres the slots around 0 while they fit: 4 friends give -114 * 4 / 2 = -228. A strip wider
    // than the screen starts at the left edge instead.
    _strip->setPosition(std::max(LEFT, -SLOT_WIDTH * static_cast<double>(_neededCount) / 2), STRIP_Y);
    _strip->clicked.add(this, [this](const ScrollListEvent<Friend>& tap) {
        // Slots still to be filled carry a null friend.
        if (tap.data)
            toggle(tap.data);
    });
}

void LevelUpInviteFriendsToUnlock::addFriendList()
{
    const auto fillRow = [this](LevelUpFriendElementView& row, const Friend& person) {
        row.setModel(*person);
        // Rows are pooled, so the tick is set on every fill, for unchosen friends too.
        row.setSelected(_selection.isChosen(person));
    };
    const auto background = child("background");
    _friendList = add<LevelUpInviteFriendScrollList<Friend>>(_presenter->getFriendsList(),
        Rect { 0, 0, UIUtils::DEFAULT_WIDTH, background->height() }, make<DynamicPool<LevelUpFriendElementView>>(),
        fillRow, ROW_HEIGHT);
    _friendList->setPosition(LEFT, background->y());
    _friendList->clicked.add(this, [this](const ScrollListEvent<Friend>& tap) {
        SoundManager::instance().play(SoundBundler::SoundClick);
        toggle(tap.data);
    });
}

void LevelUpInviteFriendsToUnlock::toggle(const Friend& person)
{
    _selection.toggle(person);
    showSelection();
}

void LevelUpInviteFriendsToUnlock::autoSelect()
{
    // Only adds, in list order, and keeps what is chosen: with 5 needed and 2 picked, the first 3
    // unpicked friends join. At or above the needed count nothing changes.
    for (const auto& person : _friendList->dataProvider()) {
        if (_selection.size() < _neededCount && !_selection.isChosen(person))
            _selection.toggle(person);
    }
    showSelection();
}

void LevelUpInviteFriendsToUnlock::showSelection()
{
    auto slots = _selection.friends();
    // Pads with null or cuts to the needed count. With 5 needed, 2 picks leave 3 empty slots,
    // while 7 picks show the first 5 and the counter reads 5 of 5.
    slots.resize(_neededCount);
    _strip->setDataProvider(std::move(slots));
    _friendList->refresh();
    TranslationManager::setText(textField("invitedFriendsAmount"), "COUNT_INVITED_FRIENDS_LABEL",
        { { "invited", std::min(_selection.size(), _neededCount) }, { "total", _neededCount } });
}

void LevelUpInviteFriendsToUnlock::send()
{
    _presenter->sendFriendInvite(_selection.ids()).onSuccess(this, [this] { unlocked.dispatch(); });
}

}
