#pragma once

#include "server/Server.h"
#include "support/BackendTest.h"

namespace ombrix {

/// Two players with a contact, and the posts that their clients would make.
class GameBackendTest : public BackendTest {
protected:
    static constexpr double DAY = 24 * 3600 * 1000;

    /// One player's ten answers: so many right ones, then wrong ones, all equally fast.
    struct Play {
        int right;
        int time = 1000;
    };

    void SetUp() override
    {
        BackendTest::SetUp();
        ada = signUp("ada");
        bob = signUp("bob");
        contact = connect(ada, bob.id);
    }

    /// A quiz with photos of its own, to which the right answer is always 0.
    Json newQuiz()
    {
        Json quiz = { { "categoryId", "101" } };
        ++_quizCount;
        for (int i = 0; i < 10; ++i)
            quiz["questions"].push_back({ { "id", fmt::format("photo{}x{}", _quizCount, i) } });
        return quiz;
    }

    static Json answered(Json quiz, const std::string& playerId, Play play)
    {
        for (int i = 0; i < 10; ++i)
            quiz["answers"][playerId].push_back({ { "index", i < play.right ? 0 : 1 }, { "time", play.time } });
        return quiz;
    }

    /// Returns the answer as it is.
    Json post(const Player& player, const std::string& state, const Json& data = Json::object())
    {
        return call(player, "/game/update", { { "connectionId", contact }, { "state", state }, { "data", data } });
    }

    /// Dates the data and posts it twice, as a client does whose connection failed. Returns the record.
    Json move(const Player& player, const std::string& nextId, Json data)
    {
        data["createdAt"] = static_cast<std::int64_t>(clock().nowInSeconds());
        const Json answer = post(player, "turn_" + nextId, data);
        EXPECT_EQ(textAt(answer, "error"), "");
        EXPECT_EQ(post(player, "turn_" + nextId, data), answer);
        return member(answer, "update", "game", contact);
    }

    /// Creates a quiz, answers it and passes the turn. Returns the quiz.
    Json playFirst(const Player& player, const std::string& opponentId, Play play)
    {
        const Json quiz = newQuiz();
        move(player, player.id, { { "currentQuiz", quiz } });
        const Json record = move(player, opponentId, { { "currentQuiz", answered(quiz, player.id, play) } });
        return member(record, "data", "currentQuiz");
    }

    void playSecond(const Player& player, const Json& quiz, Play play)
    {
        move(player, player.id, { { "currentQuiz", nullptr }, { "previousQuiz", answered(quiz, player.id, play) } });
    }

    /// The player's records by contact id.
    Json matchesOf(const Player& player, const Json& fields = Json::object())
    {
        return member(succeed(player, "/game/list", fields), "update", "game");
    }

    Json recordFor(const Player& player) { return member(matchesOf(player), contact); }
    std::string stateFor(const Player& player) { return textAt(recordFor(player), "state"); }

    Player ada;
    Player bob;
    std::string contact;
    const std::string botId = server::BOT_IDS.front().text();

private:
    int _quizCount = 0;
};

}
