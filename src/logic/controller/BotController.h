#pragma once

#include "base/Future.h"
#include "base/Scope.h"

namespace ombrix {

class Pvp;

/// The built-in opponent: a real user of the back-end, whose turns the player's own device plays. It plays lazily, when
/// the player opens the match. Whatever fails here ends in an error pop-up and then the home list.
class BotController : public Singleton<BotController> {
public:
    /// Leads to the choice of a destination against the bot.
    void selectBotForFirstChallenge();

    /// Unless it is the player's turn already, the bot answers the player's quiz, then creates and answers the next.
    /// Gives the match to play, which is then the current one.
    Future<Ref<Pvp>> replyToUser(const Ref<Pvp>& match);

    /// From when the next reply counts as arrived, in seconds of the device's clock. The more matches wait for the
    /// player, the later.
    double getNextGameTimestamp() const;
};

}
