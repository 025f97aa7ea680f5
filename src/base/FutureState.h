#pragma once

#include "base/Either.h"

#include <functional>
#include <optional>
#include <vector>

namespace ombrix::detail {

/// The callbacks of a future and the order in which they run, whatever it carries.
class FutureCore {
public:
    enum class On { Success, Error, Result };
    using Callback = std::function<void()>;

    /// Held by whoever can still complete the future. When the last one lets go, the callbacks are dropped.
    static Ref<void> makeCompleterToken(const Ref<FutureCore>& core);

    /// Drops the callbacks of every pending future, and with them the cycles through their owners.
    /// Returns whether there were any.
    static bool dropAllCallbacks();

    FutureCore() = default;
    FutureCore(const FutureCore&) = delete;
    FutureCore& operator=(const FutureCore&) = delete;
    ~FutureCore() { takeCallbacks(); }

    bool isComplete() const { return _outcome.has_value(); }
    void addCallback(On when, Callback callback);

    WeakRef<void> completerToken;

protected:
    void runCallbacks(On outcome);

private:
    using Callbacks = std::vector<std::pair<On, Callback>>;

    Callbacks takeCallbacks();

    std::optional<On> _outcome;
    Callbacks _callbacks;
};

template<class T>
class FutureState : public FutureCore {
public:
    const Either<T>& result() const { return *_result; }

    void complete(Either<T> result)
    {
        if (isComplete())
            return;
        _result = std::move(result);
        runCallbacks(_result->isRight() ? On::Success : On::Error);
    }

private:
    std::optional<Either<T>> _result;
};

}
