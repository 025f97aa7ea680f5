/*
 * Checks that records written through the store survive a restart, and what a load makes of rows
 * that are old, oddly typed or damaged. A test writes records, often alters the rows by SQL, then
 * reloads: queued work is settled, the app restarted, the kinds registered and the tables loaded,
 * in that order. A lost reference costs the whole database file, a damaged list only its own
 * field. The last tests address the database directly, for its purge, its selections and its
 * failing statements.
 */
#include "kivsdk/datastore/LocalDatabase.h"

#include "kivsdk/core/Kiv.h"
#include "kivsdk/core/KivModel.h"
#include "kivsdk/datastore/ModelCells.h"
#include "kivsdk/datastore/ModelDatabaseService.h"
#include "kivsdk/datastore/Store.h"
#include "kivsdk/natives/IStorageManager.h"
#include "kivsdk/utils/ReflectUtils.h"
#include "platform/Files.h"
#include "support/PlatformTest.h"
#include "support/SampleRecords.h"

namespace ombrix {
namespace {

using testing::ElementsAre;

/// Refers to suitcases from a table of its own, so that a load can leave theirs out.
struct Tag : KivModel {
    using KivModel::KivModel;

    static const ModelKind& modelKind()
    {
        // Built at the first call and shared by all later ones, so a kind can be recognised by its
        // address.
        static const auto kind = ModelKind::describe<Tag, KivModel>({
            { "suitcase", &Tag::suitcase },
            { "spares", &Tag::spares },
        });
        return kind;
    }

    // Gives the kind of the actual record when only a KivModel is at hand.
    const ModelKind& kind() const override { return modelKind(); }

    // One single reference and one list, as the two are stored in different forms.
    Ref<Suitcase> suitcase;
    std::vector<Ref<Suitcase>> spares;
};

class LocalDatabaseTest : public PlatformTest {
protected:
    static LocalDatabase& database() { return LocalDatabase::instance(); }

    // A second write with the same id changes the same record. The row is only queued on return;
    // settle() or a later statement in the queue has to follow before it can be relied on.
    static Ref<Suitcase> write(const std::string& id, const std::string& label = {})
    {
        const auto suitcase = Kiv::store().getOrCreateModel<Suitcase>(id);
        suitcase->changeProperty(&Suitcase::label, label);
        return Kiv::store().updateModel(suitcase);
    }

    // Goes through the queue, so it finds the rows of the writes before it without a settle.
    void execute(const std::string& sql) { await(database().executeStatementInQueue(sql)); }

    /// The record as the next run finds it.
    Ref<Suitcase> reload(const std::string& id)
    {
        // What is still queued must reach the file before the restart. The kinds are registered
        // again before the load, which makes records out of rows. The result is null if the load
        // gave the cache up.
        settle();
        restart();
        ReflectUtils::registerKinds<Suitcase>();
        await(ModelDatabaseService::loadModelsFromDatabase());
        return Kiv::store().getModel<Suitcase>(id);
    }
};

TEST_F(LocalDatabaseTest, AKindFromOutsideTheLibraryRoundTripsWithItsChildrenAndCycles)
{
    auto suitcase = Kiv::store().getOrCreateModel<Suitcase>("big");
    // Values that a careless round trip would alter: a text that looks like a number, a number of
    // 13 digits, and below them quotes, a backslash and the marks ^ and | that the cells
    // themselves use.
    suitcase->label = "007";
    suitcase->weight = 1781092800.002;
    suitcase->stickers = -3;
    suitcase->isLocked = true;
    suitcase->code = "open sesame";
    suitcase->places = { "a \"quoted\" \\ place", "^|" };
    // A text, which must not come back as the number 123.
    suitcase->_data = "123";
    // The id contains the mark that parts table and id in a reference. The twin points back at the
    // suitcase and is also in its contents, so the load has to end the cycle and give one record
    // for both places.
    suitcase->twin = make<Suitcase>("twin|1");
    suitcase->twin->twin = suitcase;
    suitcase->twin->_data = { { "a", Json::object() } };
    suitcase->contents = { make<Suitcase>("z"), suitcase->twin };
    // Only the outer record is updated; its children are stored along with it.
    Kiv::store().updateModel(suitcase);

    suitcase = reload("big");
    ASSERT_TRUE(suitcase);
    EXPECT_EQ(std::tie(suitcase->label, suitcase->weight, suitcase->stickers, suitcase->isLocked, suitcase->code),
        std::tuple("007", 1781092800.002, -3, true, "open sesame"));
    EXPECT_THAT(suitcase->places, ElementsAre("a \"quoted\" \\ place", "^|"));
    EXPECT_EQ(toJsonText(suitcase->_data) + toJsonText(suitcase->twin->_data), R"("123"{"a":{}})");
    EXPECT_EQ(suitcase->twin->twin, suitcase);
    EXPECT_THAT(mapped(suitcase->contents, &Suitcase::id), ElementsAre("z", "twin|1"));
    // Filling the fields during a load does not count as a change.
    EXPECT_EQ(suitcase->_state, ModelState::STATE_IDLE);

    const auto file = Kiv::storage().resolvePath("data.db");
    // The code came back above, yet its text must not be readable in the file. File and folder are
    // open to their owner alone.
    EXPECT_THAT(*files::read(file), Not(testing::HasSubstr("open sesame")));
    EXPECT_EQ(status(file).permissions(), std::filesystem::perms(0600));
    EXPECT_EQ(status(file.parent_path()).permissions(), std::filesystem::perms(0700));
}

TEST_F(LocalDatabaseTest, AnOlderTableGainsItsMissingColumnsWithoutLosingTheNewestRow)
{
    execute("CREATE TABLE table_Suitcase (id TEXT PRIMARY KEY, fullTypeName TEXT, _data TEXT, label TEXT)");
    // The flag is set after the first update, so the second write carries it. The missing column
    // is added once, not once per write.
    write("1", "older")->isLocked = true;
    write("1", "newer");
    settle();
    EXPECT_EQ(countLogged("SQL correcting... - ALTER TABLE main.table_Suitcase ADD isLocked TEXT"), 1);

    const auto suitcase = reload("1");
    EXPECT_EQ(suitcase->label, "newer");
    EXPECT_TRUE(suitcase->isLocked);
}

TEST_F(LocalDatabaseTest, ACellRestoresAsItsFieldHoldsItWhateverTheEngineHoldsItAs)
{
    // Columns of no type keep each value as it was given.
    execute("CREATE TABLE table_Suitcase (id, fullTypeName, _data, label, weight, stickers, isLocked, places)");
    // The first row has a number as id and label, a text as weight and 3.0 as stickers; they come
    // back as "7", "12", 2.5 and 3. In the second row NULL becomes an empty text, zero or an empty
    // list.
    execute("INSERT INTO table_Suitcase VALUES (7, '" + Suitcase::modelKind().name
        + "', '', 12, '2.5', 3.0, 1, 'basic^[\"a\"]'), ('8', '" + Suitcase::modelKind().name
        + "', NULL, '', NULL, NULL, '1', NULL)");

    const auto suitcase = reload("7");
    ASSERT_TRUE(suitcase);
    EXPECT_EQ(std::tie(suitcase->label, suitcase->weight, suitcase->stickers, suitcase->isLocked),
        std::tuple("12", 2.5, 3, true));
    EXPECT_THAT(suitcase->places, ElementsAre("a"));
    const auto other = Kiv::store().getModel<Suitcase>("8");
    ASSERT_TRUE(other);
    EXPECT_EQ(std::tie(other->label, other->weight, other->isLocked), std::tuple("", 0.0, true));
    EXPECT_TRUE(other->places.empty());
}

TEST_F(LocalDatabaseTest, AReferenceThatLeadsNowhereEmptiesTheCache)
{
    // A missing row, a table part with SQL in it, and a text without the separator: each has to be
    // treated as a reference to nothing.
    for (const std::string reference : { "table_Suitcase|gone", "sqlite_schema WHERE 1 --|x", "garbage" }) {
        write("1");
        write("2");
        execute("UPDATE table_Suitcase SET twin = '" + reference + "' WHERE id = '1'");
        log.clear();
        // Record 2 is intact, so its absence shows that the whole cache was dropped. The file is
        // gone too, and the next round starts with a new one.
        EXPECT_FALSE(reload("2")) << reference;
        EXPECT_EQ(countLogged(") is not found!"), 1) << reference;
        EXPECT_FALSE(Kiv::storage().exists("data.db"));
    }
}

TEST_F(LocalDatabaseTest, TheRecordsOfATableLeftOutOfTheLoadAreReadWhenALoadedRecordRefersToThem)
{
    // Two tags, so that damage below the first can be seen to cost the second.
    for (const std::string id : { "1", "2" }) {
        const auto tag = Kiv::store().getOrCreateModel<Tag>(id);
        tag->suitcase = make<Suitcase>("s" + id);
        tag->suitcase->twin = make<Suitcase>("twin" + id);
        tag->suitcase->twin->twin = tag->suitcase;
        tag->spares = { make<Suitcase>("a" + id), make<Suitcase>("b" + id) };
        Kiv::store().updateModel(tag);
    }
    // No tag refers to this one, so it must stay unread.
    write("loose");
    const auto load = [this] {
        settle();
        restart();
        ReflectUtils::registerKinds<Suitcase, Tag>();
        // The argument names the tables to leave out, not those to load.
        await(ModelDatabaseService::loadModelsFromDatabase({ "table_Suitcase" }));
        return Kiv::store().getModel<Tag>("2");
    };

    const auto tag = load();
    ASSERT_TRUE(tag);
    EXPECT_EQ(tag->suitcase->twin->twin, tag->suitcase);
    EXPECT_THAT(mapped(tag->spares, &Suitcase::id), ElementsAre("a2", "b2"));
    EXPECT_EQ(tag->_state, ModelState::STATE_IDLE);
    EXPECT_FALSE(Kiv::store().getModel<Suitcase>("loose"));

    // A record whose child is gone spoils the whole cache.
    execute("DELETE FROM table_Suitcase WHERE id = 'b1'");
    // The deleted "b1" belongs to tag 1, but tag 2, which load() returns, is lost with it.
    EXPECT_FALSE(load());
    EXPECT_FALSE(Kiv::storage().exists("data.db"));
}

TEST(ModelCellsTest, ReadsTheListsThatItWritesAndNoDamagedOne)
{
    using Items = std::vector<std::string>;
    // A cell is a word, a ^ and a JSON array. An empty list is a valid result; nullopt stands for
    // damage, such as a missing or trailing comma, an extra bracket, an open text or a cell that
    // is no text. The bracket in "x]y" must not end the list, and an accented letter may be
    // escaped or written as itself.
    const std::pair<Json, std::optional<Items>> cells[] = {
        { "empty^[]", Items() },
        { "model^[\"table_KivApp|Ombrix\", \"table_KivApp|x]y\"]",
            Items { "table_KivApp|Ombrix", "table_KivApp|x]y" } },
        { R"(basic^["a \"quoted\" \\ place", "\u00e9t\u00e9"])", Items { "a \"quoted\" \\ place", "\u00e9t\u00e9" } },
        { "basic^[\"caf\u00e9\", \"ok\"]", Items { "caf\u00e9", "ok" } },
        { R"(basic^[ "spaced" ,"out" ])", Items { "spaced", "out" } },
        { R"(basic^["a" "b"])", std::nullopt },
        { R"(basic^["a",])", std::nullopt },
        { R"(basic^["a"]])", std::nullopt },
        { R"(basic^["a)", std::nullopt },
        { R"(basic^{"a": 1})", std::nullopt },
        { 5, std::nullopt },
    };
    for (const auto& [cell, items] : cells)
        EXPECT_EQ(ModelCells::decodeList(cell), items) << toJsonText(cell);
}

TEST_F(LocalDatabaseTest, ADamagedListIsSkipped)
{
    write("1", "kept");
    execute("UPDATE table_Suitcase SET places = 'basic^[\"a'");
    // Unlike a lost reference, this leaves the record and the rest of the cache in place.
    EXPECT_EQ(reload("1")->label, "kept");
    EXPECT_EQ(countLogged("vector 'places' of 'table_Suitcase' (1) is corrupted!"), 1);
}

TEST_F(LocalDatabaseTest, APurgeDropsWhatIsQueuedAndSparesWhatIsWrittenAfterIt)
{
    // Three moments: "before" is in the file, "queued" and the read still wait when the purge
    // comes, and "after" follows it. Only the last may be found, so the final count is 1.
    write("before");
    settle();
    write("queued");
    const auto read = database().getEntriesOfTable("table_Suitcase");
    database().purgeDatabase();
    write("after");

    // The purge fails the waiting read at once, without the event loop having to run.
    EXPECT_TRUE(read.hasFailed());
    EXPECT_TRUE(reload("after"));
    EXPECT_EQ(Kiv::store().getModelsOfType<Suitcase>().size(), 1);
}

TEST_F(LocalDatabaseTest, SelectsSortsAndDeletesRows)
{
    write("1", "red");
    write("2", "blue");
    // The apostrophe would end an SQL text if it were not quoted or bound.
    write("3", "it's green");
    // Removed, but also "red": if the row remained, the descending selection below would begin
    // with "4".
    write("4", "red")->remove();
    const auto ids = [this](const Future<LocalDatabase::Rows>& rows) {
        return mapped(await(rows), [](const Json& row) { return textAt(row, "id"); });
    };
    EXPECT_THAT(
        ids(database().getSortedEntriesWithValues("table_Suitcase", "label", { "red", "it's green" }, "id", true)),
        ElementsAre("3", "1"));
    // The number 2 has to match the id stored as text.
    EXPECT_THAT(ids(database().getSortedEntriesWithValue("table_Suitcase", "id", 2, "id")), ElementsAre("2"));
    // Ascending by label and cut to two rows: "blue", then "it's green", with "red" left out.
    EXPECT_THAT(ids(database().getSortedEntries("table_Suitcase", "label", false, 2)), ElementsAre("2", "3"));
    // A column named twice holds the later cell.
    EXPECT_EQ(
        toJsonText(await(database().executeStatement("SELECT 1 AS a, 2 AS b, 3 AS a")).at(0)), R"({"a":3,"b":2})");
    // A text that holds no statement fails, as one that the engine refuses does, and leaves the connection working.
    for (const auto* sql : { "", "-- nothing", "SELECT FROM" })
        EXPECT_FALSE(awaitError(database().executeStatement(sql)).code().empty()) << sql;
    EXPECT_EQ(await(database().executeStatement("SELECT 1 AS a")).size(), 1U);
}

}
}
