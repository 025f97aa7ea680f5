/*
 * Supplies the result screen with a quiz's figures and carries out its actions: sharing, level
 * rewards, invitations, chat and moving on. init() sets _quiz, which the rest relies on, and a
 * subclass can set another quiz there. Levels and stars are worked out from the XP held before the
 * quiz plus the XP won. Two members carry state between calls: _unlockedCategory holds the
 * category on offer once found, and _isLevelRewardKept ensures that a level's reward is recorded
 * once.
 */
#include "ui/result/ResultPresenter.h"

#include "base/Lists.h"
#include "base/Text.h"
#include "kivsdk/services/chat/KivChat.h"
#include "kivsdk/services/user/KivUser.h"
#include "logic/Game.h"
#include "logic/constant/AnalyticsConstants.h"
#include "logic/controller/ChatController.h"
#include "logic/controller/PvpController.h"
#include "logic/controller/QuizController.h"
#include "logic/controller/QuizGenerationController.h"
#include "logic/controller/ScoreController.h"
#include "logic/controller/SessionController.h"
#include "logic/controller/ShareController.h"
#include "logic/controller/ShopController.h"
#include "logic/manager/IOBFacebook.h"
#include "logic/model/Destination.h"
#include "logic/model/InvitationAnswer.h"
#include "logic/model/LevelThresholds.h"
#include "logic/model/Purchasables.h"
#include "logic/proxy/NotificationNewBadgesProxy.h"
#include "logic/proxy/SelectionDBProxy.h"
#include "logic/proxy/UserProxy.h"
#include "platform/Settings.h"
#include "ui/common/CategoryPurchase.h"
#include "ui/common/CategoryViewModel.h"
#include "ui/common/InvitableFriends.h"

namespace ombrix {

namespace {

constexpr auto INVITATION_TEXT = "Come Play with me";

std::string withPlayLink(const std::string& text)
{
    return text + " " + Settings::instance().text("links.play");
}

/// The long text goes where there is room for it; the short one is followed by the play link.
struct ScoreText {
    std::string_view longText;
    std::string_view shortText;
};

constexpr ScoreText WON_TEXT = {
    "I beat {opponent} on Ombrix! Challenge me on guessing world's iconic photos! #Ombrix",
    "I beat {opponent} on #Ombrix! Guess world's iconic photos with me!",
};
constexpr ScoreText LOST_TEXT = {
    "{opponent} beat me on Ombrix! Challenge me on guessing world's iconic photos! #Ombrix",
    "{opponent} beat me on #Ombrix! Guess world's iconic photos with me!",
};
constexpr ScoreText OPEN_TEXT = {
    "Can you beat me on Ombrix? Challenge me on guessing world's iconic photos! #Ombrix",
    "Can you beat me on #Ombrix? Guess world's iconic photos!",
};

// Both texts are built now and captured by value, because the returned function runs later, when
// the kind of share is known. Email, text and Facebook get the long one, other kinds the short one
// with the link.
ShareWording scoreWording(const ResultProfileViewModel& user, const std::string& opponent)
{
    const auto& text = !user.hasBothOpponentsPlayed() ? OPEN_TEXT : user.isWinning() ? WON_TEXT : LOST_TEXT;
    const auto longText = replaceAll(text.longText, "{opponent}", opponent);
    const auto shortText = withPlayLink(replaceAll(text.shortText, "{opponent}", opponent));

    return [longText, shortText](SharedImageData& share) {
        static constexpr std::array LONG_TEXT_TYPES
            = { SharedImageData::EMAIL_TYPE, SharedImageData::TEXT_TYPE, SharedImageData::FACEBOOK_TYPE };
        share.body = includes(LONG_TEXT_TYPES, share.type()) ? longText : shortText;
    };
}

void photoWording(SharedImageData& share)
{
    share.body = withPlayLink("Guess iconic photos around the world with a quick swipe! #Ombrix");
}

int photosUnlockedBy(int stars)
{
    // getNumberImageUnlocked() asks for one star less than the player has, which is -1 for a
    // player without stars.
    if (stars < 0)
        return 0;
    // The star count must be a valid index into CAP_PARAMS; only the lower end is checked. A cap
    // of 3 questions with 4 photos each makes 12 photos.
    const auto caps = QuizGenerationController::CAP_PARAMS[static_cast<std::size_t>(stars)];
    return caps.questions * caps.photos;
}

// Listing friends and remembering the invited ones both go through this function, so that they
// share one key.
InvitableFriends levelUpInvitations()
{
    return InvitableFriends(ResultPresenter::INVITED_FB_FRIENDS_KEY);
}

}

ResultPresenter::ResultPresenter()
    : _purchase(make<CategoryPurchase>(AnalyticsConstants::REF_PURCHASE_FROM_SHOP))
{
}

void ResultPresenter::init()
{
    const auto& quiz = QuizController::instance();
    _quiz = make<ResultQuizViewDataModel>(quiz.getQuizViewData(), quiz.getLoaders());
}

int ResultPresenter::getDestinationLevel() const
{
    return LevelThresholds::getLvlFromXp(getInitialXpForDestination() + getXpWon());
}

bool ResultPresenter::hasLeveledUp() const
{
    // Compares levels, not XP, so a quiz that brings XP within the same level does not count. A
    // jump from level 3 to 5 counts once, and only level 5 is then looked at for a category.
    return getDestinationLevel() > LevelThresholds::getLvlFromXp(getInitialXpForDestination());
}

int ResultPresenter::getUserCoins() const
{
    return UserProxy::instance().getUserCoins();
}

int ResultPresenter::getCoinsWon() const
{
    // The reward depends on both scores, so there is none until the opponent has played.
    if (!getHasOpponentPlayed())
        return 0;
    return ScoreController::instance().computeCoinsReward(_quiz->userScore(), _quiz->opponentScore());
}

int ResultPresenter::getNumberImageUnlocked() const
{
    // Measures the step from one star less to the current count, whether or not this quiz brought
    // the star. If 2 stars allow 20 photos and 1 star allows 12, the result is 8.
    const int stars = LevelThresholds::getStarNumberFromXp(getInitialXpForCategory() + getXpWon());
    return photosUnlockedBy(stars) - photosUnlockedBy(stars - 1);
}

void ResultPresenter::showShareScorePopUp(const Ref<BitmapData>& image)
{
    const auto& opponent = *getOpponentResultViewModel();
    std::string tags;
    std::string tagText;
    // An opponent with a Facebook id can be tagged: id "42" gives [{"tag_uid":"42"}]. Without one,
    // both tag texts stay empty.
    if (const auto id = opponent.facebookId(); !id.empty()) {
        tags = toJsonText(Json::array({ Json::object({ { "tag_uid", id } }) }));
        tagText = replaceAll("Tag {username} in this post?", "{username}", opponent.displayName());
    }
    ShareController::instance().showShareScorePopUp(
        image, tagText, tags, scoreWording(*getUserResultViewModel(), opponent.displayName()), shareReference());
    trackClick("share");
}

void ResultPresenter::showShareImagePopUp(
    const std::string& title, const Ref<BitmapData>& photo, const std::string& url, const std::string& imageId)
{
    const auto& settings = Settings::instance();
    // Rewrites the storage host in the photo's address from one configured form to the other; an
    // address without the first form should pass unchanged.
    const auto address
        = replaceFirst(url, settings.text("photoBucket.hostStyle"), settings.text("photoBucket.pathStyle"));
    ShareController::instance().showShareImagePopUp(photo, address, title, &photoWording, imageId, shareReference());
}

std::string ResultPresenter::shareReference() const
{
    std::vector<std::string> words;
    // Joins only what the catalogue knows, so no stray underscores appear: category "7" named
    // "Food" in Paris gives "7_Food_Paris", and a missing category leaves "Paris".
    if (const auto category = _quiz->category())
        words = { category->id(), category->name() };
    if (const auto destination = _quiz->destination())
        words.push_back(destination->localName());
    return join(words, "_");
}

Ref<CategoryViewModel> ResultPresenter::getUnlockedCategory()
{
    const auto destination = _quiz->destination();
    // A category once found is kept, even after it has been bought. The search below skips
    // purchased items, so without this the category would vanish as soon as the player obtained
    // it. A search that finds nothing is repeated on the next call.
    if (_unlockedCategory || !destination)
        return _unlockedCategory;

    for (const auto& id : destination->categories()) {
        const auto category = SelectionDBProxy::instance().getCategory(id);
        // The level must match exactly: a category for level 5 is not offered on reaching level 6.
        // If several match, the first in the destination's order wins.
        if (category && category->unlockLvl() == getDestinationLevel()
            && !ShopController::instance().hasPurchasedItem(*category))
            return _unlockedCategory = make<CategoryViewModel>(category, destination->id());
    }
    return nullptr;
}

Future<Unit> ResultPresenter::purchaseUnlockedCategory(const CategoryViewModel& category)
{
    return _purchase->buy(category);
}

void ResultPresenter::saveRewardedCategory()
{
    const auto category = getUnlockedCategory();
    // The flag is set only when there is a category, because the test stops at the first true
    // condition. Later calls then add no second badge.
    if (!category || std::exchange(_isLevelRewardKept, true))
        return;
    auto& badges = NotificationNewBadgesProxy::instance();
    // The badge depends on whether the category is owned at this moment. Call this after a
    // purchase has settled, since an earlier call would fix the badge as merely unlocked.
    if (UserProxy::instance().hasPurchasedItem(*category->data()))
        badges.addsCategoryNewlyPurchased(category->id());
    else
        badges.addsCategoryNewlyUnlocked(category->id());
}

Future<Unit> ResultPresenter::connectWithFacebook()
{
    if (!Game::facebook().isFacebookSupported())
        return Future<Unit>::failed();

    const auto fetchFriends = [] { return PvpController::instance().fetchFacebookFriends(); };
    // A player who is not logged in is paired first, and the friends are fetched after that. One
    // who is logged in waits for a fetch only if the contact list is still empty.
    if (!Game::facebook().isLogIn())
        return SessionController::instance().pairWithFacebookIfNoError().chain(fetchFriends);
    return PvpController::instance().getFacebookContactList().empty() ? fetchFriends() : Future<Unit>::completed();
}

std::vector<Ref<UserProfileDataModel>> ResultPresenter::getFriendsList() const
{
    return levelUpInvitations().list();
}

Future<Unit> ResultPresenter::sendFriendInvite(const std::vector<std::string>& friendIds)
{
    if (friendIds.empty())
        return Future<Unit>::failed();
    // The dialog answers through a callback. The copy captured there completes the future that is
    // chained below.
    const TriggerFuture<Json> dialog;
    Game::facebook().inviteFriends(
        INVITATION_TEXT, friendIds, [dialog](const Json& answer) { dialog.complete(answer); });
    // The ids are captured by value, as the answer arrives after this method has returned.
    return dialog.chain(this, [this, friendIds](const Json& answer) { return unlockWithFriends(answer, friendIds); });
}

Future<Unit> ResultPresenter::unlockWithFriends(const Json& dialogAnswer, std::vector<std::string> friendIds)
{
    const auto category = getUnlockedCategory();
    const auto friendsText = InvitationAnswer(dialogAnswer).friendsText();
    // Nothing is unlocked without a category, without friends in the dialog's answer, or with too
    // few ids. If 5 are needed, 4 fail, while 7 pass and are cut to the first 5 below.
    if (!category || !friendsText || std::ssize(friendIds) < category->nbFriendsFreePurchase())
        return Future<Unit>::failed();

    // Friends beyond those needed can still count toward another category.
    friendIds.resize(static_cast<std::size_t>(category->nbFriendsFreePurchase()));
    // The friends are remembered only after the purchase succeeds, so a failed one uses none of
    // them up.
    return ShopController::instance().purchaseWithFriends(*category->data(), *friendsText).onSuccess([friendIds] {
        levelUpInvitations().remember(friendIds);
    });
}

void ResultPresenter::claimCoinsLevelUpReward()
{
    const auto destination = _quiz->destination();
    // Shares its flag with saveRewardedCategory(), so a level yields either a category or coins,
    // and only once. Without a destination the flag stays unset.
    if (destination && !std::exchange(_isLevelRewardKept, true))
        ShopController::instance().claimLevelUpReward(PurchasableReward(*destination, getDestinationLevel()));
}

void ResultPresenter::keepLevelReward()
{
    // getUnlockedCategory() looks only at the level now reached, not at whether this quiz brought
    // it, so the gain has to be checked first.
    if (!hasLeveledUp())
        return;
    if (getUnlockedCategory())
        saveRewardedCategory();
    else
        claimCoinsLevelUpReward();
}

void ResultPresenter::showNextScreen()
{
    UserProxy::instance().commitLikedImages();
    PvpController::instance().showScreenAfterQuizEnd();
    trackClick("continue");
}

void ResultPresenter::goToChat()
{
    // Without a user for the opponent no chat opens, but the click is still tracked.
    if (const auto opponent = getOpponentResultViewModel()->user())
        ChatController::instance().displayChat(opponent, ChatController::REF_RESULT);
    trackClick("chat");
}

int ResultPresenter::getUnreadMessageNumber() const
{
    const auto opponent = getOpponentResultViewModel()->user();
    // Either the user or the chat may be missing, and both cases count as no unread messages.
    const auto chat = opponent ? opponent->chat() : nullptr;
    return chat ? chat->nbUnread() : 0;
}

void ResultPresenter::back()
{
    PvpController::instance().showPvpList();
}

void ResultPresenter::trackClick(const std::string& type)
{
    Game::instance().natives().tracker->logEvent(AnalyticsConstants::RESULT_CLICK, { { "type", type } });
}

}
