#pragma once

#include "base/Owner.h"

#include <functional>
#include <stdexcept>
#include <vector>

namespace ombrix {

/// Lends objects, so that they are used again instead of made again.
template<class T>
class IPool : public Owner {
public:
    virtual Ref<T> pop() = 0;
    virtual void push(Ref<T> object) = 0;

    /// Makes that many objects ahead of need.
    virtual void alloc(int count) = 0;
    /// Disposes of the objects that are not lent.
    virtual void dealloc() = 0;
    /// Like dealloc(), but throws while any object is still lent.
    virtual void close() = 0;
};

/// A pool that grows on demand: `make<DynamicPool<FriendRow>>()`.
template<class T>
class DynamicPool final : public IPool<T> {
public:
    using Create = std::function<Ref<T>()>;
    using Handle = std::function<void(T&)>;

    DynamicPool()
        : DynamicPool([] { return make<T>(); })
    {
    }

    /// `reset` runs on each object that comes back.
    explicit DynamicPool(Create create, Handle reset = {}, Handle dispose = {})
        : _create(std::move(create))
        , _reset(std::move(reset))
        , _dispose(std::move(dispose))
    {
    }

    Ref<T> pop() override
    {
        if (_stored.empty())
            alloc(1);
        auto object = std::move(_stored.back());
        _stored.pop_back();
        return object;
    }

    void push(Ref<T> object) override
    {
        if (_reset)
            _reset(*object);
        _stored.push_back(std::move(object));
    }

    void alloc(int count) override
    {
        for (int i = 0; i < count; ++i, ++_allocated)
            _stored.push_back(_create());
    }

    void dealloc() override
    {
        for (; !_stored.empty(); _stored.pop_back(), --_allocated) {
            if (_dispose)
                _dispose(*_stored.back());
        }
    }

    void close() override
    {
        dealloc();
        if (_allocated > 0)
            throw std::logic_error("Close pool exception, some allocated elements are still swiming somewhere");
    }

private:
    Create _create;
    Handle _reset;
    Handle _dispose;
    std::vector<Ref<T>> _stored;
    int _allocated = 0;
};

}
