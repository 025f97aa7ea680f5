/*
 * Checks the two judgements passed on a catalogue: broken rules, which make it unsound, and
 * shortcomings, which only make it unfit for players. The first test plants one mistake at a time
 * in a copy of a small sound catalogue and looks for the matching complaint. The second alters the
 * catalogue in memory after reading it.
 */
#include "catalogue/CatalogueRules.h"

#include "base/Installation.h"
#include "base/Text.h"
#include "catalogue/CatalogueReader.h"
#include "support/TemporaryDirectory.h"

#include <gmock/gmock.h>

#include <fstream>

namespace ombrix::catalogue {

namespace {

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

// One edit to one file: the text to find, what to put in its place, and a part of the complaint it
// must cause.
struct Mistake {
    std::string file;
    std::string right;
    std::string wrong;
    std::string complaint;
};

std::filesystem::path smallCatalogue()
{
    return installationDirectory() / "fixtures/catalogue";
}

std::vector<std::string> complaintsAbout(const Mistake& mistake)
{
    // Each mistake gets a fresh copy, so no edit carries over to the next and the fixture stays
    // untouched.
    const TemporaryDirectory folder;
    std::filesystem::copy(smallCatalogue(), folder.path(), std::filesystem::copy_options::recursive);
    std::ifstream original(smallCatalogue() / mistake.file);
    const std::string text(std::istreambuf_iterator<char>(original), {});
    // The temporary stream is closed at the end of this statement, so the whole text is on disk
    // before the catalogue is read.
    std::ofstream(folder.path() / mistake.file) << replaceFirst(text, mistake.right, mistake.wrong);
    try {
        return brokenRules(readCatalogue(folder.path()));
    } catch (const CatalogueError& error) {
        // Some mistakes already stop the reader, such as a missing end tag. Its message then
        // stands as the only complaint, so the caller need not know which stage found the fault.
        return { error.what() };
    }
}

TEST(CatalogueRules, AMistakeIsReportedWithItsFileAndEntry)
{
    const std::string usa = "destinations/usa.xml";
    const std::string animals = "pictures/animals.xml";
    // Each edit goes just past one limit: taking "moose" out leaves an answer short of its 6
    // pictures, and 200 letters exceed the 197 allowed for a fact. Where a complaint begins with a
    // number between colons, the line in the file is checked as well.
    const std::vector<Mistake> mistakes {
        { usa, "bison moose", "bison", R"(:2: category "101": each answer needs 6 pictures)" },
        { usa, "kangaroo", "kangaroo moose", R"(category "101": lists "moose" twice)" },
        { usa, "bison", "bisson", R"(category "101": unknown picture "bisson")" },
        { usa, R"(icon="animals")", R"(icon="pets")", R"(category "101": unknown icon "pets")" },
        { usa, R"(icon="animals")", R"(icon="animals" level="2")", R"(category "101": a free category above level 1)" },
        { usa, R"(icon="animals")", R"(icon="animals" coins="5")", R"("6473924464345088": needs a free category)" },
        { usa, R"(id="102")", R"(id="201")", R"(category "201": its category id is taken by)" },
        { usa, R"(coins="60")", R"(cost="60")", R"(category "103": unknown attribute "cost")" },
        { usa, R"(coins="60")", R"(coins="6o")", R"(category "103": "coins" must be a whole number)" },
        { usa, "<yes>", R"(<yes label="SURE">)", R"(category "101": label both answers or neither)" },
        { usa, "</question>", "", "Start-end tags mismatch" },
        { animals, R"(id="polar_bear")", R"(id="polar-bear")", R"(photo "polar-bear": an id holds only)" },
        { animals, R"(id="moose")", R"(id="bison")", R"(:3: photo "bison": its id is taken by)" },
        { animals, "animals/moose", "animals/bison", R"(photo "moose": its image is taken by)" },
        { animals, R"( by="Kurt Kaiser")", "", R"(photo "bison": "by" is missing)" },
        { animals, "A fact", std::string(200, 'a'), R"(photo "bison": its fact is over 197 characters long)" },
        { "interstitials.json", "[]", R"([{"name": "tip1", "fallback": "tip9"}])", R"(unknown page "tip9")" },
    };
    // Both parts must occur in the same complaint; the file named in one and the text in another
    // would not do. Other complaints beside it are allowed.
    for (const auto& mistake : mistakes)
        EXPECT_THAT(complaintsAbout(mistake), Contains(AllOf(HasSubstr(mistake.file), HasSubstr(mistake.complaint))));
}

TEST(CatalogueRules, ACatalogueCanBeSoundYetNotFitForPlayers)
{
    auto catalogue = readCatalogue(smallCatalogue());
    // A drawing in place of a photo breaks no rule, yet it must turn up among the shortcomings.
    catalogue.pictures.at("bison").shots.front().medium = Medium::Drawing;

    EXPECT_THAT(brokenRules(catalogue), testing::IsEmpty());
    for (const auto* lack : { "needs 8 destinations", "needs 40 categories", R"(with the icon "drinks")",
             "for sale at level 4", R"(category "101": "bison" must be a photo)", R"(page "rate" is never shown)" })
        EXPECT_THAT(shortcomings(catalogue), Contains(HasSubstr(lack)));

    const auto* noEmptyLevel = "a level that offers nothing";
    // Asked before the change as well, so that the complaint found at the end can only come from
    // the categories added in between.
    EXPECT_THAT(shortcomings(catalogue), Not(Contains(HasSubstr(noEmptyLevel))));
    for (auto& destination : catalogue.destinations) {
        // Every destination gets the same ids, 902 to 905. Only the shortcomings are asked for
        // after this, not the broken rules.
        for (int level = 2; level <= 5; ++level)
            destination.categories.push_back({ .id = 900 + level, .level = level, .coins = 1 });
    }
    EXPECT_THAT(shortcomings(catalogue), Contains(HasSubstr(noEmptyLevel)));
}

}

}
