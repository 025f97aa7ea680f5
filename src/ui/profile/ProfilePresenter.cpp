/*
 * Answers what a profile page shows and carries out what its buttons ask, reading the signed-in
 * player's profile, the user proxies and the souvenir controller. `init` picks the profile through
 * `start`, which a subclass can replace, and then waits for the destination catalogue to announce
 * it. The text getters read the stored profile and give empty text without one. The liked photos
 * instead follow the user that `OpponentInfoProxy` holds, and fall back to the player when it
 * holds nobody.
 */
#include "ui/profile/ProfilePresenter.h"

#include "base/Lists.h"
#include "base/Text.h"
#include "base/Url.h"
#include "kivsdk/core/Kiv.h"
#include "kivsdk/services/account/KivMe.h"
#include "kivsdk/services/connection/duo/DuoService.h"
#include "kivsdk/services/user/KivProfile.h"
#include "kivsdk/services/user/KivUser.h"
#include "logic/Game.h"
#include "logic/constant/GameConstants.h"
#include "logic/controller/PvpController.h"
#include "logic/controller/ShareController.h"
#include "logic/controller/SouvenirController.h"
#include "logic/model/GameRecord.h"
#include "logic/presentation/UIUtils.h"
#include "logic/presentation/UserProfileDataModel.h"
#include "logic/proxy/OpponentInfoProxy.h"
#include "logic/proxy/SelectionDBProxy.h"
#include "logic/proxy/UserProxy.h"
#include "platform/Settings.h"
#include "ui/profile/LevelProgressViewModel.h"

namespace ombrix {

namespace {

constexpr auto BOT_LOCATION = "Up in the clouds";
/// A record's key that stands for no destination.
constexpr auto NO_DESTINATION = "null";
/// Destination id, photo id and file, in a liked key.
constexpr std::size_t FILE_PART = 2;
constexpr auto FACEBOOK_INVITATION
    = "Guess iconic photos around the world with a quick swipe! My username is {name}. Let's play Ombrix together!";

/// The player's, or the user shown; the player while nobody is.
Ref<KivUser> shownOrMe()
{
    const auto user = OpponentInfoProxy::instance().getCurrentUser();
    return user ? user : Kiv::me();
}

/// The page that shares link to, without its scheme.
std::string playPage()
{
    const auto link = GameConstants::SHARE_GAME_URL();
    const auto url = Url::parse(link);
    // Host and path alone are kept, so a query is dropped along with the scheme. A link that
    // cannot be parsed is used whole.
    return url ? url->host + url->path : link;
}

// Called with the share being prepared, it fills in the wording for that share's type. A type not
// listed here keeps the title and body it came with.
void usernameWording(SharedImageData& share)
{
    const auto me = Kiv::me();
    const auto name = me && me->profile() ? me->profile()->userName() : "";
    // Accepts both spellings of the placeholder, as the Facebook text uses one and the others use
    // the second. Without a profile the name is empty and the placeholder just vanishes.
    const auto fill
        = [&name](std::string_view text) { return replaceAll(replaceAll(text, "{name}", name), "{username}", name); };

    const auto& type = share.type();
    if (type == SharedImageData::FACEBOOK_TYPE) {
        share.title = "Play Ombrix with me!";
        share.body = fill(FACEBOOK_INVITATION);
    } else if (type == SharedImageData::TWITTER_TYPE) {
        share.body = fill("Ombrix around the world with me! My #Ombrix username is {username}! ") + playPage();
    } else if (type == SharedImageData::EMAIL_TYPE) {
        share.title = "Will you play Ombrix with me?";
        share.body = fill("My username is: {username}. Challenge me on guessing iconic photos around the world! ")
            + playPage();
    } else if (type == SharedImageData::TEXT_TYPE) {
        share.body = fill("Challenge me on guessing iconic photos around the world! My username is : {username}. ")
            + playPage();
    }
}

}

// The third part of the key names the file: "7-42-tower" ends in "/quizImages/tower.jpeg" under
// the bucket. Fewer than three parts, or a part that cannot be encoded, gives an empty address.
std::string ProfilePresenter::likedImageUrl(const std::string& key)
{
    const auto parts = split(key, "-");
    const auto file = parts.size() > FILE_PART ? encodePathSegment(parts[FILE_PART]) : std::nullopt;
    if (!file)
        return {};
    return Settings::instance().text("bucket") + "/quizImages/" + *file + ".jpeg";
}

// `start` comes first, so the profile is in place before a catalogue that is already loaded can be
// announced. If the check fails, nothing is announced.
void ProfilePresenter::init()
{
    start();
    SelectionDBProxy::instance().checkDestinationLoaded().onSuccess(this, [this] { announce(destinationLoaded); });
}

void ProfilePresenter::start()
{
    const auto me = Kiv::me();
    _profile = me ? me->profile() : nullptr;
}

// Signals go through here so that an answer arriving after `stop` does not reach a screen that has
// left the stage.
void ProfilePresenter::announce(Signal<>& signal) const
{
    if (!_isStopped)
        signal.dispatch();
}

std::string ProfilePresenter::getFullName() const
{
    return _profile ? _profile->displayName() : "";
}

std::string ProfilePresenter::getPictureUrl() const
{
    return _profile ? UIUtils::convertToHighResPicture(_profile->pictureURL()) : "";
}

std::string ProfilePresenter::getCityState() const
{
    if (!_profile)
        return {};
    return _profile->id() == Game::config().BOT_ID ? BOT_LOCATION : _profile->location();
}

std::string ProfilePresenter::getUserName() const
{
    return _profile ? _profile->userName() : "";
}

// `resume` may be an empty function, as when the page has no scroller to wake, and calling an
// empty one would throw; hence the test.
void ProfilePresenter::showSharePopUp(std::function<void()> resume) const
{
    ShareController::instance().showShareUsernamePopUp(&usernameWording).onResult([resume] {
        if (resume)
            resume();
    });
}

std::vector<std::string> ProfilePresenter::getLikedImages() const
{
    // The player's own likes come from the local proxy, while another user's are read from the
    // data on their user record. With no user at all this test is false and the list comes back
    // empty.
    if (isShowingCurrentUser())
        return UserProxy::instance().getLikedImages();
    const auto user = shownOrMe();
    return user ? toTexts(user->getData(GameRecord::LIKED_IMAGES)) : std::vector<std::string>();
}

// Also true while nobody is shown, since the player then stands in for the user; false when there
// is no signed-in player.
bool ProfilePresenter::isShowingCurrentUser() const
{
    const auto user = shownOrMe();
    const auto me = Kiv::me();
    return user && me && user->id() == me->id();
}

// Asks the proxy directly, without falling back to the player, so that the player's name is not
// given as the opponent's.
std::string ProfilePresenter::getOpponentFirstName() const
{
    const auto user = OpponentInfoProxy::instance().getCurrentUser();
    if (!user || !user->profile())
        return {};
    // Many users give no first name.
    const auto& profile = *user->profile();
    return profile.firstName().empty() ? profile.shortName() : profile.firstName();
}

std::vector<std::string> ProfilePresenter::getSouvenirs() const
{
    return distinctSouvenirs(SouvenirController::instance().getSouvenirsObtained());
}

int ProfilePresenter::getHighScore() const
{
    return UserProxy::instance().getHighScore();
}

int ProfilePresenter::getWeeklyHighScore() const
{
    return UserProxy::instance().getWeeklyHighScore();
}

ProfilePresenter::Levels ProfilePresenter::getLevelProgress() const
{
    return levelsOf(UserProxy::instance().getXpForDestinations());
}

void ProfilePresenter::goToLikedImages() const
{
    Game::instance().screenManager().showLikedImagesScreen();
}

void ProfilePresenter::goToSouvenirs() const
{
    SouvenirController::instance().showSouvenirs(true);
}

void ProfilePresenter::back() const
{
    auto& screens = Game::instance().screenManager();
    if (isShowingCurrentUser())
        screens.showProfileScreen();
    else
        screens.showOpponentProfileScreen();
}

void ProfilePresenter::goBackToPreviousScreen() const
{
    PvpController::instance().showPvpList();
}

ProfilePresenter::People ProfilePresenter::getBlockedUsers() const
{
    return mapped(Kiv::duoService().getBlockedContactList(),
        [](const Ref<KivUser>& user) { return make<UserProfileDataModel>(user); });
}

// Without a user or a default duo there is nothing to send, and the failed future takes the caller
// down the same path as a refused request.
Future<Unit> ProfilePresenter::unblockUserWithoutConfirmation(const UserProfileDataModel& model) const
{
    const auto duo = model.user() ? model.user()->defaultDuo() : nullptr;
    if (!duo)
        return Future<Unit>::failed();
    return Kiv::duoService().unblockDuo(duo).ignoreValue();
}

// The last character of a key is its tier and the rest is the souvenir: "tower1", "tower2",
// "bridge1" give "tower", "bridge". Empty keys are skipped, as there is no last character to cut.
std::vector<std::string> ProfilePresenter::distinctSouvenirs(const std::vector<std::string>& tierKeys)
{
    std::vector<std::string> souvenirs;
    for (const auto& key : tierKeys) {
        if (!key.empty())
            appendUnique(souvenirs, key.substr(0, key.size() - 1));
    }
    return souvenirs;
}

ProfilePresenter::Levels ProfilePresenter::levelsOf(const Tally& xpByDestination)
{
    Levels levels;
    for (const auto& [id, xp] : xpByDestination) {
        if (!id.empty() && id != NO_DESTINATION)
            levels.push_back(make<LevelProgressViewModel>(id, xp));
    }
    // Sorting by the negated level puts the highest first: levels 3, 7, 5 sort as -7, -5, -3.
    sortBy(levels, [](const Ref<LevelProgressViewModel>& entry) { return -entry->level(); });
    return levels;
}

}
