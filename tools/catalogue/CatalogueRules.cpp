/*
 * Checks a catalogue against two lists of rules and gathers the breaches as lines of text instead
 * of stopping at the first. Each public function makes an Inspection of its own, whose methods
 * pass their conditions to expect() and return the lines in the order of the checks. The
 * inspection remembers names already taken and pictures already asked for, so the order of its
 * steps matters.
 */
#include "CatalogueRules.h"

#include "base/Lists.h"
#include "base/Text.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <set>

namespace ombrix::catalogue {

namespace {

using namespace std::string_view_literals;

/// A quiz may take six of its ten pictures from one pool.
constexpr std::size_t SMALLEST_POOL = 6;
/// The answer card cuts off the rest.
constexpr std::size_t LONGEST_FACT = 197;
constexpr int HIGHEST_LEVEL = 20;
// Levels above this one may go without a category; those up to it are searched for offers.
constexpr int HIGHEST_LEVEL_WITH_AN_OFFER = 5;
/// Players start at level 1.
constexpr int FIRST_LEVEL_UP = 2;
constexpr int STARTING_COINS = 100;
constexpr std::size_t FEWEST_DESTINATIONS = 8;
constexpr std::size_t FEWEST_CATEGORIES = 40;

constexpr std::array ICONS { "food"sv, "landmark"sv, "iconic"sv, "things"sv, "drinks"sv, "candies"sv, "sports"sv,
    "animals"sv, "inventions"sv, "museum"sv };
constexpr std::array PHOTOGRAPHED_ICONS { "landmark"sv, "animals"sv, "museum"sv };
// Used both ways: brokenRules() rejects a scheduled page that is not listed here, and
// shortcomings() reports a listed page that the schedule lacks. A new page therefore has to go
// into both.
constexpr std::array PAGES { "rate"sv, "ad"sv, "invite1"sv, "invite2"sv, "invite3"sv, "invite4"sv,
    "suggestedCategory"sv, "tip1"sv, "tip2"sv, "tip3"sv, "premium"sv, "likeUs"sv, "connect"sv, "followUs"sv };
constexpr std::array CONDITIONS { "fb"sv, "notLike"sv, "challenge"sv };

/// The game joins ids with "-" and "." and splits them again.
bool isPlainId(std::string_view id)
{
    return id.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_") == std::string_view::npos;
}

/// A level-up that opens no category gives coins instead, and players should meet one.
bool offersNothingAtSomeLevel(const Destination& destination)
{
    // The search covers levels 2 to 5. Categories at levels 1, 2, 3 and 5 give true, because
    // nothing opens at level 4.
    for (int level = FIRST_LEVEL_UP; level <= HIGHEST_LEVEL_WITH_AN_OFFER; ++level) {
        if (std::ranges::none_of(destination.categories, [=](const Category& c) { return c.level == level; }))
            return true;
    }
    return false;
}

/// The values that the schedule's entries give to any of these members.
std::vector<std::string> scheduled(const Catalogue& catalogue, std::initializer_list<std::string_view> members)
{
    std::vector<std::string> values;
    // Two layers are unwrapped, the lists and then their entries. Only values are visited in the
    // outer one, so names given to the lists would play no part. A value that occurs twice is
    // returned twice.
    for (const auto& list : catalogue.schedule) {
        for (const auto& entry : list) {
            for (const auto& [name, value] : entry.items()) {
                if (includes(members, name))
                    values.push_back(toText(value));
            }
        }
    }
    return values;
}

std::vector<std::string> scheduledPages(const Catalogue& catalogue)
{
    // Fallbacks count like pages named outright: their spelling is checked, and a page that
    // appears only as a fallback still counts as shown.
    return scheduled(catalogue, { "name", "fallback", "fallback2" });
}

// Good for one list only: both public methods need an rvalue, since they move the gathered faults
// out and leave the object spent. The catalogue is held by reference and must outlive the
// inspection.
class Inspection {
public:
    explicit Inspection(const Catalogue& catalogue)
        : _catalogue(catalogue)
    {
    }

    std::vector<std::string> brokenRules() &&
    {
        for (const auto& destination : _catalogue.destinations)
            inspect(destination);
        // With the two loops swapped, _asked would still be empty here, and each picture would be
        // reported as used by no category.
        for (const auto& [id, picture] : _catalogue.pictures)
            inspect(picture);
        // This key repeats the text that expectUnique() builds from "destination name" and the
        // name itself, so the two wordings have to change together.
        expect(_taken.contains("destination name USA"), _catalogue.place, "one destination must be named \"USA\"");
        for (const auto& page : scheduledPages(_catalogue))
            expect(includes(PAGES, page), _catalogue.schedulePlace, "unknown page \"{}\"", page);
        for (const auto& condition : scheduled(_catalogue, { "condition" }))
            expect(includes(CONDITIONS, condition), _catalogue.schedulePlace, "unknown condition \"{}\"", condition);
        return std::move(_faults);
    }

    std::vector<std::string> shortcomings() &&
    {
        std::vector<Category> categories;
        for (const auto& destination : _catalogue.destinations) {
            for (const auto& category : destination.categories) {
                // The first category is recognised by its address, so the loop variable must stay
                // a reference; a copy would never match.
                if (&category == &destination.categories.front() || includes(PHOTOGRAPHED_ICONS, category.icon))
                    expectPhotographs(category);
                categories.push_back(category);
            }
        }
        expect(_catalogue.destinations.size() >= FEWEST_DESTINATIONS, _catalogue.place, "needs {} destinations",
            FEWEST_DESTINATIONS);
        expect(std::ranges::any_of(_catalogue.destinations, offersNothingAtSomeLevel), _catalogue.place,
            "needs a level that offers nothing, whose gift is coins");
        expectVariety(categories);
        const auto pages = scheduledPages(_catalogue);
        for (const auto page : PAGES)
            expect(includes(pages, page), _catalogue.schedulePlace, "page \"{}\" is never shown", page);
        return std::move(_faults);
    }

private:
    template<typename... Values>
    void expect(bool holds, const Place& place, fmt::format_string<Values...> complaint, Values&&... values)
    {
        // The complaint is formatted only for a broken rule, but the caller evaluates its
        // arguments in either case, so they must be valid even when the rule holds.
        if (!holds)
            _faults.push_back(place.saying(fmt::format(complaint, std::forward<Values>(values)...)));
    }

    void expectUnique(const Place& place, std::string_view what, const auto& value)
    {
        // The kind is part of the key, so a destination and an image may share a value, while two
        // categories with id 7 collide on "category id 7". The first holder stays in the map, and
        // the complaint falls on the later entry.
        const auto [holder, isNew] = _taken.emplace(fmt::format("{} {}", what, value), place);
        expect(isNew, place, "its {} is taken by {}", what, holder->second.text);
    }

    void inspect(const Destination& destination)
    {
        const auto& place = destination.place;
        expect(isPlainId(destination.id), place, "an id holds only a-z, 0-9 and _");
        expectUnique(place, "destination id", destination.id);
        expectUnique(place, "destination name", destination.name);
        // Free means a price of 0 coins. A destination without categories fails here as well.
        expect(std::ranges::count(destination.categories, 0, &Category::coins) > 0, place, "needs a free category");
        for (const auto& category : destination.categories) {
            inspect(category);
            inspectPools(category);
        }
    }

    void inspect(const Category& category)
    {
        const auto& place = category.place;
        expect(category.id > 0, place, "needs a number for an id");
        expectUnique(place, "category id", category.id);
        expect(includes(ICONS, category.icon), place, "unknown icon \"{}\"", category.icon);
        expect(!category.question.empty(), place, "asks no question");
        expect(category.level >= 1 && category.level <= HIGHEST_LEVEL, place, "levels run from 1 to {}", HIGHEST_LEVEL);
        // At level 3, a category for 50 coins passes and one for 0 is reported; at level 1 both
        // pass.
        expect(category.coins > 0 || category.level <= 1, place, "a free category above level 1 could never be opened");
        expect(category.coins > 0 || category.friends == 0, place, "a free category cannot cost friends");
        expect(category.yes.label.empty() == category.no.label.empty(), place, "label both answers or neither");
    }

    void inspectPools(const Category& category)
    {
        const auto& place = category.place;
        // The smaller pool decides: 9 pictures for yes and 5 for no fail because of the 5.
        expect(std::min(category.yes.pictures.size(), category.no.pictures.size()) >= SMALLEST_POOL, place,
            "each answer needs {} pictures", SMALLEST_POOL);
        std::set<std::string> listed;
        for (const auto& id : category.pictures()) {
            expect(_catalogue.pictures.contains(id), place, "unknown picture \"{}\"", id);
            // pictures() joins both pools, so an id listed under yes and again under no is caught
            // too. The set is made anew for each category, which leaves categories free to share
            // pictures.
            expect(listed.insert(id).second, place, "lists \"{}\" twice", id);
        }
        _asked.merge(listed);
    }

    void inspect(const Picture& picture)
    {
        const auto& place = picture.place;
        expect(isPlainId(picture.id), place, "an id holds only a-z, 0-9 and _");
        expect(_asked.contains(picture.id), place, "no category uses it");
        expect(!picture.fact.empty(), place, "needs a fact");
        expect(utf16Length(picture.fact) <= LONGEST_FACT, place, "its fact is over {} characters long", LONGEST_FACT);
        // The source is the key, so two pictures cannot use the same image, nor can two shots of
        // one picture.
        for (const auto& shot : picture.shots)
            expectUnique(place, "image", shot.source);
    }

    void expectPhotographs(const Category& category)
    {
        // at() throws for an unknown id, so this may run only on a catalogue in which
        // brokenRules() found nothing. The test looks at a picture's first shot alone.
        for (const auto& id : category.pictures())
            expect(_catalogue.pictures.at(id).isPhotograph(), category.place, "\"{}\" must be a photo here", id);
    }

    void expectVariety(const std::vector<Category>& categories)
    {
        const auto expectOne = [&](std::string_view kind, auto isOfKind) {
            expect(std::ranges::any_of(categories, isOfKind), _catalogue.place, "needs a category {}", kind);
        };
        expect(categories.size() >= FEWEST_CATEGORIES, _catalogue.place, "needs {} categories", FEWEST_CATEGORIES);
        for (const auto icon : ICONS)
            expectOne(fmt::format("with the icon \"{}\"", icon), [=](const Category& c) { return c.icon == icon; });
        // Each level from 1 to 5 needs a category with a price; a free one does not count.
        for (int level = 1; level <= HIGHEST_LEVEL_WITH_AN_OFFER; ++level)
            expectOne(fmt::format("for sale at level {}", level),
                [=](const Category& c) { return c.level == level && c.coins > 0; });
        expectOne("that friends unlock", [](const Category& c) { return c.friends > 0; });
        expectOne("with its own answer labels", [](const Category& c) { return !c.yes.label.empty(); });
        // A price of exactly 100 still passes, as the starting coins just cover it.
        expectOne("that a new player can buy",
            [](const Category& c) { return c.level == 1 && c.coins > 0 && c.coins <= STARTING_COINS; });
    }

    const Catalogue& _catalogue;
    // From kind and value to the place that took them first; destinations, categories and images
    // share this map.
    std::map<std::string, Place> _taken;
    // The ids listed by the categories inspected so far, including ids that no picture has.
    std::set<std::string> _asked;
    std::vector<std::string> _faults;
};

}

std::vector<std::string> brokenRules(const Catalogue& catalogue)
{
    return Inspection(catalogue).brokenRules();
}

std::vector<std::string> shortcomings(const Catalogue& catalogue)
{
    return Inspection(catalogue).shortcomings();
}

}
