/*
 * Passes work to a thread through one pointer: `run` sets it and sleeps until `loop` clears it,
 * which also keeps the caller's function alive.
 */
#include "base/HandOff.h"

namespace ombrix {

HandOff::HandOff()
    : _thread([this] { loop(); })
{
}

HandOff::~HandOff()
{
    {
        const std::scoped_lock lock(_mutex);
        _isEnding = true;
    }
    _changed.notify_all();
    _thread.join();
}

void HandOff::run(const std::function<void()>& work)
{
    std::unique_lock lock(_mutex);
    _work = &work;
    _changed.notify_all();
    _changed.wait(lock, [this] { return _work == nullptr; });
    if (_error)
        std::rethrow_exception(std::exchange(_error, nullptr));
}

void HandOff::runOn(HandOff* handOff, const std::function<void()>& work)
{
    if (handOff)
        handOff->run(work);
    else
        work();
}

void HandOff::loop()
{
    std::unique_lock lock(_mutex);
    for (;;) {
        _changed.wait(lock, [this] { return _work || _isEnding; });
        // Work is checked before the ending flag, so a pending piece still runs.
        if (!_work)
            return;
        // The mutex stays held meanwhile, so the work must not call `run` on this same object.
        try {
            (*_work)();
        } catch (...) {
            _error = std::current_exception();
        }
        _work = nullptr;
        _changed.notify_all();
    }
}

}
