/*
 * Picks the interstitial for a numbered opportunity: the first ones come from a list by position,
 * later ones from rules that recur. Conditions are tested at the moment of asking, against the
 * Facebook login and a small record on the device. The victory and rate-screen calls update that
 * record, which the "challenge" condition reads back.
 */
#include "logic/proxy/InsterstitialDataProxy.h"

#include "base/Lists.h"
#include "kivsdk/core/Kiv.h"
#include "kivsdk/services/account/KivMe.h"
#include "logic/Game.h"
#include "logic/constant/GameConstants.h"
#include "logic/manager/IOBFacebook.h"

namespace ombrix {

namespace {

constexpr auto WINS = "win";
constexpr auto HAS_SEEN_RATE_APP = "hasSeenRateApp";
constexpr int WINS_BEFORE_ASKING_TO_RATE = 2;

// The player's id is part of the key, so players who share a device have separate records. With
// nobody logged in, the key has no id.
std::string localRecordKey()
{
    const auto me = Kiv::me();
    return "interstiatialData" + (me ? me->id() : "") + ".txt";
}

Json loadLocalRecord()
{
    return Game::instance().natives().storage->loadObject(localRecordKey());
}

void storeLocalMember(const char* name, Json value)
{
    // The record is stored whole, so it is loaded first to keep its other member.
    Json record = loadLocalRecord();
    ensureMember(record, name) = std::move(value);
    Game::instance().natives().storage->storeObject(localRecordKey(), record);
}

bool holds(const std::string& condition)
{
    if (condition == "fb")
        return Game::facebook().isLogIn();
    if (condition == "notLike")
        return !Game::facebook().isLikingPageOnFacebook(GameConstants::FACEBOOK_PAGE_ID());
    if (condition == "challenge") {
        // The mere presence of the rate member ends the condition, whatever its value.
        const Json record = loadLocalRecord();
        return !hasMember(record, HAS_SEEN_RATE_APP) && intAt(record, WINS) >= WINS_BEFORE_ASKING_TO_RATE;
    }
    // An unknown condition counts as not met, which leads to a fallback.
    return false;
}

}

InsterstitialDataProxy::InterstitalData InsterstitialDataProxy::InterstitalData::read(const Json& entry)
{
    return {
        .name = textAt(entry, "name"),
        .condition = textAt(entry, "condition"),
        .fallback = textAt(entry, "fallback"),
        .fallback2 = textAt(entry, "fallback2"),
        .period = intAt(entry, "period"),
        .offset = intAt(entry, "offset"),
    };
}

std::string InsterstitialDataProxy::InterstitalData::chooseName() const
{
    if (condition.empty() || holds(condition))
        return name;
    // The second fallback is for players who are logged out of Facebook. A failed "fb" condition
    // therefore gives it whenever it is set.
    return fallback2.empty() || Game::facebook().isLogIn() ? fallback : fallback2;
}

bool InsterstitialDataProxy::InterstitalData::recursAt(int count) const
{
    // Widened to 64 bits so that the subtraction cannot overflow.
    const auto distance = std::int64_t { count } - offset;
    // Period 0 means once, at the offset itself, and also avoids a division by zero. Period 3 with
    // offset 5 matches 5, 8 and 11, and 2 as well, because -3 leaves no remainder.
    return period == 0 ? distance == 0 : distance % period == 0;
}

void InsterstitialDataProxy::ingestData(const Json& data)
{
    _start = mapped(elements(member(data, "start")), &InterstitalData::read);
    _period = mapped(elements(member(data, "period")), &InterstitalData::read);
}

std::string InsterstitialDataProxy::getInterstitialNameForCount(int count) const
{
    // A start entry uses up its opportunity even if its name comes out empty; the period entries
    // are not tried in its place.
    if (count >= 0 && count < std::ssize(_start))
        return _start[count].chooseName();
    // Period entries give their plain name; their condition and fallbacks are not looked at.
    return firstWhere(_period, [count](const InterstitalData& entry) { return entry.recursAt(count); }).name;
}

void InsterstitialDataProxy::registerUserVictory()
{
    // Victories are no longer counted once the rate screen has been noted.
    if (const Json record = loadLocalRecord(); !hasMember(record, HAS_SEEN_RATE_APP))
        storeLocalMember(WINS, intAt(record, WINS) + 1);
}

void InsterstitialDataProxy::registerHasSeenInterstitial()
{
    storeLocalMember(HAS_SEEN_RATE_APP, true);
}

}
