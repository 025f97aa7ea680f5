#include "bench/Benchmarks.h"

#include "app/Ombrix.h"
#include "base/Lists.h"
#include "bench/Autopilot.h"
#include "bench/Probes.h"
#include "bench/Seeds.h"
#include "drive/Shortcuts.h"
#include "kivsdk/core/Kiv.h"
#include "kivsdk/services/chat/KivChat.h"
#include "kivsdk/services/user/KivUser.h"
#include "kivsdk/services/user/UserService.h"
#include "logic/controller/ChatController.h"
#include "platform/ProcessMemory.h"

#include <fmt/format.h>

#include <ostream>

namespace ombrix::bench {

namespace {

constexpr double SETTLING_TIME = 1000;
/// Runs of the bare window and of the start, each.
constexpr int PROCESS_RUNS = 7;
constexpr double IDLE_TIME = 10'000;

constexpr std::size_t MATCH_COUNT = 100;
constexpr std::size_t CHAT_MESSAGES = 500;
/// Between two messages of the chat, so that its days are of a few dozen messages.
constexpr double CHAT_PAUSE = 1'800'000;
constexpr std::size_t FEW_CONTACTS = 50;
constexpr std::size_t MANY_CONTACTS = 5000;
/// Rounds in which each list is flicked: the dearest frames of a round move by a tenth or more with what else the
/// machine does.
constexpr int LIST_ROUNDS = 21;
constexpr std::size_t STORED_CONTACTS = 10'000;
/// Rounds of start-ups, one of each player's a round; some are held up by what else the machine does.
constexpr int STARTS_TIMED = 31;
/// Turns whose frames are weighed, each played with care; the median of their figures is the figure.
constexpr int CAREFUL_TURNS = 3;
constexpr int EARLY_TURNS = 5;
/// The screens of the dearest first frames, which the log lists.
constexpr std::size_t DEBUTS_SHOWN = 8;
constexpr int LATE_TURNS = 50;
/// Turns about each of those two whose memory is weighed.
constexpr int MEMORY_TURNS = 3;

/// A flick up a list, and its glide.
constexpr Point FLICK_FROM { 320, 1000 };
constexpr Point FLICK_TO { 320, 300 };
constexpr double FLICK_TIME = 150;
constexpr double GLIDE_TIME = 1500;
constexpr int FLICKS = 4;

/// A finger that flicks from one point to the other, and the glide that follows.
void flickAndGlide(FrameMeter& hand, Point from, Point to)
{
    hand.flick(from, to, FLICK_TIME);
    hand.pass(GLIDE_TIME);
}

/// Flicks up a list again and again, then once back; or back after each flick, so that it shows only its first rows.
void flickThrough(FrameMeter& hand, bool isBackEachTime = false)
{
    hand.takeFrames();
    for (int flick = 0; flick < FLICKS; ++flick) {
        flickAndGlide(hand, FLICK_FROM, FLICK_TO);
        if (isBackEachTime)
            flickAndGlide(hand, FLICK_TO, FLICK_FROM);
    }
    if (!isBackEachTime)
        flickAndGlide(hand, FLICK_TO, FLICK_FROM);
}

/// Flicks back from the end of the chat until it has all its messages and shows the first, then once the other way.
void flickBackThrough(FrameMeter& hand, const KivChat& chat, std::size_t messageCount)
{
    hand.takeFrames();
    for (std::size_t flick = 0; chat.hasMore() || flick < FLICKS; ++flick) {
        if (flick > messageCount)
            throw std::runtime_error("the chat never reached its first message");
        flickAndGlide(hand, FLICK_TO, FLICK_FROM);
    }
    flickAndGlide(hand, FLICK_FROM, FLICK_TO);
}

/// A new player on a phone of their own, at home.
Account startPlayer(FrameMeter& hand, const std::string& name)
{
    hand.restart(name);
    drive::createPlayer(hand, name, Json::object());
    return Seeds::me();
}

void openContacts(FrameMeter& hand)
{
    Autopilot(hand).showOpponentChoice();
    hand.tapTimed(drive::Target(CONTACTS_BUTTON));
    hand.until(CONTACTS_SCREEN);
    hand.pass(SETTLING_TIME);
}

/// Of a moment's frames: the time under which 95 % of them lie, which the figure weighs, and their median beside it.
struct Spread {
    double p95 = 0;
    double p50 = 0;
};

/// A moment without a frame would weigh nothing, and pass for quick.
Spread spreadOf(const std::vector<double>& frames)
{
    if (frames.empty())
        throw std::runtime_error("a moment that the bench weighs showed no frame");
    return { percentile95(frames), median(frames) };
}

std::string toText(Spread spread)
{
    return fmt::format("p95 {:.2f} ms, p50 {:.2f} ms", spread.p95, spread.p50);
}

/// The median of the percentiles of each.
Spread medianOf(const std::vector<Spread>& spreads)
{
    return { median(mapped(spreads, &Spread::p95)), median(mapped(spreads, &Spread::p50)) };
}

/// The moment whose frames are the dearest.
Spread dearestOf(const std::vector<std::vector<double>>& moments)
{
    if (moments.empty())
        throw std::runtime_error("the bench saw none of the moments that it weighs");
    return std::ranges::max(mapped(moments, &spreadOf), {}, &Spread::p95);
}

}

Benchmarks::Benchmarks(bool isQuick)
    : _isQuick(isQuick)
{
}

const std::map<std::string, double>& Benchmarks::bounds()
{
    static const std::map<std::string, double> BOUNDS {
        { "home_scroll", 5 },
        { "chat_scroll", 8 },
        { "quiz_drag", 15 },
        { "reveal", 30 },
        { "result", 15 },
        { "screen_change", 100 },
        { "list_growth", 1.2 },
        { "record_start", 20 },
        { "start", 4 },
        { "memory", 3.5 },
        { "memory_growth", 1.05 },
        { "idle_paints", 0 },
    };
    return BOUNDS;
}

Json Benchmarks::run(std::ostream& log)
{
    Json figures = Json::object();
    const auto note = [&](const std::string& name, double figure, const std::string& measured) {
        figures[name] = std::round(figure * 100) / 100;
        log << fmt::format("{:<14} {:>8.2f}  at most {:<5}  {}", name, figure, bounds().at(name), measured)
            << std::endl;
    };

    drive::Rig rig(PhoneOptions(), 1, Ombrix::launch);
    FrameMeter hand(rig);
    try {
        weigh(hand, note, log);
    } catch (const std::exception& error) {
        throw std::runtime_error(
            fmt::format("{}; on the screen: {}", error.what(), toJsonText(drive::Scene().texts())));
    }

    // A process lasts a few dozen milliseconds, which the machine's other work moves by a good share: the bare window
    // and the start take turns, and each is the median of its runs.
    std::vector<double> bareTimes;
    std::vector<double> startTimes;
    std::size_t bareMemory = 0;
    for (int run = 0; run < PROCESS_RUNS; ++run) {
        const auto bare = runProbeProcess(BARE_WINDOW_PROBE);
        bareTimes.push_back(bare.time);
        bareMemory = std::max(bareMemory, bare.peakMemory);
        startTimes.push_back(runProbeProcess(START_PROBE).time);
    }
    const double bareTime = median(bareTimes);
    const double startTime = median(startTimes);
    note("start", startTime / bareTime,
        fmt::format("{:.0f} ms, a bare window {:.0f} ms: the medians of {} runs", startTime, bareTime, PROCESS_RUNS));
    const auto turn = runProbeProcess(TURN_PROBE);
    note("memory", static_cast<double>(turn.peakMemory) / static_cast<double>(bareMemory),
        fmt::format("{} MB, a bare window {} MB", turn.peakMemory >> 20, bareMemory >> 20));
    return figures;
}

void Benchmarks::weigh(FrameMeter& hand, const Note& note, std::ostream& log) const
{
    auto& rig = hand.rig();
    Seeds seeds(*rig.backend());
    Autopilot autopilot(hand);

    // Each careful turn's frames are weighed against a floor taken right after them, and each figure is the median
    // of the turns': a spell in which the machine runs slow, or copies fast, then moves one turn's figures alone.
    drive::createPlayer(hand, "ada", Json::object());
    hand.restart();
    autopilot.challengeBot();
    std::map<std::string, std::vector<double>> turnFigures;
    std::map<std::string, std::vector<Spread>> turnSpreads;
    std::vector<double> floors;
    const auto floorNow = [&] { return floors.emplace_back(hand.pixelCopyTime()); };
    for (int turn = 1; turn <= CAREFUL_TURNS; ++turn) {
        if (turn > 1)
            autopilot.openMatch();
        autopilot.playUntilHome(true);
        const auto moments = autopilot.takeMoments();
        const double floor = floorNow();
        const std::array<std::pair<std::string, Spread>, 3> spreads { std::pair("quiz_drag", spreadOf(moments.drags)),
            std::pair("reveal", dearestOf(moments.reveals)), std::pair("result", spreadOf(moments.results)) };
        log << fmt::format("turn {}: floor {:.3f} ms", turn, floor);
        for (const auto& [name, spread] : spreads) {
            turnFigures[name].push_back(spread.p95 / floor);
            turnSpreads[name].push_back(spread);
            log << fmt::format("; {} {}", name, toText(spread));
        }
        log << std::endl;
    }
    for (const auto* name : { "quiz_drag", "reveal", "result" }) {
        note(name, median(turnFigures[name]),
            fmt::format("{}: the medians of {} turns", toText(medianOf(turnSpreads[name])), turnSpreads[name].size()));
    }

    // After the first, each turn answers the bot's quiz and sets the next. What the process holds moves by a few
    // megabytes from turn to turn, as pictures come and go, so each point is the median of the turns about it. The
    // driver and the server beside it note every request for the scripts that ask for them; nothing asks here, and
    // those notes would grow with the turns as the game does not.
    std::vector<double> earlyMemory;
    std::vector<double> lateMemory;
    for (int turn = CAREFUL_TURNS + 1; turn <= turns(LATE_TURNS); ++turn) {
        autopilot.openMatch();
        autopilot.playUntilHome(false);
        rig.takeRequests();
        rig.backend()->takeRequests();
        if (std::abs(turn - turns(EARLY_TURNS)) <= MEMORY_TURNS / 2)
            earlyMemory.push_back(static_cast<double>(privateMemory()));
        if (turn > turns(LATE_TURNS) - MEMORY_TURNS)
            lateMemory.push_back(static_cast<double>(privateMemory()));
    }
    for (auto* samples : { &earlyMemory, &lateMemory }) {
        if (samples->empty())
            samples->push_back(static_cast<double>(privateMemory()));
    }
    const double early = median(earlyMemory);
    const double late = median(lateMemory);
    note("memory_growth", late / early,
        fmt::format("{:.0f} MB about {} turns, {:.0f} MB about {}: the medians of {} turns", late / (1 << 20),
            turns(LATE_TURNS), early / (1 << 20), turns(EARLY_TURNS), MEMORY_TURNS));

    // The home list plays its icons every few seconds; the settings hold still.
    drive::showScreen("SettingsScreen", "");
    hand.until("SettingsScreen");
    hand.pass(SETTLING_TIME);
    const int paintsBefore = hand.paintCount();
    hand.pass(IDLE_TIME);
    note("idle_paints", hand.paintCount() - paintsBefore, "on the settings");

    const auto ada = Seeds::me();
    for (std::size_t match = 0; match < scaled(MATCH_COUNT); ++match)
        seeds.startMatch(ada, "rival");
    hand.restart();
    hand.until("PvpScreen");
    hand.pass(SETTLING_TIME);
    flickThrough(hand);
    const auto scroll = spreadOf(hand.takeFrames());
    const double scrollFloor = floorNow();
    note("home_scroll", scroll.p95 / scrollFloor,
        fmt::format("{} against {:.3f} ms, {} matches", toText(scroll), scrollFloor, scaled(MATCH_COUNT)));

    // Two players who have written to each other for weeks; the chat opens at its end and pages back.
    const auto reader = startPlayer(hand, "reader");
    const auto writer = seeds.signUp("writer");
    const std::array<std::pair<Account, std::string>, 2> sides
        = { std::pair(writer, seeds.connect(writer, reader)), std::pair(reader, seeds.connect(reader, writer)) };
    for (std::size_t message = 0; message < scaled(CHAT_MESSAGES); ++message) {
        const auto& [sender, contactId] = sides.at(message % 3 == 0);
        seeds.say(sender, contactId,
            message % 4 == 0 ? fmt::format("Message {}, which runs on for long enough to take a few lines", message)
                             : fmt::format("Message {}", message));
        rig.jumpCalendar(CHAT_PAUSE);
    }
    hand.restart();
    hand.until("PvpScreen");
    const auto writerUser = Kiv::userService().getCachedUserById(writer.id);
    ChatController::instance().displayChat(writerUser, ChatController::REF_HOME);
    hand.until("ChatScreen");
    hand.pass(SETTLING_TIME);
    flickBackThrough(hand, *writerUser->chat(), scaled(CHAT_MESSAGES));
    const auto chat = spreadOf(hand.takeFrames());
    const double chatFloor = floorNow();
    note("chat_scroll", chat.p95 / chatFloor,
        fmt::format("{} against {:.3f} ms, {} messages", toText(chat), chatFloor, scaled(CHAT_MESSAGES)));

    // The two lists are flicked alike over the rows that both have, the same people in the same order, so that a frame
    // differs only by what the number of contacts adds; they take turns, and each is the median of its rounds.
    const std::array contactCounts { scaled(FEW_CONTACTS), scaled(MANY_CONTACTS) };
    const auto listProfileOf = [](std::size_t count) { return fmt::format("list{}", count); };
    for (const auto count : contactCounts) {
        const auto player = startPlayer(hand, listProfileOf(count));
        for (const auto& contact : seeds.accounts(count) | std::views::take(count))
            seeds.connect(player, contact);
    }
    std::map<std::size_t, std::vector<Spread>> listRounds;
    for (int round = 0; round < rounds(LIST_ROUNDS); ++round) {
        for (const auto count : contactCounts) {
            hand.restart(listProfileOf(count));
            openContacts(hand);
            flickThrough(hand, true);
            listRounds[count].push_back(spreadOf(hand.takeFrames()));
        }
    }
    const auto few = medianOf(listRounds[scaled(FEW_CONTACTS)]);
    const auto many = medianOf(listRounds[scaled(MANY_CONTACTS)]);
    note("list_growth", many.p95 / few.p95,
        fmt::format("{} with {}, {} with {}: the medians of {} rounds", toText(many), scaled(MANY_CONTACTS),
            toText(few), scaled(FEW_CONTACTS), rounds(LIST_ROUNDS)));

    // What a stored contact adds to the start-up, over a player who has none, in microseconds. The players' start-ups
    // take turns, so that a slow spell of the machine's falls on both alike; what the contacts add is the median of
    // what each start-up took beyond the one without them beside it, as start-ups a moment apart may differ by a tenth
    // for reasons of the machine's alone.
    const auto stored = scaled(STORED_CONTACTS);
    const auto profileOf = [](std::size_t count) { return fmt::format("cache{}", count); };
    for (const auto count : { std::size_t(0), stored }) {
        const auto player = startPlayer(hand, profileOf(count));
        for (const auto& contact : seeds.accounts(count) | std::views::take(count))
            seeds.connect(player, contact);
        hand.restart();
        openContacts(hand);
    }
    std::vector<double> bare;
    std::vector<double> withContacts;
    std::vector<double> added;
    for (int start = 0; start < rounds(STARTS_TIMED); ++start) {
        bare.push_back(hand.restart(profileOf(0)));
        withContacts.push_back(hand.restart(profileOf(stored)));
        added.push_back(withContacts.back() - bare.back());
    }
    note("record_start", median(added) * 1000 / static_cast<double>(stored),
        fmt::format("{:.1f} ms with {} contacts, {:.1f} ms with none; {:.1f} ms added: the medians of {} rounds",
            median(withContacts), stored, median(bare), median(added), rounds(STARTS_TIMED)));

    // A screen shown many times is weighed by the median of its first frames, so that a spell in which the machine
    // ran slow is not taken for the screen's cost; the dearest of each is logged beside it.
    std::map<std::string, std::vector<double>> debutsOf;
    for (const auto& [screen, milliseconds] : hand.takeDebuts())
        debutsOf[screen].push_back(milliseconds);
    std::vector<ScreenDebut> medians;
    for (auto& [screen, times] : debutsOf) {
        std::ranges::sort(times);
        medians.push_back({ screen, median(times) });
    }
    std::ranges::sort(medians, std::ranges::greater(), &ScreenDebut::milliseconds);
    for (const auto& [screen, milliseconds] : medians | std::views::take(DEBUTS_SHOWN)) {
        log << fmt::format("first frame: {:.2f} ms, {}: the median of {}, the dearest {:.2f} ms", milliseconds, screen,
            debutsOf[screen].size(), debutsOf[screen].back())
            << std::endl;
    }
    const auto& dearest = medians.front();
    note("screen_change", dearest.milliseconds / median(floors),
        fmt::format(
            "{:.2f} ms against the median floor, {:.3f} ms, {}", dearest.milliseconds, median(floors), dearest.screen));
}

}
