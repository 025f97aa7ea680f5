#include "base/Owner.h"

namespace ombrix {

Owner::Owner() = default;
Owner::~Owner() = default;

Ref<Owner> Owner::share(Owner* object)
{
    return Ref<Owner>(object);
}

OwnerLink::OwnerLink(const Owner* owner)
    : _owner(owner)
{
    if (!owner->_life)
        owner->_life = std::make_shared<char>();
    _life = owner->_life;
}

Ref<const Owner> OwnerLink::lock() const
{
    const auto life = _life.lock();
    if (!life)
        return nullptr;

    // An expired pointer still remembers its control block, which tells a dying owner from one that was never shared.
    const auto self = _owner->weak_from_this();
    const WeakRef<const Owner> never;
    const bool wasEverShared = self.owner_before(never) || never.owner_before(self);
    return wasEverShared ? self.lock() : Ref<const Owner>(life, _owner);
}

}
