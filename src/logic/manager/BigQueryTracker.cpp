/*
 * Gathers events into one JSON array and hands it over when it is full or when a flush is asked
 * for.
 */
#include "logic/manager/BigQueryTracker.h"

#include "base/Text.h"
#include "logic/manager/ServerCallManager.h"

#include <cmath>

namespace ombrix {

namespace {

// Names become those of tables and columns on the server.

std::string toFieldName(const std::string& name)
{
    // A name that reads as a number gets a prefix: "42" becomes "id_42".
    return std::isnan(textToNumber(name)) ? name : "id_" + name;
}

std::string toEventName(std::string_view name)
{
    std::string eventName(name);
    std::ranges::replace_if(
        eventName, [](char c) { return c == ' ' || c == '(' || c == ')'; }, '_');
    return eventName;
}

}

void BigQueryTracker::queueEvent(std::string_view name, const Json& fields, double time)
{
    if (fields.is_null())
        return;

    Json event = Json::object();
    for (const auto& [field, value] : entries(fields))
        event[toFieldName(field)] = value;
    // Set after the fields, so that a field of the same name cannot replace them.
    event["eventName"] = toEventName(name);
    event["eventTime"] = time;

    _batch.push_back(std::move(event));
    // Equality is enough, since each append is checked and a flush leaves an empty array.
    if (_batch.size() == MAX_BATCH_ITEMS)
        flushEventQueue();
}

void BigQueryTracker::flushEventQueue()
{
    ServerCallManager::instance().batchTrackOnServer(std::exchange(_batch, Json::array()));
}

}
