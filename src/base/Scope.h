#pragma once

#include "base/Owner.h"

#include <atomic>
#include <cstdint>
#include <stdexcept>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace ombrix {

/// What a Scope owns.
class ScopeMember : public Owner {
protected:
    /// Runs before any member is destroyed: the place to let go of whatever could form a cycle.
    virtual void scopeWillEnd() { }

private:
    friend class Scope;
};

/// One run of the app. It owns every singleton, so ending it and making another is a restart. One exists at a time.
class Scope {
public:
    Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

    /// Drops pending callbacks, then destroys the singletons, the youngest first.
    ~Scope();

    /// Throws when there is none.
    static Scope& current();

    /// Makes an `Implementation` and has it serve as its singleton's instance(): `scope.install<VirtualClock>()`.
    template<class Implementation, class... Args>
    Implementation& install(Args&&... args)
    {
        auto* object = new Implementation(std::forward<Args>(args)...);
        adopt(typeid(typename Implementation::SingletonType), object);
        return *object;
    }

private:
    template<class>
    friend class Singleton;

    /// Null when there is no scope, or no such member yet.
    static ScopeMember* find(std::type_index key);
    /// Counts the scopes and the members that have come and gone, so that what find() gave stays good while it stays.
    static std::uint64_t changes() { return _changes.load(std::memory_order_relaxed); }
    static void noteChange() { _changes.fetch_add(1, std::memory_order_relaxed); }
    [[noreturn]] static void throwNotInstalled(const std::type_info& type);

    /// Takes the new member over, and runs its init().
    void adopt(std::type_index key, ScopeMember* member);

    static inline std::atomic<std::uint64_t> _changes = 1;

    std::vector<std::pair<std::type_index, Ref<ScopeMember>>> _members;
    /// By the address of the type's name: private classes of two files may be spelled alike.
    std::unordered_map<const char*, ScopeMember*> _byName;
};

/// Gives `T` an instance() that the current Scope owns. It is made on first use, unless `T` is abstract or needs
/// arguments: then Scope::install() must come first. instance() already answers during init(), so singletons that need
/// each other meet there and not in their constructors.
template<class T>
class Singleton : public ScopeMember {
public:
    using SingletonType = T;

    static T& instance()
    {
        // Each thread keeps the member that it found last, for as long as no member has come or gone: records ask for
        // the store and its queue at every step, tens of thousands of times in a start-up.
        if (_knownAt == Scope::changes() && _known) [[likely]]
            return static_cast<T&>(*_known);
        return findOrMake();
    }

    static bool hasInstance() { return Scope::find(typeid(T)) != nullptr; }

protected:
    /// Throws `refusal` at a second construction.
    explicit Singleton(const char* refusal)
    {
        if (hasInstance())
            throw std::logic_error(refusal);
    }

    Singleton()
        : Singleton("singleton, use .instance")
    {
    }

private:
    static inline thread_local ScopeMember* _known = nullptr;
    static inline thread_local std::uint64_t _knownAt = 0;

    [[gnu::noinline]] static T& findOrMake()
    {
        const auto now = Scope::changes();
        if (auto* existing = Scope::find(typeid(T))) {
            _known = existing;
            _knownAt = now;
            return static_cast<T&>(*existing);
        }
        if constexpr (std::is_default_constructible_v<T>)
            return Scope::current().install<T>();
        else
            Scope::throwNotInstalled(typeid(T));
    }
};

}
