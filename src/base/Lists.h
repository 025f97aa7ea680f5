#pragma once

#include <algorithm>
#include <functional>
#include <ranges>
#include <utility>
#include <vector>

namespace ombrix {

template<std::ranges::range List, class Value>
bool includes(const List& list, const Value& value)
{
    return std::find(std::begin(list), std::end(list), value) != std::end(list);
}

/// Appends the value unless the list holds it. Returns whether it did.
template<class T>
bool appendUnique(std::vector<T>& list, const std::type_identity_t<T>& value)
{
    if (includes(list, value))
        return false;
    list.push_back(value);
    return true;
}

/// The first element that passes the test, or an empty value: null, for a list of references.
template<std::ranges::range List, class Test>
std::ranges::range_value_t<List> firstWhere(const List& list, Test test)
{
    for (const auto& item : list) {
        if (std::invoke(test, item))
            return item;
    }
    return {};
}

template<std::ranges::range List, class Test>
auto filtered(const List& list, Test test)
{
    std::vector<std::ranges::range_value_t<List>> kept;
    for (const auto& item : list) {
        if (std::invoke(test, item))
            kept.push_back(item);
    }
    return kept;
}

template<std::ranges::range List, class Mapper>
auto mapped(const List& list, Mapper mapper)
{
    std::vector<std::decay_t<std::invoke_result_t<Mapper&, const std::ranges::range_value_t<List>&>>> results;
    for (const auto& item : list)
        results.push_back(std::invoke(mapper, item));
    return results;
}

/// Sorts by ascending key, keeping the order of equals. A tuple makes a key of several parts, held by value.
/// Each element's key is taken once, since a key such as a name in UTF-16 costs far more than a comparison.
template<class T, class Key>
void sortBy(std::vector<T>& list, Key key)
{
    using Value = std::remove_cvref_t<std::invoke_result_t<Key&, const T&>>;
    std::vector<std::pair<Value, std::size_t>> keyed;
    keyed.reserve(list.size());
    for (std::size_t index = 0; index < list.size(); ++index)
        keyed.emplace_back(std::invoke(key, std::as_const(list[index])), index);
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });

    std::vector<T> sorted;
    sorted.reserve(list.size());
    for (const auto& entry : keyed)
        sorted.push_back(std::move(list[entry.second]));
    list = std::move(sorted);
}

}
