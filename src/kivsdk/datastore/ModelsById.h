#pragma once

#include "base/Owner.h"

#include <string>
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

    /// Calls `visit(id, record)` for each, in no order, until it returns true. Returns whether it did.
    template<class Visit>
    bool anyOf(Visit visit) const
    {
        for (const auto& slot : _slots) {
            if (slot.model && visit(slot.id, slot.model))
                return true;
        }
        return false;
    }

private:
    struct Slot {
        std::size_t hash = 0;
        std::string id;
        /// Null in a free slot.
        Ref<KivModel> model;
    };

    /// The slot that holds the id, or the free one where it would go.
    std::size_t indexOf(std::string_view id, std::size_t hash) const;
    void rehash(std::size_t capacity);

    std::vector<Slot> _slots;
    std::size_t _count = 0;
};

}
