#include "kivsdk/datastore/Store.h"

#include "kivsdk/core/Kiv.h"
#include "kivsdk/core/KivModel.h"
#include "kivsdk/datastore/KivSignalQueue.h"
#include "support/PlatformTest.h"
#include "support/SampleRecords.h"

namespace ombrix {
namespace {

class StoreTest : public PlatformTest {
protected:
    void SetUp() override
    {
        PlatformTest::SetUp();
        record(Kiv::store().added<Suitcase>(), "added");
        record(Kiv::store().updated<Suitcase>(), "updated");
        record(Kiv::store().removed<Suitcase>(), "removed");
    }

    void record(Signal<Ref<Suitcase>>& signal, const char* what)
    {
        signal.add(this, [this, what](const Ref<Suitcase>& suitcase) { _heard += what + suitcase->id() + ' '; });
    }

    std::string heard() { return std::exchange(_heard, {}); }

    std::string release()
    {
        Kiv::signalQueue().releaseSignalDispatchQueue();
        return heard();
    }

    static Ref<Suitcase> relabel(const std::string& id, const std::string& label, bool dispatchNow = false)
    {
        const auto suitcase = Kiv::store().getOrCreateModel<Suitcase>(id);
        suitcase->changeProperty(&Suitcase::label, label);
        return Kiv::store().updateModel(suitcase, dispatchNow);
    }

private:
    std::string _heard;
};

TEST_F(StoreTest, TheRecordsOfAKindStayFoundAcrossEntriesAndRemovalsOfOthers)
{
    // Enough that the table grows several times and its searches run into each other, checked against a map.
    ModelsById models;
    std::map<std::string, Ref<KivModel>> expected;
    const auto check = [&](std::string_view when) {
        EXPECT_EQ(models.size(), expected.size()) << when;
        for (const auto& [id, model] : expected) {
            const auto* found = models.find(id);
            ASSERT_TRUE(found && *found == model) << when << ": " << id;
        }
        std::size_t visited = 0;
        models.anyOf([&](std::string_view id, const Ref<KivModel>& model) {
            EXPECT_EQ(expected.at(std::string(id)), model) << when;
            ++visited;
            return false;
        });
        EXPECT_EQ(visited, expected.size()) << when;
    };
    // Some ids are too long to be held beside their records.
    const auto idOf = [](int number) {
        const auto id = std::to_string(number * 7919 % 10007);
        return number % 5 == 0 ? id + std::string(40, '|') + id : id;
    };
    for (int id = 0; id < 1000; ++id) {
        const auto text = idOf(id);
        EXPECT_TRUE(models.insertOrAssign(text, expected[text] = make<Suitcase>(text)));
    }
    check("entered");
    for (int id = 0; id < 1000; id += 3) {
        const auto text = idOf(id);
        EXPECT_EQ(models.extract(text), expected[text]);
        expected.erase(text);
        EXPECT_FALSE(models.extract(text));
    }
    check("a third removed");
    // The second id entered, which stays.
    EXPECT_FALSE(models.insertOrAssign("7919", expected.at("7919") = make<Suitcase>("7919")));
    EXPECT_FALSE(models.find("unknown"));
    check("one replaced");
}

TEST_F(StoreTest, AnnouncesEachChangeOncePerRelease)
{
    record(Kiv::store().changed<Suitcase>(), "changed");
    int batches = 0;
    Kiv::signalQueue().preQueue.add(this, [&] { ++batches; });

    relabel("1", "red");
    relabel("1", "blue");
    EXPECT_EQ(heard(), "");
    EXPECT_EQ(release(), "added1 changed1 updated1 ");

    relabel("1", "blue");
    EXPECT_EQ(release(), "");
    EXPECT_EQ(batches, 1);
}

TEST_F(StoreTest, ASweepRemovesOnlyTheSelectedRecordsThatWereNotUpdated)
{
    relabel("1", "red");
    relabel("2", "red");
    const auto blue = relabel("3", "blue");
    release();

    Kiv::store().flagGarbage<Suitcase>("label", "red");
    relabel("1", "red");
    Kiv::store().takeOut<Suitcase>();
    EXPECT_EQ(heard(), "removed2 ");

    Kiv::store().sync<Suitcase>({ blue });
    EXPECT_EQ(heard(), "removed1 ");
    EXPECT_TRUE(Kiv::store().getModelsOfType<KivModel>().empty());
}

TEST_F(StoreTest, ARecordMovesToItsNewId)
{
    const auto moved = relabel("1", "red");
    relabel("2", "blue");
    moved->changeProperty("_id", "2");
    EXPECT_THAT(Kiv::store().getModelsOfType<Suitcase>(), testing::ElementsAre(moved));
    EXPECT_EQ(Kiv::store().getModel<Suitcase>("2"), moved);
}

TEST_F(StoreTest, NoSignalIsLostToListenersThatMeddleDuringARelease)
{
    auto meddler = make<Owner>();
    Kiv::store().added<Suitcase>().add(meddler.get(), [&](const Ref<Suitcase>& suitcase) {
        if (suitcase->id() == "1") {
            relabel("3", "green", true);
            relabel("1", "again");
        } else if (suitcase->id() == "2") {
            suitcase->remove();
            meddler.reset();
        }
    });

    relabel("1", "red");
    relabel("2", "blue");
    EXPECT_EQ(release(), "added1 added3 updated3 updated1 added2 removed2 updated2 updated1 ");
}

TEST_F(StoreTest, AListenerThatAlwaysChangesItsRecordCannotHangARelease)
{
    Kiv::store().updated<Suitcase>().add(
        this, [](const Ref<Suitcase>& suitcase) { relabel("1", suitcase->label + '!'); });
    const auto suitcase = relabel("1", "red", true);
    EXPECT_TRUE(Kiv::signalQueue().signalIsQueued(Kiv::store().updated<Suitcase>(), suitcase));
}

}
}
