#pragma once

// The change operations of KivModel that take a field by its member pointer, for the units that apply data to
// records.

#include "base/Lists.h"
#include "kivsdk/core/KivModelBase.h"

namespace ombrix {

template<class Model, PlainField T>
bool KivModel::changeProperty(T Model::*field, const Json& value)
{
    T& current = static_cast<Model&>(*this).*field;
    if constexpr (std::same_as<T, std::string>) {
        // A text given as a text is compared where it lies, and copied only when it differs: most answers repeat what
        // the record holds.
        if (value.is_string()) {
            const auto& text = value.get_ref<const std::string&>();
            const bool differs = current != text;
            if (differs)
                current = text;
            return noteChange(differs, false);
        }
    }
    T next = FieldTraits<T>::convert(value);
    // Two texts or two numbers are loosely equal when they are equal; a JSON copy of each would only say so slower.
    bool differs = false;
    if constexpr (std::is_arithmetic_v<T> || std::same_as<T, std::string>)
        differs = current != next;
    else
        differs = !looselyEqual(current, next);
    if (differs)
        current = std::move(next);
    return noteChange(differs, false);
}

template<class Model, class Child, template<class> class Link>
requires RecordLink<Link<Child>>
bool KivModel::changeProperty(Link<Child> Model::*field, const std::type_identity_t<Ref<Child>>& child)
{
    auto& current = static_cast<Model&>(*this).*field;
    const bool differs = WeakRef<Child>(current).lock() != child;
    current = child;
    return noteChange(differs, hasNews(child));
}

template<class Model, class T>
bool KivModel::applyMember(const Json& record, std::string_view name, T Model::*field)
{
    const Json* value = findMember(record, name);
    return value && changeProperty(field, *value);
}

template<class Model, class Item>
bool KivModel::changeIterableProperty(
    std::vector<Item> Model::*field, std::type_identity_t<std::vector<Item>> items, bool allowDelete)
{
    auto& list = static_cast<Model&>(*this).*field;
    bool differs = allowDelete && std::erase_if(list, [&](const Item& item) { return !includes(items, item); }) > 0;
    bool childHasNews = false;
    for (const Item& item : items) {
        if (appendUnique(list, item))
            differs = true;
        else if constexpr (FieldTraits<Item>::TYPE == FieldType::Record)
            childHasNews = childHasNews || hasNews(item);
    }
    noteChange(differs, childHasNews);
    return differs;
}

template<class Model>
bool KivModel::changeDynamicProperty(Json Model::*field, const Json& value)
{
    return mergeInto(static_cast<Model&>(*this).*field, value);
}

}
