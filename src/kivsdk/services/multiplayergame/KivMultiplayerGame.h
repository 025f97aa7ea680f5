#pragma once

#include "kivsdk/core/KivModelBase.h"

namespace ombrix {

class KivApp;
class KivConnection;
class KivUser;

/// The match of one connection in one app: whose turn it is, and data that belongs to the game.
/// Its id is the connection's id, ":" and the app's id.
class KivMultiplayerGame : public KivModel {
public:
    static constexpr auto MY_TURN_NEW = "myTurnNew";
    static constexpr auto MY_TURN = "myTurn";
    static constexpr auto OPPONENT_TURN_NUDGE = "opponentTurnNudge";
    static constexpr auto OPPONENT_TURN = "opponentTurn";
    static constexpr auto DELETED = "deleted";

    using KivModel::KivModel;

    static const ModelKind& modelKind();
    const ModelKind& kind() const override { return modelKind(); }

    const Ref<KivApp>& app() const { return _app; }
    const Ref<KivConnection>& connection() const { return _connection; }

    /// Seconds since the epoch, as text.
    const std::string& lastActionAt() const { return _lastActionAt; }

    /// The turn as the player sees it: one of the constants above, or empty while the back-end has given none.
    std::string state() const;

    /// Null unless the connection is a contact.
    Ref<KivUser> opponent() const;

    /// Opens this match in its app. Empty when the device cannot.
    std::string openURL() const;

    /// From "scores" in the data; 0 for a user without one.
    unsigned score(const Ref<KivUser>& user) const;
    unsigned myScore() const;
    unsigned opponentScore() const { return score(opponent()); }

    /// The same from "globalScores".
    unsigned globalScore(const Ref<KivUser>& user) const;
    unsigned myGlobalScore() const;
    unsigned opponentGlobalScore() const { return globalScore(opponent()); }

    /// Also leaves its connection's list of games.
    Ref<KivModel> remove() override;

    /// As the back-end has it: "turn_" or "deletedBy_" with a user id and perhaps markers, or "deleted".
    std::string _rawState;
    std::string _lastActionAt;
    Ref<KivApp> _app;
    Ref<KivConnection> _connection;
};

}
