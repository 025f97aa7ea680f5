/*
 * Builds the sorted rows of the match list from the proxies and controllers, and passes the
 * player's taps on to them. getPvpList keeps the rows it returns, and the actions look up their
 * position in that copy, so a position holds until the next build. While following, it relays
 * three outside signals without any values, so a listener has to ask for the new ones.
 * stopPvpUpdate cuts these links and resumePvpUpdate restores them.
 */
#include "ui/home/PvpListPresenter.h"

#include "base/Lists.h"
#include "kivsdk/core/Kiv.h"
#include "kivsdk/services/connection/duo/DuoService.h"
#include "kivsdk/services/connection/duo/KivDuo.h"
#include "kivsdk/services/multiplayergame/KivMultiplayerGame.h"
#include "kivsdk/services/user/KivUser.h"
#include "logic/Game.h"
#include "logic/constant/AnalyticsConstants.h"
#include "logic/controller/ChatController.h"
#include "logic/controller/ProfileController.h"
#include "logic/controller/PvpController.h"
#include "logic/controller/SelectionController.h"
#include "logic/controller/ShopController.h"
#include "logic/controller/SouvenirController.h"
#include "logic/controller/WeeklyResultController.h"
#include "logic/manager/IOBFacebook.h"
#include "logic/model/Pvp.h"
#include "logic/presentation/UserProfileDataModel.h"
#include "logic/proxy/NotificationNewBadgesProxy.h"
#include "logic/proxy/PvpProxy.h"
#include "logic/proxy/UserProxy.h"
#include "ui/home/PvpViewModel.h"

#include <array>

namespace ombrix {

namespace {

/// From the top of the list down. Any other state comes last.
constexpr std::array<std::string_view, 5> STATE_ORDER
    = { KivMultiplayerGame::MY_TURN, KivMultiplayerGame::OPPONENT_TURN_NUDGE, KivMultiplayerGame::MY_TURN_NEW,
          KivMultiplayerGame::OPPONENT_TURN, KivMultiplayerGame::DELETED };

// Pairs compare by their first part, then by the second. The first is the place in STATE_ORDER,
// where an unknown state yields the end and so sorts last. The negated timestamp puts the later
// move first: -200 comes before -100.
auto sortKey(const Ref<PvpViewModel>& row)
{
    return std::pair(std::ranges::find(STATE_ORDER, row->state()), -row->lastActionTimestamp());
}

}

void PvpListPresenter::follow()
{
    _isFollowing = true;
    PvpController::PVP_REFRESHED_SIGNAL().add(this, [this] { _drawPvps.dispatch(); });
    PvpController::NEWLY_JOINED_FRIENDS_SIGNAL().add(this, [this] { _drawNotifBadge.dispatch(); });
    UserProxy::instance().coinsChanged.add(this, [this] { _drawCoins.dispatch(); });
}

void PvpListPresenter::stopPvpUpdate()
{
    // Several actions call this, and the screen may too. The flag lets only the first call after a
    // follow() through, so exitPvpList runs once for it.
    if (!std::exchange(_isFollowing, false))
        return;
    PvpController::PVP_REFRESHED_SIGNAL().remove(this);
    PvpController::NEWLY_JOINED_FRIENDS_SIGNAL().remove(this);
    UserProxy::instance().coinsChanged.remove(this);
    PvpController::instance().exitPvpList();
}

void PvpListPresenter::resumePvpUpdate()
{
    follow();
    // init() merely connects the signals; a resume also turns the proxy's refresh back on.
    PvpProxy::instance().setEnablePvpRefresh(true);
}

PvpListPresenter::Rows PvpListPresenter::getPvpList()
{
    const auto weekId = WeeklyResultController::instance().getCurrentWeekId();
    _rows = mapped(PvpProxy::instance().getDeletedGames(),
        [&](const Ref<Pvp>& expired) { return make<PvpViewModel>(expired, weekId, true); });

    // Taken before the running matches are added. An opponent with both an expired and a running
    // match is listed once, by the expired one.
    const auto expiredOpponents = mapped(_rows, &PvpViewModel::opponentId);
    for (const auto& match : PvpController::instance().getPvpList()) {
        if (auto row = make<PvpViewModel>(match, weekId); !includes(expiredOpponents, row->opponentId()))
            _rows.push_back(std::move(row));
    }
    // Positions refer to the sorted order, so the sorting has to be done before the rows are
    // handed out.
    sortBy(_rows, sortKey);
    return _rows;
}

Ref<PvpViewModel> PvpListPresenter::getPvpModelFromPosition(int position) const
{
    // A position outside the rows throws std::out_of_range. A negative one does as well, since the
    // cast makes it a huge number.
    return _rows.at(static_cast<std::size_t>(position));
}

int PvpListPresenter::getCoinsAmount() const
{
    return UserProxy::instance().getUserCoins();
}

PvpListPresenter::Friends PvpListPresenter::getSuggestedFriends() const
{
    return mapped(PvpController::instance().getSuggestedContactList(),
        [](const Ref<KivUser>& user) { return make<UserProfileDataModel>(user); });
}

int PvpListPresenter::getNotificationNewBadgesCount() const
{
    return static_cast<int>(NotificationNewBadgesProxy::instance().getCachedFacebookFriendsToSee().size());
}

bool PvpListPresenter::getIsLoggedInWithFB() const
{
    return Game::facebook().isLogIn();
}

int PvpListPresenter::getNumberSouvenirsToSee() const
{
    return SouvenirController::instance().getSouvenirToSeeNumber();
}

void PvpListPresenter::onPvpSelected(int position)
{
    // Unhooked first, so a refresh during the start of the quiz no longer reaches the screen. The
    // rows themselves are untouched, and the position still finds its match.
    stopPvpUpdate();
    PvpController::instance().registerPvpAndStartQuiz(getPvpModelFromPosition(position)->data());
    track("play");
}

void PvpListPresenter::onChatSelected(int position)
{
    const auto opponent = getPvpModelFromPosition(position)->data()->opponent();
    // Checked before the updates are stopped: without an opponent or a chat the player stays here,
    // and the list has to go on following.
    if (!opponent || !opponent->chat())
        return;
    stopPvpUpdate();
    ChatController::instance().displayChat(opponent, ChatController::REF_HOME);
    track("chat");
}

void PvpListPresenter::onProfileSelected(int position)
{
    const auto opponent = getPvpModelFromPosition(position)->data()->opponent();
    // As with the chat, an early return leaves the updates running.
    if (!opponent)
        return;
    stopPvpUpdate();
    ProfileController::instance().displayProfile(opponent, ProfileController::REF_HOME);
    track("profile");
}

void PvpListPresenter::onDeletePvp(int position)
{
    const auto row = getPvpModelFromPosition(position);
    // Done for both kinds of row, and harmless to positions because _rows is not changed. A row in
    // the forced delete state ends here, with neither a deletion through the controller nor an
    // analytics event.
    PvpProxy::instance().removeDeletedPvp(row->data());
    if (row->isForcedDeleteState())
        return;
    PvpController::instance().deletePvp(row->data());
    track("delete");
}

void PvpListPresenter::onNudgeOpponent(int position)
{
    PvpController::instance().nudgeOpponent(getPvpModelFromPosition(position)->data());
    track("nudge");
}

void PvpListPresenter::markPvpAsSeen(const PvpViewModel& model)
{
    PvpController::instance().markPvpAsSeenAboutToBeDeleted(model.data());
}

void PvpListPresenter::onSuggestedFriendSelected(const UserProfileDataModel& person)
{
    Game::instance().natives().tracker->logEvent(AnalyticsConstants::SELECT_SUGGESTED_FRIEND);
    PvpProxy::instance().setOpponentChosenType(PvpProxy::OPPONENT_TYPE_SUGGESTED);
    SelectionController::instance().registerOpponentAndSelectDestination(person.user());
}

void PvpListPresenter::createNewGame()
{
    stopPvpUpdate();
    PvpController::instance().showTypeSelection();
    track("start");
}

void PvpListPresenter::goToShop()
{
    stopPvpUpdate();
    ShopController::instance().showCategoryShop(AnalyticsConstants::REF_PURCHASE_FROM_SHOP);
    track("shop");
}

void PvpListPresenter::goToSouvenirs()
{
    stopPvpUpdate();
    SouvenirController::instance().showSouvenirs(false);
    track("souvenir");
}

Future<Unit> PvpListPresenter::refreshGames()
{
    auto& controller = PvpController::instance();
    std::vector<std::string> contactIds;
    for (const auto& match : controller.getPvpList()) {
        // A match without an opponent, or an opponent without a default duo, adds no id but is
        // still fetched with the others.
        if (const auto contact = match->opponent() ? match->opponent()->defaultDuo() : nullptr)
            contactIds.push_back(contact->id());
    }
    // The coins too may have moved behind the player's back, by an answer that was lost on the way, say. The counter
    // follows the record when it comes.
    UserProxy::instance().refresh();
    if (contactIds.empty())
        return controller.fetchPvps();
    // The function asks for the opponents' records by id, and ignoreValue drops its result because
    // only completion counts here. The ids are captured by copy, as the list is local to this
    // call. The returned future does not cover the player's record, whose refresh was started
    // above.
    return controller.fetchPvps(
        false, [contactIds] { return Kiv::duoService().getDuosFromIds(true, contactIds).ignoreValue(); });
}

void PvpListPresenter::track(const std::string& type)
{
    Game::instance().natives().tracker->logEvent(AnalyticsConstants::HOME_SCREEN_ACTION, { { "type", type } });
}

}
