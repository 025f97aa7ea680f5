#include "base/AnyFuture.h"

#include <unordered_set>

namespace ombrix {

namespace {

template<class Function>
class InternalCallback final : public AnyFuture::Callback {
public:
    explicit InternalCallback(Function function)
        : Callback(nullptr)
        , _function(std::move(function))
    {
    }

    void run(const Outcome& outcome) override { _function(outcome); }

private:
    Function _function;
};

}

struct AnyFuture::State {
    using Callbacks = std::vector<std::pair<On, std::unique_ptr<Callback>>>;

    static std::unordered_set<State*>& withCallbacks()
    {
        thread_local std::unordered_set<State*> states;
        return states;
    }

    ~State() { takeCallbacks(); }

    Callbacks takeCallbacks()
    {
        if (!callbacks.empty())
            withCallbacks().erase(this);
        return std::exchange(callbacks, {});
    }

    On completedWith() const { return outcome->isRight() ? On::Success : On::Error; }

    void run(Callback& callback) const
    {
        if (callback.canRun())
            callback.run(*outcome);
    }

    std::optional<Outcome> outcome;
    Callbacks callbacks;
    WeakRef<void> completerToken;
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
    return !_hold || _hold->link.lock();
}

AnyFuture::AnyFuture()
    : _state(std::make_shared<State>())
{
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
    auto& states = State::withCallbacks();
    const bool hadAny = !states.empty();
    while (!states.empty())
        (*states.begin())->takeCallbacks();
    return hadAny;
}

const Outcome& AnyFuture::outcome() const
{
    return _state->outcome.value();
}

AnyFuture AnyFuture::on(On when, Callback* callback) const
{
    AnyFuture self = *this;
    auto& state = *self._state;
    std::unique_ptr<Callback> owned(callback);
    if (state.outcome) {
        if (when == On::Result || when == state.completedWith())
            state.run(*owned);
    } else if (!state.completerToken.expired()) {
        state.callbacks.emplace_back(when, std::move(owned));
        State::withCallbacks().insert(&state);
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
    const auto check = [either, first = *this, second = other](const Outcome&) {
        if (first.hasFailed() && second.hasFailed())
            either.complete(Outcome(Error::listOf({ first.outcome().getLeft(), second.outcome().getLeft() })));
    };
    for (const auto& operand : { *this, other })
        operand.on(On::Success, new InternalCallback(succeed)).on(On::Error, new InternalCallback(check));
    return either.future();
}

void AnyFuture::then(On when, Callback* step, const Completer& next) const
{
    on(On::Result, new InternalCallback([when, step = std::unique_ptr<Callback>(step), next](const Outcome& outcome) {
        if ((when == On::Success && outcome.isLeft()) || !step->canRun())
            next.complete(Outcome(outcome.getLeft()));
        else
            step->run(outcome);
    }));
}

AnyFuture::Completer::Completer()
    : Completer(AnyFuture())
{
}

AnyFuture::Completer::Completer(const AnyFuture& future)
    : _future(future)
    , _token(future._state->completerToken.lock())
{
    if (_token)
        return;
    _token = Ref<void>(future._state.get(), [weak = WeakRef<State>(future._state)](void*) {
        if (const auto abandoned = weak.lock())
            abandoned->takeCallbacks();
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
    if (state->outcome)
        return;
    state->outcome = outcome;

    const auto callbacks = state->takeCallbacks();
    for (const auto round : { state->completedWith(), On::Result }) {
        for (const auto& [when, callback] : callbacks) {
            if (when == round)
                state->run(*callback);
        }
    }
}

void AnyFuture::Completer::follow(const AnyFuture& other) const
{
    other.on(On::Result, new InternalCallback([self = *this](const Outcome& outcome) { self.complete(outcome); }));
}

}
