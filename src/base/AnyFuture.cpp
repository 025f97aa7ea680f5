/*
 * Implements futures whose copies share one state, which holds the outcome, the waiting callbacks
 * and a weak token for its completers. Completing stores the outcome and runs the callbacks at
 * once, on the caller's stack. All completers of a future share the token, and when the last one
 * goes, the callbacks still waiting can never run: they are dropped, and a build that looks for
 * losses reports it. Callbacks often hold the completer of a further future, so one loss can run
 * down a whole chain.
 */
#include "base/AnyFuture.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <unordered_set>

namespace ombrix {

namespace {

template<class Function>
class InternalCallback final : public AnyFuture::Callback {
public:
    // It has no owner, so nothing can keep it from running.
    explicit InternalCallback(Function function)
        : Callback(nullptr)
        , _function(std::move(function))
    {
    }

    void run(const Outcome& outcome) override { _function(outcome); }

    /// It only passes an outcome on, to a future whose own callbacks are missed or not.
    bool isMissed() const override { return false; }

private:
    Function _function;
};

/// A caller's step, which runs after the outcome that `when` names; a failure that it does not see goes straight on.
class Then final : public AnyFuture::Callback {
public:
    Then(AnyFuture::On when, Callback* step, const AnyFuture::Completer& next)
        : Callback(nullptr)
        , _when(when)
        , _step(step)
        , _next(next)
    {
    }

    void run(const Outcome& outcome) override
    {
        // The step will not run here, so the next future is completed in its place. In the other
        // branch that is left to the step.
        if ((_when == AnyFuture::On::Success && outcome.isLeft()) || !_step->canRun())
            _next.complete(Outcome(outcome.getLeft()));
        else
            _step->run(outcome);
    }

    bool isMissed() const override { return _step->isMissed(); }

private:
    AnyFuture::On _when;
    std::unique_ptr<Callback> _step;
    // Keeps the next future completable while the step waits. If the step is dropped, this may be
    // the last completer, and the loss moves on to that future.
    AnyFuture::Completer _next;
};

/// The project's top folders that hold sources.
constexpr std::array<std::string_view, 4> TOP_FOLDERS = { "src/", "tests/", "tools/", "server/" };

/// A source's path from the project's top folder on. The compiler may have been given it from the build folder, or a
/// compiler cache that checkouts share may have kept another checkout's.
std::string_view projectPath(std::string_view path)
{
    // For "../src/base/Text.h" the first try fails, the slash at 2 moves the start to 3, and
    // "src/base/Text.h" is returned. A path without any of the folders comes back whole.
    for (std::size_t start = 0;; ++start) {
        const auto rest = path.substr(start);
        if (std::ranges::any_of(TOP_FOLDERS, [&](std::string_view folder) { return rest.starts_with(folder); }))
            return rest;
        start = path.find('/', start);
        if (start == std::string_view::npos)
            return path;
    }
}

#ifdef OMBRIX_FIND_LOST_FUTURES
constexpr bool FINDS_LOSSES = true;
#else
constexpr bool FINDS_LOSSES = false;
#endif

AnyFuture::LossReport& lossReport()
{
    // One reporter serves all threads, while the loss under way is kept for each thread.
    static AnyFuture::LossReport report = [](const AnyFuture::Loss& loss) {
        if (!loss.isMeant())
            std::fprintf(stderr, "error: %s\n", loss.describe().c_str());
    };
    return report;
}

/// The loss under way. Dropping the callbacks of one future may drop the last completers of others that waited on
/// it, and the whole is reported once, as the first future's loss.
class LossUnderWay {
public:
    // Passing true for `isReported` silences this loss and those nested in it, provided that it is
    // the first on its thread.
    explicit LossUnderWay(const AnyFuture::Loss& loss, bool isReported = false)
        : _loss(loss)
        , _isReported(isReported)
        , _isFirst(!current())
    {
        if (_isFirst)
            current() = this;
    }

    LossUnderWay(const LossUnderWay&) = delete;
    LossUnderWay& operator=(const LossUnderWay&) = delete;

    ~LossUnderWay()
    {
        // A nested loss must leave the pointer alone, as the first is still under way.
        if (_isFirst)
            current() = nullptr;
    }

    void report()
    {
        auto& first = *current();
        // Marked before the reporter is called, so that a loss caused by the reporter itself is
        // not reported again.
        if (!std::exchange(first._isReported, true))
            lossReport()(first._loss);
    }

private:
    static LossUnderWay*& current()
    {
        thread_local LossUnderWay* underWay = nullptr;
        return underWay;
    }

    AnyFuture::Loss _loss;
    bool _isReported;
    bool _isFirst;
};

}

struct AnyFuture::State {
    using Callbacks = std::vector<std::pair<On, std::unique_ptr<Callback>>>;

    // The states on this thread that have callbacks waiting. The pointers do not own, so a state
    // must leave the set whenever its callbacks are taken, and on the thread that added them.
    static std::unordered_set<State*>& withCallbacks()
    {
        thread_local std::unordered_set<State*> states;
        return states;
    }

    // Takes the state out of the set, which would otherwise keep a dangling pointer. Nothing is
    // reported here.
    ~State() { takeCallbacks(); }

    /// Drops callbacks that can never run, and reports the loss if any of them is missed.
    void lose(Callbacks dropped) const
    {
        if (!FINDS_LOSSES || dropped.empty())
            return;
        LossUnderWay loss({ made, abandonedBecause });
        if (std::ranges::any_of(dropped, [](const auto& entry) { return entry.second->isMissed(); }))
            loss.report();
        // Cleared by hand while `loss` still exists: a parameter outlives the locals, and the
        // losses that this sets off would otherwise each count as a first one.
        dropped.clear();
    }

    Callbacks takeCallbacks()
    {
        if (!callbacks.empty())
            withCallbacks().erase(this);
        return std::exchange(callbacks, {});
    }

    // Needs an outcome to be there.
    On completedWith() const { return outcome->isRight() ? On::Success : On::Error; }

    void run(Callback& callback) const
    {
        if (callback.canRun())
            callback.run(*outcome);
    }

    std::optional<Outcome> outcome;
    Callbacks callbacks;
    // Expired when no completer is left, and also when there never was one.
    WeakRef<void> completerToken;
    std::source_location made;
    // A view, so the text has to outlive the state; a literal does.
    std::string_view abandonedBecause;
};

struct AnyFuture::Callback::Hold {
    OwnerLink link;
    Ref<const Owner> keepAlive;
};

AnyFuture::Callback::Callback(const Owner* owner)
    : _hold(owner ? std::make_shared<Hold>(OwnerLink(owner), retain(owner)) : nullptr)
{
}

AnyFuture::Callback::~Callback() = default;

bool AnyFuture::Callback::canRun() const
{
    // Without an owner it can always run; with one, only while the owner's link still locks.
    return !_hold || _hold->link.lock();
}

AnyFuture::AnyFuture(std::source_location made)
    : _state(std::make_shared<State>())
{
    _state->made = made;
}

AnyFuture::AnyFuture(const Outcome& outcome)
    : AnyFuture()
{
    _state->outcome = outcome;
}

AnyFuture::AnyFuture(const AnyFuture&) = default;
AnyFuture& AnyFuture::operator=(const AnyFuture&) = default;
AnyFuture::~AnyFuture() = default;

bool AnyFuture::isComplete() const
{
    return _state->outcome.has_value();
}

bool AnyFuture::hasSucceeded() const
{
    return isComplete() && outcome().isRight();
}

bool AnyFuture::hasFailed() const
{
    return isComplete() && outcome().isLeft();
}

bool AnyFuture::dropAllCallbacks()
{
    // Marked as reported from the start, as these losses are intended.
    const LossUnderWay meant({ .reason = "every pending callback is dropped" }, true);
    auto& states = State::withCallbacks();
    const bool hadAny = !states.empty();
    // Begins anew each time, because taking callbacks removes the state from the set and freeing
    // them can remove others, which would invalidate an iterator.
    while (!states.empty())
        (*states.begin())->takeCallbacks();
    return hadAny;
}

std::string AnyFuture::Loss::describe() const
{
    return fmt::format("a future made at {}:{} in {} lost its callbacks: nothing can complete it any more",
        projectPath(made.file_name()), made.line(), made.function_name());
}

AnyFuture::LossReport AnyFuture::reportLossesTo(LossReport report)
{
    // Returns the former reporter, so that a caller can put it back.
    return std::exchange(lossReport(), std::move(report));
}

bool AnyFuture::findsLosses()
{
    return FINDS_LOSSES;
}

const Outcome& AnyFuture::outcome() const
{
    // Throws std::bad_optional_access while the future is not complete.
    return _state->outcome.value();
}

// Takes ownership of the callback. A completed future runs it before returning, or frees it if it
// waits for the other outcome; a pending one stores it; one without completers treats it as lost.
AnyFuture AnyFuture::on(On when, Callback* callback) const
{
    // A callback may destroy this future, so the state is held by a copy, which is also the return
    // value.
    AnyFuture self = *this;
    auto& state = *self._state;
    std::unique_ptr<Callback> owned(callback);
    if (state.outcome) {
        if (when == On::Result || when == state.completedWith())
            state.run(*owned);
    } else if (!state.completerToken.expired()) {
        state.callbacks.emplace_back(when, std::move(owned));
        State::withCallbacks().insert(&state);
    } else {
        State::Callbacks late;
        late.emplace_back(when, std::move(owned));
        state.lose(std::move(late));
    }
    return self;
}

AnyFuture AnyFuture::joinWith(const AnyFuture& other) const
{
    const Completer both;
    const auto check = [both, first = *this, second = other](const Outcome&) {
        if (first.isComplete() && second.isComplete())
            both.complete(Either<Unit>::Right());
    };
    const auto fail = [both](const Outcome& failure) { both.complete(failure); };
    for (const auto& operand : { *this, other })
        operand.on(On::Success, new InternalCallback(check)).on(On::Error, new InternalCallback(fail));
    return both.future();
}

AnyFuture AnyFuture::firstSuccessWith(const AnyFuture& other) const
{
    const Completer either;
    const auto succeed = [either](const Outcome& success) { either.complete(success); };
    // The callback holds the futures that hold it. The circle is broken when the callbacks are
    // taken, on completion or when the last completer goes.
    const auto check = [either, first = *this, second = other](const Outcome&) {
        // The errors are listed in the order of the operands, not in that of their failing. One
        // success is enough, and a later one is ignored.
        if (first.hasFailed() && second.hasFailed())
            either.complete(Outcome(Error::listOf({ first.outcome().getLeft(), second.outcome().getLeft() })));
    };
    for (const auto& operand : { *this, other })
        operand.on(On::Success, new InternalCallback(succeed)).on(On::Error, new InternalCallback(check));
    return either.future();
}

void AnyFuture::then(On when, Callback* step, const Completer& next) const
{
    // Waits for either outcome, so that a failure which the step does not want can still be passed
    // on.
    on(On::Result, new Then(when, step, next));
}

AnyFuture::Completer::Completer(std::source_location made)
    : Completer(AnyFuture(made))
{
}

AnyFuture::Completer::Completer(const AnyFuture& future)
    : _future(future)
    , _token(future._state->completerToken.lock())
{
    // Another completer exists already, and sharing its token makes them count as one.
    if (_token)
        return;
    // The token owns nothing: its deleter frees no memory but marks the moment when the last
    // completer goes. After a completion there are no callbacks left, and it does nothing.
    _token = Ref<void>(future._state.get(), [weak = WeakRef<State>(future._state)](void*) {
        if (const auto abandoned = weak.lock())
            abandoned->lose(abandoned->takeCallbacks());
    });
    future._state->completerToken = _token;
}

AnyFuture::Completer::Completer(const Completer&) = default;
AnyFuture::Completer& AnyFuture::Completer::operator=(const Completer&) = default;
AnyFuture::Completer::~Completer() = default;

void AnyFuture::Completer::complete(const Outcome& outcome) const
{
    // A callback may destroy this completer.
    const auto state = _future._state;
    // The first outcome stands, and later ones are ignored.
    if (state->outcome)
        return;
    // Set before any callback runs, so that one which adds another to this future sees it run at
    // once.
    state->outcome = outcome;

    const auto callbacks = state->takeCallbacks();
    // After a success, the success callbacks run first and then the result callbacks, each group
    // in the order of adding. The error callbacks are freed without running.
    for (const auto round : { state->completedWith(), On::Result }) {
        for (const auto& [when, callback] : callbacks) {
            if (when == round)
                state->run(*callback);
        }
    }
}

void AnyFuture::Completer::follow(const AnyFuture& other) const
{
    // The copy keeps this future completable for as long as the other one is pending.
    other.on(On::Result, new InternalCallback([self = *this](const Outcome& outcome) { self.complete(outcome); }));
}

void AnyFuture::Completer::abandon(std::string_view reason) const
{
    // Only notes the reason. The callbacks are dropped when the last completer goes, and a
    // completion before that still counts.
    _future._state->abandonedBecause = reason;
}

}
