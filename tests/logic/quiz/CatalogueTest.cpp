/*
 * Follows the quiz catalogue from its JSON files to photos ready to show. Destinations, categories
 * and photo definitions are taken into SelectionDBProxy, QuizGenerationController draws ten
 * questions from a category's two pools, and QuizPreloaderController loads and decodes their
 * photos. The proxy and the generator are reached through shared instances, so photo definitions
 * have to be loaded before a quiz is drawn. Loading runs over time, and the cases wait for it
 * before they look at the result.
 */
#include "base/Lists.h"
#include "logic/controller/QuizGenerationController.h"
#include "logic/controller/QuizPreloaderController.h"
#include "logic/controller/SelectionController.h"
#include "logic/controller/SettingsController.h"
#include "platform/display/BitmapData.h"
#include "support/QuizTest.h"

namespace ombrix {

namespace {

using testing::ElementsAre;

class CatalogueTest : public QuizTest {
protected:
    static SelectionDBProxy& catalogue() { return SelectionDBProxy::instance(); }

    /// A quiz of a category with those pools, among the photos of the USA.
    std::optional<Questions> draw(const std::vector<std::string>& right, const std::vector<std::string>& wrong)
    {
        // Generation reads the photo definitions from getImageDB(), so they must be there first.
        await(catalogue().checkImagesDefinitionsLoadedForDestination(USA));
        // The category exists only for this draw and holds nothing but its pools; it is never
        // added to the catalogue.
        const Category category(Json { { "rightImages", right }, { "wrongImages", wrong } });
        const auto data
            = QuizGenerationController::instance().generateQuizData(USA, category, catalogue().getImageDB(), 0);
        // Empty when the two pools together cannot fill a quiz.
        if (!data)
            return std::nullopt;
        return mapped(elements(member(data->read().currentQuiz(), "questions")),
            [](const Json& object) { return Question(object); });
    }

    // Six photos in each pool make twelve for a quiz of ten, so a draw has to take at least 10 - 6
    // = 4 from either side.
    const std::vector<std::string> locals = { "bison", "moose", "pika", "harrier", "polar_bear", "dolphin" };
    const std::vector<std::string> visitors = { "kangaroo", "koala", "panda", "giraffe", "cheetah", "lemur" };
};

TEST_F(CatalogueTest, KeepsOnlyWhatCanBePlayed)
{
    // The destination lists its categories as numbers, while the categories carry their ids as
    // text; the two must still match.
    catalogue().ingestDestinations(*parseJson(R"([
        { "id": "a", "name": "Empty", "categories": [] },
        { "id": "b", "name": "Kenya", "categories": [12, 3, 7] }])"));
    catalogue().ingestCategories(*parseJson(R"([
        { "id": "3", "name": " Cats ", "rightImages": ["x"], "wrongImages": ["y"], "customAnswers": [] },
        { "id": "7", "rightImages": ["x"], "wrongImages": [] },
        { "id": "12", "rightImages": ["x"], "wrongImages": ["y"], "customAnswers": ["Big", "Small"] }])"));

    // A destination without categories is left out.
    ASSERT_THAT(mapped(catalogue().getDestinations(), &Destination::localName), ElementsAre("Kenya"));
    const auto categories
        = SelectionController::instance().getCategoriesInfo(catalogue().getDestination("b")->categories());
    // Category 7 has an empty wrong pool and does not come back. The others come as 3, 12 and not
    // in the destination's own order of 12, 3, 7.
    ASSERT_THAT(mapped(categories, &Category::id), ElementsAre("3", "12"));
    EXPECT_EQ(categories[0]->name(), "Cats");
    // An empty list of custom answers falls back to the default pair. Index 0 is the answer for
    // the wrong pool and index 1 for the right one.
    EXPECT_THAT(categories[0]->possibleAnswers(), ElementsAre("NO", "YES"));
    EXPECT_THAT(categories[1]->possibleAnswers(), ElementsAre("Big", "Small"));
}

TEST_F(CatalogueTest, AllFilesShareOneFiveMinuteClock)
{
    const auto filesRequested = [&] {
        // Forgets earlier requests, so that each call counts only its own.
        backend.takeRequests();
        catalogue().checkDestinationLoaded();
        catalogue().checkCategoriesLoaded();
        catalogue().checkImagesDefinitionsLoadedForDestination(USA);
        // The repeated check must not add a request, even while the first is still under way:
        // three files are expected, not four.
        catalogue().checkImagesDefinitionsLoadedForDestination(USA);
        settle();
        return backend.requests("/quizData/").size();
    };
    EXPECT_EQ(filesRequested(), 3);
    // At exactly 300,000 ms the files still count as fresh; one millisecond later they do not.
    wait(300'000);
    EXPECT_EQ(filesRequested(), 0);
    wait(1);
    // Only one file is asked for, because fetching it restarts the clock that the others share.
    EXPECT_EQ(filesRequested(), 1);
    SettingsController::LANGUAGE_CHANGED().dispatch();
    // A change of language makes all three files stale at once, whatever the clock says.
    EXPECT_EQ(filesRequested(), 3);
}

TEST_F(CatalogueTest, AQuizHasTenDifferentPhotosBalancedBetweenThePools)
{
    startPlaying("ada");
    std::set<int> rightCounts;
    for (int i = 0; i < 40; ++i) {
        std::set<std::string> ids;
        int rightCount = 0;
        const auto questions = draw(locals, visitors).value();
        for (const Question& question : questions) {
            ids.insert(question.id());
            // The index is 0 or 1, so the sum is the number of photos from the right pool.
            rightCount += question.rightAnswerIndex();
            EXPECT_EQ(question.rightAnswerIndex(), includes(locals, question.id()));
        }
        // A repeated photo would leave the set with fewer than ten ids.
        EXPECT_EQ(ids.size(), 10);
        rightCounts.insert(rightCount);
    }
    // Forty draws have to show every split the pools allow, from 4 + 6 to 6 + 4, and no other.
    EXPECT_THAT(rightCounts, ElementsAre(4, 5, 6));
}

TEST_F(CatalogueTest, TheTutorialOpensWithTwoPhotosOfTheRightPool)
{
    startPlaying("ada", { { "tutoVersion", 0 } });
    for (int i = 0; i < 10; ++i) {
        auto answers = mapped(draw(locals, visitors).value(), &Question::rightAnswerIndex);
        // Only the opening is fixed: two photos of the right pool, then one of the wrong pool.
        answers.resize(3);
        EXPECT_THAT(answers, ElementsAre(1, 1, 0));
    }
}

TEST_F(CatalogueTest, ASpentPoolGivesWayToTheOtherUntilBothAreSpent)
{
    startPlaying("ada");
    auto many = locals;
    many.insert(many.end(), { "koala", "panda", "lemur" });

    // The unicorn has no photo definition and cannot be drawn. That leaves one giraffe and the
    // nine of the other pool, exactly ten; without the giraffe, nine are too few.
    const auto ids = mapped(draw({ "giraffe", "unicorn" }, many).value(), &Question::id);
    EXPECT_EQ(ids.size(), 10);
    EXPECT_FALSE(includes(ids, "unicorn"));
    EXPECT_FALSE(draw({ "unicorn" }, many));
}

TEST_F(CatalogueTest, PhotosLoadFiveAtATimeWithOneRetryEach)
{
    startPlaying("ada");
    const auto questions = draw(locals, visitors).value();
    std::vector<std::string> outcomes;
    const auto preload = [&] {
        const auto preloader = make<QuizPreloaderController>(questions);
        EXPECT_EQ(preloader->getLoaders().size(), 5);
        waitUntil([&] { return preloader->hasFailed() || countLogged("image load completed") > 0; });
        // The handlers are attached after the outcome is known, so a late listener must still be
        // told. The wait that follows would reveal a second call.
        preloader->onSuccess(this, [&] { outcomes.push_back("success"); }).onError(this, [&] {
            outcomes.push_back("error");
        });
        wait(1000);
        return preloader;
    };

    // Two drops use up both the first request and its retry. Two photos are hit, yet a single
    // error may be reported.
    backend.dropRequests({ questions[1].imageUrl(), 2 });
    backend.dropRequests({ questions[8].imageUrl(), 2 });
    preload();
    EXPECT_THAT(outcomes, ElementsAre("error"));

    // One drop leaves the retry to succeed.
    backend.dropRequests({ questions[1].imageUrl() });
    const auto loaders = preload()->getLoaders();
    EXPECT_THAT(outcomes, ElementsAre("error", "success"));
    // The loaders keep the order of the questions, even though one photo needed a second request.
    EXPECT_EQ(mapped(loaders, &PhotoLoader::url), mapped(questions, &Question::imageUrl));
    EXPECT_TRUE(std::ranges::none_of(loaders, [](const auto& loader) { return loader->file.empty(); }));
}

TEST_F(CatalogueTest, APhotoIsKeptWholeOnlyWhileItIsOneOfTheNextToShow)
{
    startPlaying("ada");
    const auto preloader = make<QuizPreloaderController>(draw(locals, visitors).value());
    int loads = 0;
    preloader->onSuccess(this, [&] { ++loads; });
    std::vector<BitmapData*> readied;
    // The pointers are only counted and compared, never followed, since a decoded photo is let go
    // once it is no longer among the next two.
    preloader->readyEach([&](BitmapData& photo) { readied.push_back(&photo); });
    waitUntil([&] { return loads > 0; });
    const auto& loaders = preloader->getLoaders();
    const auto whole = [&] { return mapped(loaders, [](const auto& loader) { return loader->content != nullptr; }); };
    EXPECT_THAT(whole(), ElementsAre(true, true, false, false, false, false, false, false, false, false));

    preloader->showFrom(1);
    wait(100);
    EXPECT_THAT(whole(), ElementsAre(false, true, true, false, false, false, false, false, false, false));
    // Photos 0, 1 and 2 were readied once each; photo 1 stayed decoded and is not announced again.
    EXPECT_EQ(readied.size(), 3);
    EXPECT_EQ(readied.back(), loaders[2]->content.get());

    // Shown again from the start, the quiz is ready once its first photos are decoded again.
    preloader->showFrom(0);
    // Photo 0 was let go by showFrom(1), so success has to wait for its decoding.
    EXPECT_EQ(loads, 1);
    wait(100);
    EXPECT_EQ(loads, 2);
    EXPECT_THAT(whole(), ElementsAre(true, true, false, false, false, false, false, false, false, false));

    // Each keeps its file, from which it is decoded again, and its size.
    for (const auto& loader : loaders) {
        const auto photo = BitmapData::decode(loader->file);
        ASSERT_TRUE(photo);
        // The size is known for all ten, including the eight that are not decoded at this point.
        EXPECT_EQ(loader->size, photo->rect().size());
    }
}

}

}
