/*
 * Checks the baked quiz data as it lies in the assets directory. The first test compares a few
 * known entries of the small test bucket. The second follows the references of the real bucket
 * from destination to category to picture, and on to the image files.
 */
#include "base/Installation.h"
#include "base/Json.h"
#include "base/Text.h"

#include <QImageReader>
#include <gtest/gtest.h>

#include <fstream>

namespace ombrix {

namespace {

Json quizData(const std::string& bucket, const std::string& name)
{
    return Json::parse(std::ifstream(assetsDirectory() / bucket / "quizData" / (name + ".json")));
}

TEST(BakedBucket, ListsTheNoSideFirstAndCategoryIdsAsTheGameReadsThem)
{
    EXPECT_EQ(quizData("test-bucket", "destinations")[0]["categories"], Json::array({ 201, 202 }));

    const auto zoo = quizData("test-bucket", "categories")[0];
    // Category ids are texts here but numbers in the list of destinations, so the test below turns
    // both into text before it matches them.
    EXPECT_EQ(zoo["id"], "201");
    EXPECT_EQ(zoo["customAnswers"], Json::array({ "ELSEWHERE", "USA" }));
    EXPECT_EQ(zoo["wrongImages"][0], "kangaroo");
    EXPECT_EQ(zoo["rightImages"][0], "bison");
}

TEST(BakedBucket, EveryPictureOfAPoolIsDefinedInItsDestinationAndHasItsImages)
{
    std::map<std::string, Json> categories;
    for (const auto& category : quizData("bucket", "categories"))
        categories[toText(category["id"])] = category;
    ASSERT_FALSE(categories.empty());

    const auto expectImages = [](const Json& definition) {
        ASSERT_FALSE(definition.at("files").empty());
        for (const auto& file : definition["files"]) {
            const auto path = replaceFirst(toText(file["src"]), "{bucket}", (assetsDirectory() / "bucket").string());
            // The format is read from the file's contents, so a missing file or one with a
            // misleading extension fails too.
            EXPECT_EQ(QImageReader::imageFormat(QString::fromStdString(path)), "jpeg") << path;
        }
    };
    for (const auto& destination : quizData("bucket", "destinations")) {
        const auto definitions = quizData("bucket", "images-" + toText(destination["id"]));
        for (const auto& id : destination["categories"]) {
            for (const auto* pool : { "rightImages", "wrongImages" }) {
                // A category or picture that is not defined makes at() throw, which fails the
                // test.
                for (const auto& picture : categories.at(toText(id))[pool])
                    expectImages(definitions.at(toText(picture)));
            }
        }
    }
}

}

}
