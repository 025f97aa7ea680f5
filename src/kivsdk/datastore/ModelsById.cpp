#include "kivsdk/datastore/ModelsById.h"

#include <algorithm>
#include <bit>
#include <functional>

namespace ombrix {

namespace {

constexpr std::size_t LEAST_CAPACITY = 16;

std::size_t hashOf(std::string_view id)
{
    return std::hash<std::string_view>()(id);
}

}

const Ref<KivModel>* ModelsById::find(std::string_view id) const
{
    if (_count == 0)
        return nullptr;
    const auto& slot = _slots[indexOf(id, hashOf(id))];
    return slot.model ? &slot.model : nullptr;
}

bool ModelsById::insertOrAssign(std::string_view id, Ref<KivModel> model)
{
    reserve(1);
    const auto hash = hashOf(id);
    auto& slot = _slots[indexOf(id, hash)];
    const bool isAbsent = !slot.model;
    if (isAbsent) {
        slot.hash = hash;
        slot.setId(id);
        ++_count;
    }
    slot.model = std::move(model);
    return isAbsent;
}

Ref<KivModel> ModelsById::extract(std::string_view id)
{
    if (_count == 0)
        return nullptr;
    auto hole = indexOf(id, hashOf(id));
    auto model = std::exchange(_slots[hole].model, nullptr);
    if (!model)
        return nullptr;
    _slots[hole] = {};
    --_count;

    // Those that follow move back into the hole unless that would put them before the slot where their search starts.
    const auto mask = _slots.size() - 1;
    for (auto next = (hole + 1) & mask; _slots[next].model; next = (next + 1) & mask) {
        const auto home = _slots[next].hash & mask;
        const bool staysPut = hole <= next ? hole < home && home <= next : hole < home || home <= next;
        if (!staysPut) {
            _slots[hole] = std::move(_slots[next]);
            _slots[next] = {};
            hole = next;
        }
    }
    return model;
}

void ModelsById::reserve(std::size_t more)
{
    // At most half full, so that a search ends after a slot or two.
    const auto needed = 2 * (_count + more);
    if (needed > _slots.size())
        rehash(std::max(LEAST_CAPACITY, std::bit_ceil(needed)));
}

std::size_t ModelsById::indexOf(std::string_view id, std::size_t hash) const
{
    const auto mask = _slots.size() - 1;
    auto index = hash & mask;
    while (_slots[index].model && (_slots[index].hash != hash || _slots[index].id() != id))
        index = (index + 1) & mask;
    return index;
}

void ModelsById::Slot::setId(std::string_view id)
{
    size = static_cast<std::uint32_t>(id.size());
    longId.reset();
    char* text = shortId.data();
    if (id.size() > SHORT_ID) {
        longId = std::make_unique_for_overwrite<char[]>(id.size());
        text = longId.get();
    }
    std::ranges::copy(id, text);
}

void ModelsById::rehash(std::size_t capacity)
{
    auto slots = std::exchange(_slots, std::vector<Slot>(capacity));
    for (auto& slot : slots) {
        if (slot.model)
            _slots[indexOf(slot.id(), slot.hash)] = std::move(slot);
    }
}

}
