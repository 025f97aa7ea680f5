#include "base/Lists.h"
#include "base/Text.h"
#include "endurance/Endurance.h"
#include "kivsdk/core/Kiv.h"
#include "kivsdk/services/chat/ChatService.h"
#include "kivsdk/services/chat/messages/KivTextMessage.h"
#include "kivsdk/services/connection/KivConnection.h"
#include "logic/controller/ShopController.h"
#include "logic/model/Purchasables.h"
#include "logic/proxy/SelectionDBProxy.h"
#include "logic/proxy/UserProxy.h"
#include "support/QuizTest.h"

#include <iostream>

namespace ombrix {

namespace {

using testing::Contains;

/// What becomes of one answer.
enum class Fault { Dropped, Delayed, CutShort, WrongTypes };

constexpr std::array FAULT_NAMES { "dropped", "delayed", "cut short", "given wrong types" };

/// Longer than the library waits for an answer.
constexpr double DELAY = 90'000;

/// Every member of another type: texts as numbers, numbers as texts, truth as a text.
Json twisted(const Json& value)
{
    if (value.is_object()) {
        auto result = Json::object();
        for (const auto& [name, member] : value.items())
            result[name] = twisted(member);
        return result;
    }
    if (value.is_array())
        return mapped(value.get<std::vector<Json>>(), &twisted);
    if (value.is_string())
        return 7;
    if (value.is_number())
        return toText(value);
    if (value.is_boolean())
        return "yes";
    return Json::array();
}

/// The steps of a whole game on Ada's phone, against Bob, who plays past the app.
enum class Step { SignUp, Turn, Purchase, Chat };

constexpr std::array STEP_NAMES { "sign-up", "turn", "purchase", "chat" };

/// One answer of one step, by its path and how many answers of that path the step had before it.
struct Answer {
    Step step;
    std::string path;
    int skip;
};

/// Each answer of a whole game, in turn dropped, delayed, cut short and given wrong types. Whatever the game makes of
/// it, it must not crash, pay twice, or lose a finished turn without telling the player. A step that fails is
/// abandoned, as a player would, and the app is launched again.
class AnswerFaultTest : public QuizTest, public testing::WithParamInterface<Step> {
protected:
    void installServices(Scope& scope) override
    {
        QuizTest::installServices(scope);
        failOnUncaughtErrors(*this);
    }

    static constexpr auto CATEGORY = "102";
    static constexpr int PRICE = 100;

    /// Plays a step; with a fault, past its failure.
    void play(Step step)
    {
        switch (step) {
        case Step::SignUp:
            ada = startPlaying(_name);
            break;
        case Step::Turn:
            challenge(bob);
            playNewQuiz();
            leaveResult();
            break;
        case Step::Purchase: {
            const auto purchase = ShopController::instance().purchaseItem(
                PurchasableCategory(*SelectionDBProxy::instance().getCategory(CATEGORY), USA), "shop");
            confirmPopUp();
            await(purchase);
            break;
        }
        case Step::Chat: {
            const auto connections = Kiv::chatService().getCachedChatConnections();
            const auto withBob = firstWhere(
                connections, [](const Ref<KivConnection>& connection) { return connection->chat() != nullptr; });
            if (!withBob)
                throw std::runtime_error("there is no chat with bob");
            await(Kiv::chatService().sendMessage(KivTextMessage::createForSending(withBob->chat(), _name)));
            break;
        }
        }
    }

    /// A new pair of players, and the game up to the step.
    void begin(const std::string& name, Step until)
    {
        _name = name;
        bob = signUp("bob" + name);
        switchProfile(name);
        for (auto step = Step::SignUp; step != until; step = static_cast<Step>(static_cast<int>(step) + 1))
            play(step);
        backend.takeRequests();
    }

    /// The requests of a step in a game without faults.
    std::vector<Answer> answersOf(Step step)
    {
        begin("ada", step);
        play(step);
        std::vector<Answer> list;
        std::map<std::string, int> counts;
        for (const auto& request : backend.takeRequests()) {
            const bool isAsset = !contains(request.url, "/api/");
            const auto path = isAsset ? Url::parse(request.url).value_or(Url()).path : request.path;
            list.push_back({ step, path, counts[path]++ });
        }
        return list;
    }

    void inflict(Fault fault, const Answer& answer)
    {
        // The library sends a request again after a failed transfer.
        const LocalBackend::Selection selection { answer.path, 2, answer.skip };
        switch (fault) {
        case Fault::Dropped:
            return backend.dropAnswers(selection);
        case Fault::Delayed:
            return backend.delayAnswers(selection, DELAY);
        case Fault::CutShort:
            return backend.alterAnswers(selection, [](std::string body) { return body.substr(0, body.size() / 2); });
        case Fault::WrongTypes:
            return backend.alterAnswers(selection, [](std::string body) {
                const auto parsed = parseJson(body);
                return parsed ? toJsonText(twisted(*parsed)) : body;
            });
        }
    }

    /// Plays the answer's step with the fault, then checks what the server and the phone keep of it. Returns whether
    /// the step went through.
    bool endure(Fault fault, const Answer& answer, const std::string& name)
    {
        SCOPED_TRACE(fmt::format("the answer {} of {} (after {} like it) {}", answer.path,
            STEP_NAMES[static_cast<int>(answer.step)], answer.skip, FAULT_NAMES[static_cast<int>(fault)]));
        begin(name, answer.step);
        const int coins = answer.step == Step::SignUp ? 0 : storedCoins(ada);
        inflict(fault, answer);

        std::vector<std::string> told;
        bool isFinished = false;
        try {
            play(answer.step);
            isFinished = true;
        } catch (const std::runtime_error&) {
            told = screens->popUpIds();
        }
        isFinished = isFinished || std::ranges::count(screens->history, "ResultScreen") > 0;
        wait(DELAY);
        backend.clearFaults();
        while (!screens->popUpIds().empty())
            dismissPopUp();
        restart();
        wait(DELAY);

        switch (answer.step) {
        case Step::SignUp:
            if (!isFinished)
                signUpAgain(name);
            break;
        case Step::Turn:
            if (isFinished && told.empty())
                EXPECT_EQ(member(storedMatch(ada), "data", "currentQuiz", "answers", ada.id).size(), 10)
                    << "a finished turn was lost in silence";
            break;
        case Step::Purchase: {
            const bool isBought
                = std::ranges::count(
                      member(storedPurchases(ada), "categories").get<std::vector<Json>>(), Json(CATEGORY))
                > 0;
            EXPECT_EQ(storedCoins(ada), isBought ? coins - PRICE : coins) << "paid once, or not at all";
            EXPECT_EQ(UserProxy::instance().getUserCoins(), storedCoins(ada));
            break;
        }
        case Step::Chat:
            EXPECT_LE(storedCount(name), 1) << "said once";
            break;
        }
        return isFinished;
    }

    /// After a lost answer to the creation itself, the address has an account that this phone cannot sign up to
    /// again: the player is told so, and signs in by mail.
    void signUpAgain(const std::string& name)
    {
        try {
            ada = startPlaying(name);
        } catch (const std::runtime_error& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr("USER_ALREADY_EXISTS"));
        }
    }

    Json storedPurchases(const Player& player)
    {
        const Json answer = succeed(player, "/models/get", { { "batch", { { "user", Json::array({ player.id }) } } } });
        return member(answer, "update", "user", player.id, "purchasedItems");
    }

    /// How often Ada's chat with Bob holds that text on the server.
    int storedCount(const std::string& text)
    {
        const Json page = succeed(bob, "/contact/id/" + connect(bob, ada.id) + "/message/get");
        const auto messages = member(page, "messages");
        EXPECT_TRUE(messages.is_array()) << toJsonText(page);
        return static_cast<int>(std::ranges::count_if(messages.is_array() ? messages : Json::array(),
            [&](const Json& message) { return textAt(message, "data") == text; }));
    }

    Player ada;
    Player bob;

private:
    std::string _name;
};

TEST_P(AnswerFaultTest, NeitherCrashesNorPaysTwiceNorLosesATurn)
{
    // The long form takes each answer; the short one each path's first.
    const bool takesEach = endurance("OMBRIX_ANSWER_FAULTS_ALL", 0) != 0;
    auto list = answersOf(GetParam());
    if (!takesEach)
        std::erase_if(list, [](const Answer& answer) { return answer.skip > 0; });

    int run = 0;
    int finished = 0;
    for (const auto& answer : list)
        for (const auto fault : { Fault::Dropped, Fault::Delayed, Fault::CutShort, Fault::WrongTypes })
            try {
                finished += endure(fault, answer, "p" + std::to_string(++run)) ? 1 : 0;
            } catch (const std::exception& error) {
                ADD_FAILURE() << FAULT_NAMES[static_cast<int>(fault)] << ' ' << answer.path << " (after " << answer.skip
                              << "): " << error.what();
            }
    std::cout << STEP_NAMES[static_cast<int>(GetParam())] << ": " << list.size() << " answers, " << run << " games, "
              << finished << " of them played through:";
    for (const auto& answer : list)
        std::cout << ' ' << answer.path;
    std::cout << '\n';
}

std::string nameOf(const testing::TestParamInfo<Step>& info)
{
    constexpr std::array NAMES { "SignUp", "Turn", "Purchase", "Chat" };
    return NAMES[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(
    , AnswerFaultTest, testing::Values(Step::SignUp, Step::Turn, Step::Purchase, Step::Chat), nameOf);

}

}
