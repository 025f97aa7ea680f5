#pragma once

#include "base/Json.h"
#include "base/Owner.h"

#include <string>

namespace ombrix {

class KivDuo;
class KivMultiplayerGame;
class KivUser;
class MatchData;
class MatchUpdate;
class Quiz;

/// One match against one opponent: a view of the library's game record, which it follows for as long as it lives.
class Pvp : public Owner {
public:
    // How a match was started.
    static constexpr auto ORIGIN_RANDOM = "Random";
    static constexpr auto ORIGIN_FACEBOOK = "Facebook";
    static constexpr auto ORIGIN_BOT = "Bot";

    /// Without a record the match is provisional: that of a replayed tutorial, which never reaches the server.
    explicit Pvp(Ref<KivMultiplayerGame> game = nullptr);

    /// Fills a provisional match.
    void initFromQuizData(MatchData quizData, Ref<KivDuo> contact);

    const Ref<KivMultiplayerGame>& game() const { return _game; }
    /// One of the states of KivMultiplayerGame. A provisional match is always the player's turn.
    std::string state() const;
    Ref<KivUser> opponent() const;
    /// These two are empty when unknown.
    std::string opponentFacebookId() const;
    const std::string& origin() const { return _origin; }

    /// The quiz in play; null between two quizzes.
    const Ref<Quiz>& currentQuiz() const { return _currentQuiz; }
    /// The last quiz that both have answered; may be null.
    const Ref<Quiz>& previousQuiz() const { return _previousQuiz; }
    /// The record keeps it, so its next update brings it back.
    void disposePreviousQuiz() { _previousQuiz = nullptr; }

    // In seconds since the epoch; 0 when unknown.

    /// From when the bot's reply counts as arrived, by the device's clock.
    double botTimestamp() const { return _botTimestamp; }
    double lastActionTimestamp() const;
    double lastQuizCreationTimestamp() const;

    // Quizzes won. A tie counts for both.

    int userGlobalCounter() const;
    int opponentGlobalCounter() const;
    int getUserWeekCounter(const std::string& weekId) const;
    int getOpponentWeekCounter(const std::string& weekId) const;
    /// A copy of the wins by week id and user id; always an object.
    Json getWeeklyScores() const;
    /// Two numbers under the two players' ids, as the data keeps its counters and scores.
    Json byPlayer(int userValue, int opponentValue) const;

    /// Whether the player has opened the expiry warning of a quiz created no later than `time`.
    bool getHasSeenAboutToBeDeleted(double time) const;

    /// The members that an update of the match carries over.
    MatchUpdate carriedOver() const;

private:
    void init() override;
    void readRecord();
    void read(MatchData gameData);
    void readQuiz(Ref<Quiz>& quiz, const Json& object);
    MatchData data() const;
    int weekCounter(const std::string& weekId, const Ref<KivUser>& player) const;

    Ref<KivMultiplayerGame> _game;
    Ref<KivDuo> _contact;
    Ref<Quiz> _currentQuiz;
    Ref<Quiz> _previousQuiz;
    std::string _origin;
    double _botTimestamp = 0;
};

/// When the days to the match's expiry began to count, in seconds since the epoch.
double expiryBaseTime(const KivMultiplayerGame& game);
bool hasExpired(const KivMultiplayerGame& game, double now);

}
