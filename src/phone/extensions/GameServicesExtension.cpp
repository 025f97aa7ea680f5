/*
 * Answers the game's calls from an achievement account held in memory, which is read from the
 * profile's file at construction and written back after each change. Signing in asks through a
 * sheet unless the account is already signed in. Both ways end in setSignedIn, which changes the
 * flag, saves it and posts the status that fits the kind of phone. Reports and the list check that
 * flag first and answer with a refusal when it is not set.
 */
#include "phone/extensions/GameServicesExtension.h"

#include "base/Installation.h"
#include "base/Lists.h"
#include "base/Text.h"
#include "phone/Phone.h"
#include "phone/SystemSheet.h"
#include "platform/DebugOutput.h"
#include "platform/Files.h"

#include <fmt/format.h>
#include <pugixml.hpp>

namespace ombrix {

namespace {

namespace games = extension::games;

constexpr auto ACCOUNT_FILE = "game-services.json";
constexpr auto NOT_SIGNED_IN = "The player is not signed in.";

std::filesystem::path accountFile()
{
    return Device::instance().profileDirectory() / ACCOUNT_FILE;
}

// Callers tell failure by the "error" member; a call that goes through answers null.
Json refusal()
{
    return { { "error", NOT_SIGNED_IN } };
}

/// The titles of the souvenirs, by id, from the game's own table: the names that the game registered its achievements
/// under.
std::map<std::string, std::string, std::less<>> souvenirTitles()
{
    constexpr std::string_view PREFIX = "SOUVENIR_", SUFFIX = "_TITLE";
    std::map<std::string, std::string, std::less<>> titles;
    pugi::xml_document table;
    // A table that cannot be opened leaves the document empty, so there are no titles and nameOf
    // returns bare ids.
    table.load_file((assetsDirectory() / "lang" / "en" / "souvenir-table.xml").c_str());
    for (const auto& text : table.child("xml").children("string")) {
        const std::string_view id = text.attribute("id").as_string();
        // The prefix takes 9 characters and the suffix 6, so "SOUVENIR_lamp_TITLE" is stored under
        // "lamp". If an id occurs twice, emplace keeps the first title.
        if (id.starts_with(PREFIX) && id.ends_with(SUFFIX))
            titles.emplace(
                id.substr(PREFIX.size(), id.size() - PREFIX.size() - SUFFIX.size()), text.text().as_string());
    }
    return titles;
}

/// An id of the form "group.souvenir.tier" reads as the souvenir's title and its tier, counted from 1. Any other
/// stays as it is.
std::string nameOf(const std::string& id, const std::map<std::string, std::string, std::less<>>& titles)
{
    const auto parts = split(id, ".");
    if (parts.size() < 2)
        return id;
    // The souvenir is the part before the last: with "lamp" titled "Old Lamp", "group.lamp.2"
    // reads "Old Lamp, tier 3".
    const auto title = titles.find(parts[parts.size() - 2]);
    const auto& tier = parts.back();
    if (title == titles.end() || tier.empty()
        || !std::ranges::all_of(tier, [](char c) { return c >= '0' && c <= '9'; }))
        return id;
    return fmt::format("{}, tier {}", title->second, std::stoi(tier) + 1);
}

std::string percentage(double completion)
{
    // The cast cuts off the fraction, so 0.999 shows as "99%" and "Unlocked" appears only at full
    // completion.
    return completion >= 1 ? "Unlocked" : fmt::format("{}%", static_cast<int>(completion * 100));
}

}

// The account falls back to an empty object when its file is absent or does not parse.
GameServicesExtension::GameServicesExtension()
    : _account(parseJson(files::read(accountFile()).value_or("")).value_or(Json::object()))
    , _titles(souvenirTitles())
{
    define(this, games::SIGN_IN, &GameServicesExtension::signIn);
    define(this, games::SIGN_OUT, &GameServicesExtension::signOut);
    define(this, games::START_AT_LAUNCH, &GameServicesExtension::startAtLaunch);
    define(this, games::REPORT_ACHIEVEMENT, &GameServicesExtension::reportAchievement);
    define(this, games::SHOW_ACHIEVEMENTS, &GameServicesExtension::showAchievements);
}

Json GameServicesExtension::signIn()
{
    // No sheet is needed here, but setSignedIn still runs so that the status is posted again.
    if (flagAt(_account, "signedIn")) {
        setSignedIn(true);
        return nullptr;
    }
    // The choices run after this call has returned, so they hold a reference of their own to keep
    // the extension alive.
    const auto self = retain(this);
    SystemSheet::show({
        .name = SIGN_IN_SHEET,
        .title = "Game Services",
        .message = fmt::format("Sign in as {} to keep your achievements on this phone.", Phone::instance().options().profile),
        .choices = {
            { .name = "signIn", .label = "Sign In", .chosen = [self] { self->setSignedIn(true); } },
            { .name = "cancel", .label = "Cancel", .chosen = [self] {
                 // Cancelling only posts a status; the account is neither changed nor saved.
                 self->postStatus(Phone::isAndroid() ? games::ON_SIGN_IN_FAIL : games::PLAYER_NOT_AUTHENTICATED);
             } },
        },
    });
    return nullptr;
}

void GameServicesExtension::signOut()
{
    setSignedIn(false);
}

void GameServicesExtension::startAtLaunch()
{
    // Without an earlier sign-in nothing happens at launch: no sheet and no status.
    if (flagAt(_account, "signedIn"))
        setSignedIn(true);
}

// The flag is set and saved before the status goes out, so a listener that reports an achievement
// at once is not refused.
void GameServicesExtension::setSignedIn(bool isSignedIn)
{
    _account["signedIn"] = isSignedIn;
    save();
    if (Phone::isAndroid())
        postStatus(isSignedIn ? games::ON_SIGN_IN_SUCCESS : games::ON_SIGN_OUT_SUCCESS);
    else
        postStatus(isSignedIn ? games::PLAYER_AUTHENTICATED : games::PLAYER_NOT_AUTHENTICATED);
}

Json GameServicesExtension::reportAchievement(const Json& arguments)
{
    const auto id = textArgument(arguments, 0);
    if (!flagAt(_account, "signedIn") || id.empty()) {
        // On iOS a failure is told both by a status and by the answer; on Android by the answer
        // alone.
        if (!Phone::isAndroid())
            postStatus(games::ACHIEVEMENT_REPORT_FAILED);
        return refusal();
    }
    const Json& given = element(arguments, 1);
    // A completion that is not a number counts as full, and numbers are held within 0 to 1, so 1.5
    // becomes 1.
    const double completion = std::clamp(given.is_number() ? given.get<double>() : 1.0, 0.0, 1.0);
    Json& best = ensureMember(ensureMember(_account, "achievements"), id);
    // A lower report never undoes progress: 0.3 after 0.7 leaves 0.7.
    best = std::max(toNumber(best), completion);
    save();
    if (!Phone::isAndroid())
        postStatus(games::ACHIEVEMENT_REPORTED);
    return nullptr;
}

Json GameServicesExtension::showAchievements()
{
    if (!flagAt(_account, "signedIn"))
        return refusal();

    std::vector<std::pair<std::string, double>> begun;
    for (const auto& [id, completion] : member(_account, "achievements").items()) {
        if (toNumber(completion) > 0)
            begun.emplace_back(id, toNumber(completion));
    }
    // The negated key puts the most complete achievements first, so the cut at MOST_ROWS drops the
    // least complete.
    sortBy(begun, [](const auto& achievement) { return -achievement.second; });

    std::vector<SystemSheet::Row> rows;
    for (const auto& [id, completion] : begun | std::views::take(MOST_ROWS))
        rows.push_back({ nameOf(id, _titles), percentage(completion) });
    // With 13 begun, ten are listed and an eleventh row says "and 3 more".
    if (begun.size() > MOST_ROWS)
        rows.push_back({ fmt::format("and {} more", begun.size() - MOST_ROWS), "" });
    SystemSheet::show({
        .name = ACHIEVEMENTS_SHEET,
        .title = "Achievements",
        .message = begun.empty() ? "Nothing achieved yet." : "",
        .rows = std::move(rows),
        .choices = { { .name = "done", .label = "Done" } },
    });
    return nullptr;
}

void GameServicesExtension::save() const
{
    // The service goes on from memory: it must answer whatever befalls the disk.
    if (!files::write(accountFile(), toJsonText(_account)))
        DebugOutput::write("the game services cannot write " + accountFile().string());
}

}
