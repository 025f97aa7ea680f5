/*
 * Moves souvenir progress between the model's Json data and its fields. refresh() and toObject()
 * walk the same table of plain counters, so their keys agree in both directions. The lists, the
 * tally and the update time are handled separately in each method, and a change to one needs the
 * matching change in the other.
 */
#include "logic/model/SouvenirProgress.h"

namespace ombrix {

namespace {

// A new plain counter needs a row here to be both loaded and saved.
constexpr std::pair<const char*, SouvenirProgress::Counter> COUNTERS[] = {
    { "coinsSpent", &SouvenirProgress::coinsSpent },
    { "win", &SouvenirProgress::win },
    { "loss", &SouvenirProgress::loss },
    { "nbRight5", &SouvenirProgress::nbRight5 },
    { "nbRight10", &SouvenirProgress::nbRight10 },
    { "nbRight0", &SouvenirProgress::nbRight0 },
};

}

const ModelKind& SouvenirProgress::modelKind()
{
    static const auto kind = ModelKind::describe<SouvenirProgress, KivModel>({});
    return kind;
}

SouvenirProgress::Counter SouvenirProgress::guessCounter(int nbRight)
{
    switch (nbRight) {
    case 0:
        return &SouvenirProgress::nbRight0;
    case 5:
        return &SouvenirProgress::nbRight5;
    case 10:
        return &SouvenirProgress::nbRight10;
    default:
        // A result such as 7 has no counter, so callers must check for null before using the
        // pointer.
        return nullptr;
    }
}

void SouvenirProgress::refresh()
{
    _lastUpdated = numberAt(_data, "lastUpdated");
    for (const auto& [key, counter] : COUNTERS)
        this->*counter = intAt(_data, key);
    people = toTexts(getData("people"));
    categoryPlay = toTally(getData("categoryPlay"));
    souvenirObtained = toTexts(getData("souvenirObtained"));
}

Json SouvenirProgress::toObject() const
{
    Json data = { { "lastUpdated", _lastUpdated } };
    for (const auto& [key, counter] : COUNTERS)
        data[key] = this->*counter;
    data["people"] = people;
    data["categoryPlay"] = categoryPlay;
    data["souvenirObtained"] = souvenirObtained;
    return data;
}

}
