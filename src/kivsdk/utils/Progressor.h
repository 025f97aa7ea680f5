#pragma once

#include "base/Future.h"

namespace ombrix {

/// How far some work has come, whatever it yields.
class Progress : public Owner {
public:
    double value() const { return _value; }

    /// Never goes back, and never beyond 1.
    void update(double value);

    /// Moves from `start` to `start` + 0.5 as the other moves from 0 to 1.
    void followAsHalf(Progress& other, double start);

    void removeListeners();

    Signal<> onPause;
    Signal<> onResume;
    Signal<double> onProgress;

private:
    double _value = 0;
};

template<class T = Unit>
class TriggerProgressor;

/// A future that tells how far it has come. Its signals lose their listeners when it completes.
template<class T = Unit>
class Progressor : public Future<T> {
public:
    /// Announces 1 when the future completes, and nothing before.
    static Progressor fromFuture(const Future<T>& other)
    {
        const TriggerProgressor<T> proxy;
        other.onResult([proxy] { proxy.updateProgress(1); });
        return proxy.bind(other);
    }

    /// From 0 to 1.
    double progress() const { return this->isComplete() ? 1 : _progress->value(); }

    Signal<>& onPause() const { return _progress->onPause; }
    Signal<>& onResume() const { return _progress->onResume; }
    Signal<double>& onProgress() const { return _progress->onProgress; }

    /// Like chain(), for a callback that returns a Progressor: each of the two makes half of the progress.
    template<class Self, class Function>
    auto chainProgress(Self* owner, Function function) const
    {
        return chainHalves(owner, detail::bindTo(owner, std::move(function)));
    }

    auto chainProgress(auto function) const { return chainProgress<Owner>(nullptr, std::move(function)); }

protected:
    Progressor(const Future<T>& future, Ref<Progress> progress)
        : Future<T>(future)
        , _progress(std::move(progress))
    {
    }

    Ref<Progress> _progress;

private:
    template<class>
    friend class Progressor;

    template<class Callback>
    auto chainHalves(const Owner* owner, Callback callback) const
    {
        using Next = std::invoke_result_t<Callback&, const T&>::Value;

        const TriggerProgressor<Next> proxy;
        proxy._progress->followAsHalf(*_progress, 0);
        return proxy.bind(this->chain(owner, [proxy, callback](const T& value) mutable -> Future<Next> {
            proxy.updateProgress(0.5);
            const Progressor<Next> second = callback(value);
            if (second.isComplete())
                proxy.updateProgress(1);
            else
                proxy._progress->followAsHalf(*second._progress, 0.5);
            return second;
        }));
    }
};

/// The working side of a Progressor; hand it out as a plain one.
template<class T>
class TriggerProgressor : public Progressor<T> {
public:
    /// With `autoComplete`, it completes with an empty value when its progress reaches 1.
    explicit TriggerProgressor(bool autoComplete = false, std::source_location made = std::source_location::current())
        : TriggerProgressor(TriggerFuture<T>(made), autoComplete)
    {
    }

    void updateProgress(double value) const
    {
        // A listener may destroy this handle.
        const auto self = *this;
        self._progress->update(value);
        if (self._autoComplete && value >= 1)
            self._trigger.complete();
    }

    void pause() const { this->onPause().dispatch(); }
    void resume() const { this->onResume().dispatch(); }
    void completeEither(Either<T> result) const { _trigger.completeEither(std::move(result)); }

    /// Takes the other's result when that arrives.
    Progressor<T> bind(const Future<T>& other) const
    {
        _trigger.bind(other);
        return *this;
    }

private:
    TriggerProgressor(TriggerFuture<T> trigger, bool autoComplete)
        : Progressor<T>(trigger, make<Progress>())
        , _trigger(std::move(trigger))
        , _autoComplete(autoComplete)
    {
        this->onResultTidying(this->_progress.get(), &Progress::removeListeners);
    }

    TriggerFuture<T> _trigger;
    bool _autoComplete;
};

}
