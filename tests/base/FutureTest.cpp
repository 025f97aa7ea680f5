/*
 * Pins down what futures promise: one outcome, a fixed order of callbacks, combinators that carry
 * values or errors onwards, and owners kept alive no longer than a callback needs them. Values
 * flow from a TriggerFuture, which the test completes or fails, through derived futures to
 * callbacks, all within the call that completes it. The later tests cover futures that vanish
 * before they complete; two of these are skipped unless the build looks for such losses.
 */
#include "base/Future.h"

#include "base/Scope.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace ombrix {
namespace {

// Sums up a future as text to compare. Completion is asked first, because a pending future has no
// result to read. An empty error code still leaves the space after "failed".
template<class T>
std::string outcome(const Future<T>& future)
{
    if (!future.isComplete())
        return "pending";
    return future.hasSucceeded() ? "succeeded" : "failed " + future.result().getLeft().code();
}

/// Takes the losses reported while it lives, which would otherwise fail the test.
class CaughtLosses {
public:
    // Installing a handler hands back the one before it, which the destructor puts back. Catchers
    // must therefore end in the reverse order of their making, as local variables do.
    CaughtLosses()
        : _previous(AnyFuture::reportLossesTo([this](const AnyFuture::Loss& loss) { _losses.push_back(loss); }))
    {
    }

    // The installed handler holds this object's address, so a copy would restore the previous
    // handler a second time and never receive a loss itself.
    CaughtLosses(const CaughtLosses&) = delete;
    CaughtLosses& operator=(const CaughtLosses&) = delete;
    ~CaughtLosses() { AnyFuture::reportLossesTo(std::move(_previous)); }

    /// Where each lost future was made, with the reason if it was meant.
    std::vector<std::string> taken()
    {
        std::vector<std::string> losses;
        // Reading empties the list, so each call tells only of the losses since the last one.
        for (const auto& loss : std::exchange(_losses, {}))
            losses.push_back(std::to_string(loss.made.line()) + (loss.isMeant() ? " " + std::string(loss.reason) : ""));
        return losses;
    }

private:
    AnyFuture::LossReport _previous;
    std::vector<AnyFuture::Loss> _losses;
};

// The default argument is evaluated at the call, so it names the caller's line. The call must
// stand directly below the statement that makes the future, or the expected line is wrong.
std::string lineAbove(std::source_location here = std::source_location::current())
{
    return std::to_string(here.line() - 1);
}

TEST(Future, CompletesOnceAndRunsResultCallbacksLast)
{
    std::string order;
    const TriggerFuture<int> future;
    future.onResult([&] { order += "result "; });
    future.onError([&] { order += "error "; });
    future.onSuccess([&](int value) {
        // The outcome is already settled while callbacks run, so this failure has no effect. The
        // callback added next runs on the spot, which puts "nested" ahead of "1".
        future.fail("ignored");
        future.onSuccess([&] { order += "nested "; });
        order += std::to_string(value) + ' ';
    });

    future.complete(1);
    future.complete(2);
    future.onError([&] { order += "late "; });
    // The result callback was added first and still runs after the success callback. Neither the
    // second completion nor the error callback leaves a trace.
    EXPECT_EQ(order, "nested 1 result ");
}

TEST(Future, CombinatorsCarryValuesAndPassErrorsBy)
{
    const auto pipeline = [](const Future<int>& source) {
        return source.map([](int value) { return value * 2; })
            .chain([](int value) { return Future<std::string>::completed(std::to_string(value)); })
            .refine([](const std::string& text) {
                // A refinement can turn a success into a failure: 0 doubles to 0, becomes the text
                // "0" and ends as the error "zero", while 21 passes as "42". A source that has
                // failed skips all three steps and keeps its own code.
                return text == "0" ? Either<std::string>::Left("zero") : Either<std::string>::Right(text);
            });
    };
    EXPECT_EQ(pipeline(Future<int>::completed(21)).result().getRight(), "42");
    EXPECT_EQ(outcome(pipeline(Future<int>::completed(0))), "failed zero");
    EXPECT_EQ(outcome(pipeline(Future<int>::failed("lost"))), "failed lost");

    const auto failed = Future<int>::failed("lost");
    // Unlike chain and map, the variants that take a result also run after a failure, so they can
    // turn it into a success.
    EXPECT_EQ(outcome(failed.chainResult([] { return Future<>::completed(); })), "succeeded");
    const auto code = failed.mapResult(
        [](const Either<int>& result) { return Either<std::string>::Right(result.getLeft().code()); });
    EXPECT_EQ(code.result().getRight(), "lost");
}

TEST(Future, JoinWaitsForBothButOverlooksAFailureThatCameBeforeIt)
{
    const auto succeeded = Future<>::completed();
    const auto failed = Future<int>::failed("bad");
    const TriggerFuture<> later;
    EXPECT_EQ(outcome(succeeded.join(failed)), "succeeded");
    EXPECT_EQ(outcome(failed.join(succeeded)), "failed bad");
    // A failure that came earlier is overlooked only when the receiver has already succeeded. A
    // pending receiver takes it over at once, without waiting for its own outcome.
    EXPECT_EQ(outcome(later.join(failed)), "failed bad");

    const auto joined = succeeded.join(later);
    EXPECT_EQ(outcome(joined), "pending");
    later.fail("late");
    EXPECT_EQ(outcome(joined), "failed late");
}

TEST(Future, OrElseTakesTheFirstSuccessOrListsBothErrors)
{
    const TriggerFuture<int> first;
    // The first future is still pending here, so the second one's success decides alone.
    EXPECT_EQ(first.orElse(Future<int>::completed(2)).result().getRight(), 2);

    const auto neither = first.orElse(Future<int>::failed("second"));
    first.fail("first");
    // Errors are listed in the order of the operands, not of time: "second" had failed before
    // "first" did.
    const auto& errors = neither.result().getLeft().list();
    ASSERT_EQ(errors.size(), 2);
    EXPECT_TRUE(errors[0] == "first" && errors[1] == "second");
}

TEST(Future, RacesFailTheLoser)
{
    const TriggerFuture<int> shared;
    const TriggerFuture<std::string> timeOut;
    // The time-out fails the future it is set on, so it is set on a copy; the shared one stays
    // pending and can be used below. The value of the time-out becomes the error code.
    const auto impatient = shared.copy().unless(timeOut);
    timeOut.complete("REQUEST_TIMEOUT");
    EXPECT_EQ(outcome(impatient), "failed REQUEST_TIMEOUT");
    EXPECT_EQ(outcome(shared), "pending");

    const TriggerFuture<std::string> rival;
    const TriggerFuture<int> twin;
    // Completing the twin completes the shared future with the same value, and that in turn fails
    // the rival. The rival gets an empty code, hence the bare "failed " expected below.
    shared.mutex(rival).sync(twin);
    twin.complete(7);
    EXPECT_EQ(shared.result().getRight(), 7);
    EXPECT_EQ(outcome(rival), "failed ");
}

TEST(Future, ChecksTheClassOfAConstrainedValue)
{
    struct Special : Owner { };
    EXPECT_EQ(outcome(Future<Ref<Owner>>::completed(make<Special>()).constrainedTo<Special>()), "succeeded");
    // Null fails the constraint even when the class asked for is the one already declared.
    EXPECT_EQ(outcome(Future<Ref<Owner>>::completed(nullptr).constrainedTo<Owner>()),
        "failed Type constraint failed, result given as ombrix::Owner but is of type null");
}

TEST(Future, FollowsTheNextDispatchOfASignal)
{
    Signal<int> signal;
    // The future listens for a single dispatch: it keeps 1, ignores 2 and leaves no listener
    // behind on the signal.
    const auto next = Future<int>::nextSignal(signal);
    signal.dispatch(1);
    signal.dispatch(2);
    EXPECT_EQ(next.result().getRight(), 1);
    EXPECT_FALSE(signal.hasListeners());
}

TEST(Future, KeepsAnOwnerAliveOnlyWhileItsCallbackCanStillRun)
{
    for (const bool isCompleted : { true, false }) {
        auto owner = make<Owner>();
        const WeakRef<Owner> watched = owner;
        std::optional<TriggerFuture<int>> trigger(std::in_place);
        bool hasRun = false;
        // The handle lives to the end of the loop body. The owner must therefore be let go because
        // the callback has run or can no longer run, not because the last reference to the derived
        // future went away.
        const auto handle = trigger->ignoreValue().onSuccess(owner.get(), [&] { hasRun = true; });
        owner.reset();
        EXPECT_FALSE(watched.expired());

        if (isCompleted) {
            trigger->complete(1);
        } else {
            // Giving a reason first marks the loss as meant, since a callback is still waiting
            // when the trigger goes.
            trigger->abandon("the test lets it go");
            trigger.reset();
        }
        EXPECT_EQ(hasRun, isCompleted);
        EXPECT_TRUE(watched.expired());
    }
}

TEST(Future, ACycleThroughAPendingCallbackEndsWithTheScope)
{
    struct Waiter : Owner {
        TriggerFuture<> never;
    };
    WeakRef<Waiter> watched;
    {
        const Scope scope;
        const auto waiter = make<Waiter>();
        // The waiter holds the future, and the future's callback holds the waiter, so neither
        // would end by itself. The end of the scope has to break the ring.
        waiter->never.onSuccess(waiter.get(), [] {});
        watched = waiter;
    }
    EXPECT_TRUE(watched.expired());
}

TEST(Future, TheCheckBuildReportsAFutureLostWithWorkWaitingOnIt)
{
    if (!AnyFuture::findsLosses())
        GTEST_SKIP() << "only the check build looks for lost futures";
    CaughtLosses caught;
    bool hasRun = false;

    // One loss for the future and the chain that waited on it, named where the future was made, and its text says so.
    auto dropped = std::make_optional(TriggerFuture<int>());
    const auto made = lineAbove();
    dropped->map([](int value) { return value + 1; }).onSuccess([&] { hasRun = true; });
    dropped.reset();
    EXPECT_THAT(caught.taken(), testing::ElementsAre(made));
    const AnyFuture::Loss here { std::source_location::current() };
    const auto hereLine = lineAbove();
    EXPECT_THAT(
        here.describe(), testing::StartsWith("a future made at tests/base/FutureTest.cpp:" + hereLine + " in "));

    // A callback that comes once nothing can complete the future is lost as well.
    std::optional<TriggerFuture<int>> late(std::in_place);
    // This handle can still be listened to, but it cannot complete anything. With no callback
    // waiting yet, the loss of the trigger goes unreported until one is added.
    const Future<int> handle = *late;
    late.reset();
    EXPECT_THAT(caught.taken(), testing::IsEmpty());
    handle.onError([&] { hasRun = true; });
    EXPECT_EQ(caught.taken().size(), 1);

    // What only feeds another future is no loss while nobody waits at the end.
    std::optional<TriggerFuture<int>> fed(std::in_place);
    // Both the follower and the joined chain depend on the lost future, yet neither has a callback
    // at its end.
    const auto follower = TriggerFuture<int>::fromFuture(*fed);
    fed->join(*fed).ignoreValue();
    fed.reset();
    EXPECT_THAT(caught.taken(), testing::IsEmpty());

    // A loss that the code declares carries its reason, so that it is not taken for a fault.
    auto meant = std::make_optional(TriggerFuture<int>());
    const auto declared = lineAbove();
    // The reason is given before any callback is added and still holds for those that come later.
    meant->abandon("the player logged out");
    meant->chain([](int value) { return Future<int>::completed(value); }).onResult([&] { hasRun = true; });
    meant.reset();
    EXPECT_THAT(caught.taken(), testing::ElementsAre(declared + " the player logged out"));
    EXPECT_FALSE(hasRun);
}

TEST(Future, ALostFutureFailsTheTestThatLostIt)
{
    if (!AnyFuture::findsLosses())
        GTEST_SKIP() << "only the check build looks for lost futures";
    // No catcher is installed here, so the loss reaches the usual handler, which fails the test.
    // The temporary future dies at the end of its own expression with a callback waiting.
    EXPECT_NONFATAL_FAILURE(TriggerFuture<int>().onSuccess([] {}), "lost its callbacks");
}

}
}
