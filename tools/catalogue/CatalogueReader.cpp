/*
 * Reads the XML files and the JSON schedule of a catalogue folder into plain structures.
 * readCatalogue() loads the pictures first, then one destination from each file, then the
 * schedule, and hands each entry down to smaller readers that check its attributes as they take
 * them. Pools keep their picture ids as bare words that are not looked up here, so an unknown id
 * passes this stage.
 */
#include "CatalogueReader.h"

#include "Entry.h"
#include "base/Text.h"

#include <fmt/format.h>

#include <fstream>
#include <set>
#include <sstream>

namespace ombrix::catalogue {

namespace {

constexpr auto DRAWING_CREDIT = "Fluent Emoji (MIT)";
constexpr auto FLAG_CREDIT = "HatScripts (MIT)";

// The set sorts the paths, since a directory iterator gives them in no particular order.
// Destinations therefore keep their order from run to run, and so does the choice of which of two
// equal ids is rejected.
std::set<std::filesystem::path> xmlFilesIn(const std::filesystem::path& folder)
{
    std::set<std::filesystem::path> files;
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        if (file.path().extension() == ".xml")
            files.insert(file.path());
    }
    return files;
}

std::string sentenceOf(const Entry& entry)
{
    return join(entry.words(), " ");
}

Mount readMount(const Entry& entry)
{
    static const std::map<std::string, Mount> MOUNTS { { "full", Mount::Full }, { "postcard", Mount::Postcard },
        { "frame", Mount::Frame } };
    const auto found = MOUNTS.find(entry.optional("mount", "full"));
    // The code below reads through the iterator, so reject() must not return.
    if (found == MOUNTS.end())
        entry.reject("\"mount\" must be full, postcard or frame");
    return found->second;
}

Shot readPhotoShot(const Entry& entry)
{
    Shot shot;
    // An entry with both attributes counts as a jigsaw, and its "file" is then not read.
    shot.medium = entry.has("jigsaw") ? Medium::Jigsaw : Medium::Photo;
    shot.source = entry.required(entry.has("jigsaw") ? "jigsaw" : "file");
    shot.credit = fmt::format("{} ({})", entry.required("by"), entry.required("licence"));
    shot.mount = readMount(entry);

    unsigned x = 0;
    unsigned y = 0;
    // The added " 50" stands in for a missing second number: "30" is read as 30 and 50, while "30
    // 70" is read as 30 and 70 and leaves the last 50 unread. Without the attribute both are 50,
    // the centre.
    std::istringstream focus(entry.optional("focus", "50") + " 50");
    if (!(focus >> x >> y) || x > 100 || y > 100)
        entry.reject("\"focus\" must be one or two percentages");
    shot.focusX = x / 100.0;
    shot.focusY = y / 100.0;
    return shot;
}

std::vector<Shot> readShots(const Entry& entry)
{
    if (entry.kind() == "photo") {
        entry.allowOnly({ "id", "article", "file", "jigsaw", "by", "licence", "mount", "focus" });
        // The list starts with the entry's own shot, so it is never empty and its first shot
        // decides whether the picture is a photograph.
        std::vector shots { readPhotoShot(entry) };
        for (const auto& alternative : entry.children({ "also" })) {
            // An alternative is one more image of the same subject, so it has no id or article of
            // its own.
            alternative.allowOnly({ "file", "jigsaw", "by", "licence", "mount", "focus" });
            shots.push_back(readPhotoShot(alternative));
        }
        return shots;
    }
    entry.allowOnly({ "id", "article", "art", "caption" });
    const bool isFlag = entry.kind() == "flag";
    Shot shot;
    shot.medium = isFlag ? Medium::Flag : Medium::Drawing;
    shot.source = entry.required("art");
    shot.credit = isFlag ? FLAG_CREDIT : DRAWING_CREDIT;
    return { shot };
}

Picture readPicture(const Entry& entry)
{
    Picture picture;
    picture.place = entry.place();
    picture.id = entry.required("id");
    picture.article = entry.required("article");
    // Without a caption the title is used up to its bracket: "Mercury (planet)" gives "Mercury".
    // If there is no bracket, find() returns npos and substr() keeps the whole title.
    picture.caption = entry.optional("caption", picture.article.substr(0, picture.article.find(" (")));
    picture.fact = sentenceOf(entry);
    picture.shots = readShots(entry);
    // Numbers start at 1 and follow the order of the shots, so the second shot of "apple" is
    // apple_2.jpeg. An alternative put in before others renames those after it.
    for (int number = 1; auto& shot : picture.shots)
        shot.fileName = fmt::format("{}_{}.jpeg", picture.id, number++);
    return picture;
}

Pool readPool(const Entry& entry)
{
    entry.allowOnly({ "label" });
    return { entry.optional("label"), entry.words() };
}

Category readCategory(const Entry& entry)
{
    entry.allowOnly({ "id", "name", "icon", "level", "coins", "friends" });
    return {
        .place = entry.place(),
        .id = entry.number("id", 0),
        .name = entry.required("name"),
        .icon = entry.required("icon"),
        .question = sentenceOf(entry.onlyChild("question")),
        .level = entry.number("level", 1),
        .coins = entry.number("coins", 0),
        .friends = entry.number("friends", 0),
        .yes = readPool(entry.onlyChild("yes")),
        .no = readPool(entry.onlyChild("no")),
    };
}

Destination readDestination(const Entry& entry)
{
    entry.allowOnly({ "id", "name", "shown" });
    const auto name = entry.required("name");
    Destination destination { entry.place(), entry.required("id"), name, entry.optional("shown", name), {} };
    for (const auto& category : entry.children({ "category" }))
        destination.categories.push_back(readCategory(category));
    return destination;
}

}

Catalogue readCatalogue(const std::filesystem::path& folder)
{
    Catalogue catalogue;
    catalogue.place = { folder.string() };
    for (const auto& file : xmlFilesIn(folder / "pictures")) {
        for (const auto& entry : Entry::rootOf(file).children({ "photo", "drawing", "flag" })) {
            // The picture is read in full before the map is asked, so mistakes in a repeated entry
            // are reported before its id is. emplace() leaves the first holder in place, which
            // lets the complaint say where the id was taken.
            const auto [holder, isNew] = catalogue.pictures.emplace(entry.required("id"), readPicture(entry));
            if (!isNew)
                entry.reject("its id is taken by " + holder->second.place.text);
        }
    }
    for (const auto& file : xmlFilesIn(folder / "destinations"))
        catalogue.destinations.push_back(readDestination(Entry::rootOf(file)));

    const auto scheduleFile = folder / "interstitials.json";
    catalogue.schedulePlace = { scheduleFile.string() };
    try {
        // A missing file ends up in the handler too, because the parser finds no text in a stream
        // that did not open. The error is thrown anew so that its message names the schedule's
        // path.
        catalogue.schedule = Json::parse(std::ifstream(scheduleFile));
    } catch (const nlohmann::json::parse_error& error) {
        throw CatalogueError(catalogue.schedulePlace.saying(error.what()));
    }
    return catalogue;
}

std::vector<Avatar> readAvatars(const std::filesystem::path& file)
{
    std::vector<Avatar> avatars;
    for (const auto& entry : Entry::rootOf(file).children({ "avatar" })) {
        entry.allowOnly({ "id", "art" });
        avatars.push_back({ entry.place(), entry.required("id"), entry.required("art") });
    }
    return avatars;
}

}
