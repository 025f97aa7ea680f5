/*
 * Checks how a record takes in new values and how its fields are described, compared and copied by
 * name. The change methods convert the incoming value, compare it with the held one, report
 * whether it differs and move the record's state, so most tests look at both the result and
 * `_state`. The records come from the helper below and never enter the store, which keeps each
 * test to a single call's effect.
 */
#include "kivsdk/core/KivModel.h"

#include "kivsdk/core/Kiv.h"
#include "kivsdk/utils/F.h"
#include "kivsdk/utils/ReflectUtils.h"
#include "support/PlatformTest.h"
#include "support/SampleRecords.h"

namespace ombrix {
namespace {

using enum ModelState;
using testing::ElementsAre;
using KivModelTest = PlatformTest;

// Sets the state directly, without a change that would have led to it. All these records share the
// id "1".
Ref<Suitcase> suitcase(ModelState state)
{
    auto record = make<Suitcase>("1");
    record->_state = state;
    return record;
}

TEST_F(KivModelTest, APropertyChangesOnlyWhenItsConvertedValueDiffers)
{
    // The number 5 becomes the text "5", and the text "0" becomes the number that `stickers`
    // starts with, so neither is a change. The calls still take the record from written to idle.
    const auto record = suitcase(STATE_WRITTEN);
    record->label = "5";
    EXPECT_FALSE(record->changeProperty(&Suitcase::label, 5));
    EXPECT_FALSE(record->changeProperty("stickers", "0"));
    EXPECT_EQ(record->_state, STATE_IDLE);

    // An unknown field and a value that cannot become a record are refused with false, not with an
    // exception.
    EXPECT_FALSE(record->changeProperty("colour", "red"));
    EXPECT_FALSE(record->changeProperty("twin", "no record"));
    EXPECT_EQ(countLogged("model.changeProperty(colour, red) failed - "), 1);

    EXPECT_TRUE(record->changeProperty("weight", "2.5"));
    EXPECT_EQ(record->weight, 2.5);
    EXPECT_EQ(record->_state, STATE_CHANGED);
}

TEST_F(KivModelTest, AChildWithNewsIsASubchange)
{
    // The parent already holds this very child, so only the child's own state can make a
    // difference: written and changed count as news, idle does not.
    for (const auto childState : { STATE_IDLE, STATE_WRITTEN, STATE_CHANGED }) {
        const bool hasNews = childState != STATE_IDLE;
        const auto child = suitcase(childState);
        const auto byField = suitcase(STATE_IDLE);
        const auto byList = suitcase(STATE_IDLE);
        byField->twin = child;
        byList->contents = { child };

        EXPECT_EQ(byField->changeProperty(&Suitcase::twin, child), hasNews);
        // Unlike the single field, the list reports false even when the child has news; only the
        // parent's state tells of it.
        EXPECT_FALSE(byList->changeIterableProperty(&Suitcase::contents, { child }));
        EXPECT_EQ(byField->_state, hasNews ? STATE_SUBCHANGE : STATE_IDLE);
        EXPECT_EQ(byList->_state, byField->_state);
    }
}

TEST_F(KivModelTest, AListKeepsTheOrderOfWhatItHeld)
{
    const auto record = suitcase(STATE_IDLE);
    record->places = { "a", "b" };
    // Without the flag the lists are united: "b" is there already and "c" goes to the end. With
    // it, what the incoming list lacks is dropped: "a" and "c" go, "b" keeps its place before the
    // new "d".
    EXPECT_TRUE(record->changeIterableProperty(&Suitcase::places, { "c", "b" }));
    EXPECT_THAT(record->places, ElementsAre("a", "b", "c"));
    EXPECT_TRUE(record->changeIterableProperty(&Suitcase::places, { "d", "b" }, true));
    EXPECT_THAT(record->places, ElementsAre("b", "d"));
}

TEST_F(KivModelTest, CustomDataIsMerged)
{
    struct Case {
        const char* held;
        const char* incoming;
        const char* merged;
        bool changes;
    };
    // Members merge at every depth, and those not mentioned stay. A zero, empty or null member
    // removes the held one and is not added where there is none, as `z` shows. Lists take the
    // incoming length and merge by position, keeping their zeros: [1,{"a":1}] under [0,{"b":2},0]
    // gives [0,{"a":1,"b":2},0]. A text is parsed as JSON first and ignored if it is none, while a
    // bare null replaces everything.
    const Case cases[] = {
        { R"({"a":1,"b":{"c":3,"d":4},"e":5})", R"({"a":1,"b":{"c":2}})", R"({"a":1,"b":{"c":2,"d":4},"e":5})", true },
        { R"({"a":1,"b":{"c":3}})", R"({"a":"1","b":{},"z":0})", R"({"a":1,"b":{"c":3}})", false },
        { R"({"win":3,"name":"x","on":true,"k":1})", R"({"win":0,"name":"","on":null})", R"({"k":1})", true },
        { R"({"list":["a","b","c"]})", R"({"list":["x"]})", R"({"list":["x"]})", true },
        { R"({"list":["a"]})", R"({"list":[]})", R"({"list":[]})", true },
        { R"({"list":[1,{"a":1}]})", R"({"list":[0,{"b":2},0]})", R"({"list":[0,{"a":1,"b":2},0]})", true },
        { R"({"a":"text","b":7})", R"({"a":{"x":1},"b":[2]})", R"({"a":{"x":1},"b":[2]})", true },
        { R"({"a":1})", R"("{\"b\":2}")", R"({"a":1,"b":2})", true },
        { R"({"a":1})", R"("no JSON")", R"({"a":1})", false },
        { R"({"a":1})", "null", "null", true },
        { "null", R"({"a":0})", R"({"a":0})", true },
    };
    for (const auto& [held, incoming, merged, changes] : cases) {
        SCOPED_TRACE(std::string(incoming) + " over " + held);
        const auto record = suitcase(STATE_IDLE);
        // Assigned past the change methods, so the record is still idle when the tested call
        // begins.
        record->_data = *parseJson(held);
        EXPECT_EQ(record->changeDynamicProperty(&Suitcase::_data, *parseJson(incoming)), changes);
        EXPECT_EQ(toJsonText(record->_data), merged);
        EXPECT_EQ(record->_state, changes ? STATE_CHANGED : STATE_IDLE);
    }
}

TEST_F(KivModelTest, AnUnmanagedRecordTakesTheMembersThatItHasFieldsFor)
{
    Json data = { { "id", "7" }, { "weight", "3" }, { "colour", "red" } };
    // The id is taken out of the caller's `data`, which is why that is a variable and not const.
    const auto record = Kiv::createUnmanagedModel<Suitcase>(data);
    EXPECT_EQ(record->id(), "7");
    EXPECT_EQ(record->weight, 3);
    EXPECT_FALSE(hasMember(data, "id"));
    EXPECT_EQ(countLogged("property colour is not accessible or does not exist"), 1);
}

TEST_F(KivModelTest, ValuesCompareByShape)
{
    // Two texts are alike whatever they say, and a text matches a number if it reads as one. The
    // second object may have more members than the first, but not lack one.
    const std::tuple<const char*, const char*, bool> cases[] = {
        { R"("hello")", R"("bye")", true },
        { "1", R"("1")", true },
        { "1", R"("one")", false },
        { R"({"a":"x"})", R"({"a":"y","b":1})", true },
        { R"({"a":"x"})", R"({"b":"x"})", false },
        { "[1,2]", "[3]", false },
        { "null", "{}", true },
        { R"({"a":1})", "null", false },
    };
    for (const auto& [a, b, areAlike] : cases)
        EXPECT_EQ(ReflectUtils::valueCompare(*parseJson(a), *parseJson(b)), areAlike) << a << " and " << b;
}

TEST_F(KivModelTest, ARecordIsDescribedCopiedAndPrintedThroughItsFields)
{
    const auto source = suitcase(STATE_IDLE);
    source->code = "1234";
    source->twin = suitcase(STATE_IDLE);
    source->twin->label = "inner";
    const auto target = suitcase(STATE_IDLE);
    // Kept to show that the copy fills the target's own twin and does not put the source's in its
    // place.
    const auto ownTwin = target->twin = suitcase(STATE_IDLE);

    EXPECT_FALSE(ReflectUtils::valueCopy(target, source));
    EXPECT_EQ(target->twin, ownTwin);
    EXPECT_EQ(ReflectUtils::toDynamic(*target), ReflectUtils::toDynamic(*source));
    EXPECT_THAT(ReflectUtils::objString(*target),
        AllOf(testing::HasSubstr("\n        label (String) : inner\n"), Not(testing::HasSubstr("1234"))));
    // Index 2 is `weight`, so the description depends on the order in which the kind lists its
    // fields.
    EXPECT_EQ(toJsonText(element(member(ReflectUtils::getTypeJsonForObject(*source), "variable"), 2)),
        R"({"name":"weight","type":"Number"})");
    // The derived kind comes first, the base second.
    EXPECT_TRUE(ReflectUtils::isClassOfType(&source->kind(), &KivModel::modelKind()));
    EXPECT_FALSE(ReflectUtils::isClassOfType(&KivModel::modelKind(), &source->kind()));
}

TEST_F(KivModelTest, ASortedInsertSkipsAKeyThatIsThere)
{
    std::vector sorted = { 1, 3, 7 };
    // 5 lands in the middle, 0 and 9 at the two ends, and 3 is left out. The list has to be sorted
    // beforehand.
    for (const int value : { 5, 0, 9, 3 })
        ReflectUtils::binaryInsert(value, sorted, std::identity());
    EXPECT_THAT(sorted, ElementsAre(0, 1, 3, 5, 7, 9));
}

TEST(F, BindsLeadingValuesAndPassesOnOnlyWhatTheFunctionTakes)
{
    // The bound 5 comes first, so this is 5 - 2. In the next line it fills the only parameter and
    // the 2 is dropped.
    EXPECT_EQ(F::callback([](int a, int b) { return a - b; }, 5)(2), 3);
    EXPECT_EQ(F::callback([](int a) { return a; }, 5)(2), 5);
    EXPECT_EQ(Future<Unit>::completed().map(F::identity(4)).result().getRight(), 4);

    bool wasCalled = false;
    F::eventListener([&] { wasCalled = true; })("event");
    EXPECT_TRUE(wasCalled);
}

}
}
