/*
 * Checks how a signal treats its listeners when they are added twice, ranked, removed or
 * destroyed, including changes made while a dispatch is under way. Listeners belong to an owner,
 * and counters or a string of letters record who was called and in what order.
 */
#include "base/Signal.h"

#include <gtest/gtest.h>

namespace ombrix {
namespace {

struct Counter : Owner {
    void add(int amount) { total += amount; }
    void bump() { ++total; }

    int total = 0;
};

TEST(Signal, CallsEachListenerOnceHoweverOftenItWasAdded)
{
    Signal<int> signal;
    Counter counter;
    for (int i = 0; i < 2; ++i) {
        signal.add(&counter, &Counter::add);
        signal.add(&counter, &Counter::bump);
        // The second round adds a lambda from the same expression, which counts as already added.
        // One dispatch thus gives 10 + 1 + 100 = 111, and 101 more once the first listener is
        // gone.
        signal.add(&counter, [owner = &counter] { owner->total += 100; });
    }
    signal.dispatch(10);
    EXPECT_EQ(counter.total, 111);

    signal.remove(&counter, &Counter::add);
    signal.dispatch(10);
    EXPECT_EQ(counter.total, 212);
}

TEST(Signal, RunsByPriorityThenInOrderAndCanBeStopped)
{
    Signal<> signal;
    Owner owner;
    std::string order;
    bool stop = false;
    signal.add(&owner, [&] { order += 'b'; });
    signal.addOnce(
        &owner, [&] { order += 'a'; }, 10);
    signal.add(&owner, [&] { order += 'c', stop = true; });
    signal.add(&owner, [&] { order += 'd'; });

    // The first dispatch runs a, b and c, where the flag stops it. The second ignores the flag and
    // no longer has a, giving "bcd".
    signal.dispatchUntil(stop);
    signal.dispatch();
    EXPECT_EQ(order, "abcbcd");
}

TEST(Signal, SkipsListenersRemovedAndPostponesThoseAddedDuringADispatch)
{
    Signal<> signal;
    Counter removed;
    Counter added;
    Owner meddler;
    signal.add(&meddler, [&] {
        signal.remove(&removed);
        signal.add(&added, &Counter::bump);
    });
    signal.add(&removed, &Counter::bump);

    signal.dispatch();
    EXPECT_EQ(removed.total + added.total, 0);
    signal.dispatch();
    EXPECT_EQ(added.total, 1);
}

TEST(Signal, SurvivesAListenerThatDestroysItsOwnerAnotherOwnerOrTheSignal)
{
    auto signal = std::make_unique<Signal<std::string>>();
    auto first = make<Counter>();
    auto second = make<Counter>();
    Counter last;
    // The listener drops the last outside reference to its own owner and then uses it, so the
    // signal must keep the owner alive during the call.
    signal->add(first.get(), [&, self = first.get()] {
        first.reset();
        second.reset();
        self->bump();
    });
    signal->add(second.get(), &Counter::bump);
    signal->add(&last, &Counter::bump);
    signal->dispatch("first");
    EXPECT_EQ(last.total, 1);
    EXPECT_EQ(signal->numListeners(), 1);

    // Priority 1 puts this ahead of the counter's own listener, which must not run once the signal
    // is gone.
    signal->add(
        &last, [&] { signal.reset(); }, 1);
    signal->dispatch("second");
    EXPECT_EQ(last.total, 1);
}

}
}
