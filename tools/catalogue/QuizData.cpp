/*
 * Translates a catalogue into the JSON files of the quizData folder, keyed by file name. The
 * describe overloads each make one object, and quizDataOf gathers them in catalogue order into
 * shared lists of destinations and categories and into one images file per destination. The
 * schedule goes in unchanged.
 */
#include "QuizData.h"

namespace ombrix::catalogue {

namespace {

Json describe(const Destination& destination)
{
    Json json { { "id", destination.id }, { "name", destination.name }, { "localName", destination.shownName } };
    // The first push_back creates the list, so a destination without categories has no such key.
    for (const auto& category : destination.categories)
        json["categories"].push_back(category.id);
    return json;
}

Json describe(const Category& category)
{
    Json json {
        { "id", std::to_string(category.id) },
        { "name", category.name },
        { "title", category.question },
        { "icon", category.icon },
        { "wrongImages", category.no.pictures },
        { "rightImages", category.yes.pictures },
        { "unlockLvl", category.level },
        { "unlockCost", category.coins },
    };
    // The label of the yes pool decides for both. The no label comes first.
    if (!category.yes.label.empty())
        json["customAnswers"] = Json::array({ category.no.label, category.yes.label });
    if (category.friends > 0)
        json["unlockWithFriendsCost"] = category.friends;
    return json;
}

Json describe(const Picture& picture)
{
    // The answer card ends every fact with "...".
    auto fact = picture.fact;
    // Takes off one full stop: "It floats." becomes "It floats".
    if (fact.ends_with('.'))
        fact.pop_back();

    Json json { { "id", picture.id }, { "name", picture.article }, { "desc", fact } };
    for (const auto& shot : picture.shots) {
        // The owner's id is an account on the photo-sharing site, which our sources do not give.
        const Json owner { { "name", shot.credit }, { "id", "" } };
        json["files"].push_back(
            { { "src", "{bucket}/quizImages/" + shot.fileName }, { "metaData", { { "owner", owner } } } });
    }
    return json;
}

}

std::map<std::string, Json> quizDataOf(const Catalogue& catalogue)
{
    std::map<std::string, Json> files { { "interstitialData-v2.json", catalogue.schedule } };
    for (const auto& destination : catalogue.destinations) {
        files["destinations.json"].push_back(describe(destination));
        // This reference stays valid while other files are added below, because a std::map does
        // not move its elements.
        auto& images = files["images-" + destination.id + ".json"];
        for (const auto& category : destination.categories) {
            files["categories.json"].push_back(describe(category));
            // A picture that several categories of a destination share is written again under the
            // same id, so it appears once.
            for (const auto& id : category.pictures())
                images[id] = describe(catalogue.pictures.at(id));
        }
    }
    return files;
}

}
