#pragma once

#include <concepts>
#include <memory>

namespace ombrix {

template<class T>
using Ref = std::shared_ptr<T>;

template<class T>
using WeakRef = std::weak_ptr<T>;

/// Anything that callbacks belong to: a record, a service, a presenter, a display object.
///
/// A listener ends with its owner, and a future's callback keeps its owner alive until it has run. Owners come from
/// make(). One that lives on the stack, inside another object, or is still in its constructor cannot be kept alive;
/// its callbacks are skipped once it is gone.
class Owner : public std::enable_shared_from_this<Owner> {
public:
    Owner();
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;
    virtual ~Owner();

protected:
    /// The second step of construction: here the object is shared and virtual calls reach the derived class.
    virtual void init() { }

private:
    friend class OwnerLink;
    friend class Scope;
    template<std::derived_from<Owner> T, class... Args>
    friend Ref<T> make(Args&&...);

    /// Takes over a new object. Sharing it as an Owner spares every class the code of a control block of its own.
    static Ref<Owner> share(Owner* object);

    mutable Ref<char> _life;
};

/// Constructs an owner, then runs its init().
template<std::derived_from<Owner> T, class... Args>
Ref<T> make(Args&&... args)
{
    auto* object = new T(std::forward<Args>(args)...);
    const auto shared = Owner::share(object);
    shared->init();
    return Ref<T>(shared, object);
}

/// A further reference to an object that came from make(); null during its constructor and destructor.
template<std::derived_from<Owner> T>
Ref<T> retain(T* object)
{
    auto shared = object->weak_from_this().lock();
    return shared ? Ref<T>(std::move(shared), object) : nullptr;
}

/// The object as a T, or null when it is something else.
template<class T, class From>
Ref<T> as(const Ref<From>& object)
{
    return std::dynamic_pointer_cast<T>(object);
}

/// A weak link to any owner, however that is held.
class OwnerLink {
public:
    explicit OwnerLink(const Owner* owner);

    /// Null once the owner is gone or going; otherwise it keeps a shared owner alive.
    Ref<const Owner> lock() const;

    bool isExpired() const { return _life.expired(); }
    bool refersTo(const Owner* owner) const { return _owner == owner && !isExpired(); }

private:
    const Owner* _owner;
    WeakRef<char> _life;
};

}
