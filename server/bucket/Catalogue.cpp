/*
 * Builds the catalogue in two passes: destinations first, to learn which one lists each category,
 * then the categories themselves. A missing file counts as an empty list.
 */
#include "server/bucket/Catalogue.h"

namespace ombrix::server {

namespace {

Json entriesOf(const Bucket& bucket, const std::filesystem::path& file)
{
    return Json::parse(bucket.read(file).value_or("[]"));
}

}

Catalogue::Catalogue(const Bucket& bucket)
{
    std::map<std::string, std::string> destinationOf;
    for (const Json& destination : entriesOf(bucket, "quizData/destinations.json")) {
        const std::string id = textAt(destination, "id");
        destinationIds.insert(id);
        for (const Json& categoryId : member(destination, "categories"))
            destinationOf[toText(categoryId)] = id;
    }
    for (const Json& category : entriesOf(bucket, "quizData/categories.json")) {
        const std::string id = textAt(category, "id");
        // A category that no destination lists gets an empty destinationId. If several list it,
        // the last one read wins.
        categories[id] = {
            .destinationId = destinationOf[id],
            .cost = intAt(category, "unlockCost"),
            .friendsCost = intAt(category, "unlockWithFriendsCost"),
        };
    }
}

}
