#pragma once

#include "base/Owner.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace ombrix {

class KivModel;

/// The records of one kind by id, in one array hashed open. A start-up enters and finds tens of thousands of records
/// that the processor's caches no longer hold, and a map's nodes would cost a read more for each look-up, and an
/// allocation more for each record.
class ModelsById {
public:
    std::size_t size() const { return _count; }

    /// Null when no record has that id. Valid until the next change.
    const Ref<KivModel>* find(std::string_view id) const;

    /// Enters the record under that id, or puts it in the place of the one there. True when there was none.
    bool insertOrAssign(std::string_view id, Ref<KivModel> model);

    /// The record that was entered under that id, taken out; null when there was none.
    Ref<KivModel> extract(std::string_view id);

    /// Makes room for so many more.
    void reserve(std::size_t more);

    /// Calls `visit(id, record)`, with the id as a std::string_view, for each, in no order, until it returns true.
    /// Returns whether it did.
    template<class Visit>
    bool anyOf(Visit visit) const
    {
        for (const auto& slot : _slots) {
            if (slot.model && visit(slot.id(), slot.model))
                return true;
        }
        return false;
    }

private:
    /// Ids up to this long are held in the slot itself, so that a look-up that finds one reads no other place.
    static constexpr std::size_t SHORT_ID = 28;

    struct Slot {
        std::size_t hash = 0;
        /// Null in a free slot.
        Ref<KivModel> model;
        std::unique_ptr<char[]> longId;
        std::uint32_t size = 0;
        std::array<char, SHORT_ID> shortId;

        std::string_view id() const { return { size <= SHORT_ID ? shortId.data() : longId.get(), size }; }
        void setId(std::string_view id);
    };

    /// The slot that holds the id, or the free one where it would go.
    std::size_t indexOf(std::string_view id, std::size_t hash) const;
    void rehash(std::size_t capacity);

    std::vector<Slot> _slots;
    std::size_t _count = 0;
};

}
