/*
 * Answers catalogue checks from memory while the data is present and recent, and otherwise fetches
 * the file and parses it. The checks share load(), which notes the time of the request, passes the
 * file to an ingest method and then completes the future. That time is common to destinations,
 * categories and photos, so a request for one postpones the reload of the others. The getters read
 * what has been ingested and start no load themselves, so callers wait for the matching check
 * first.
 */
#include "logic/proxy/SelectionDBProxy.h"

#include "base/Lists.h"
#include "kivsdk/constants/KivSdkErrors.h"
#include "logic/Game.h"
#include "logic/Logger.h"
#include "logic/controller/ErrorHandlerController.h"
#include "logic/controller/SettingsController.h"
#include "logic/manager/ServerCallManager.h"
#include "platform/Clock.h"

namespace ombrix {

namespace {

// In milliseconds: 300000. An age of exactly that is not yet due, since the comparison is strict.
constexpr double RELOAD_INTERVAL = 5 * 60 * 1000;

template<class Entry>
std::vector<Ref<Entry>> readEntries(const Json& file)
{
    return mapped(elements(file), [](const Json& entry) { return make<Entry>(entry); });
}

// A list that has not been loaded and an id that is not in it both give null, so the caller cannot
// tell them apart.
template<class Entry>
Ref<Entry> findById(const std::optional<std::vector<Ref<Entry>>>& list, const std::string& id)
{
    return list ? firstWhere(*list, [&](const Ref<Entry>& entry) { return entry->id() == id; }) : nullptr;
}

}

void SelectionDBProxy::init()
{
    SettingsController::LANGUAGE_CHANGED().add(this, &SelectionDBProxy::onLanguageChanged);
}

void SelectionDBProxy::onLanguageChanged()
{
    // Without a value the next check must load, however recent the last request was. The photos
    // stay readable, and forgetting which destinations have them makes their files load again and
    // overwrite the old definitions.
    _destinations.reset();
    _categories.reset();
    _destinationsWithImages.clear();
    clean();
}

Future<Unit> SelectionDBProxy::checkDestinationLoaded()
{
    // A loaded list that turned out empty still has a value and counts as loaded.
    if (_destinations && !isReloadDue())
        return Future<Unit>::completed();
    return load(ServerCallManager::instance().loadDestinations(), [this](const Json& file) {
        Logger::info("on destination loaded");
        ingestDestinations(file);
    });
}

Future<Unit> SelectionDBProxy::checkCategoriesLoaded()
{
    if (_categories && !isReloadDue())
        return Future<Unit>::completed();
    return load(ServerCallManager::instance().loadCategories(), [this](const Json& file) {
        Logger::info("on categories loaded");
        ingestCategories(file);
    });
}

Future<Unit> SelectionDBProxy::checkImagesDefinitionsLoadedForDestination(const std::string& destinationId)
{
    if (_destinationsWithImages.contains(destinationId) && !isReloadDue())
        return Future<Unit>::completed();
    if (const auto last = _imageLoads.find(destinationId); last != _imageLoads.end() && !last->second.isComplete()) {
        Logger::info("reusing currently loading destination object");
        return last->second;
    }

    const auto request = ServerCallManager::instance().loadImagesDefinitionsForDestination(destinationId);
    const auto loaded = load(request, [this, destinationId](const Json& file) {
        Logger::info("on images db loaded");
        // Noted once the file has arrived, so a failed first load is asked for again by the next
        // check.
        _destinationsWithImages.insert(destinationId);
        ingestImageDB(file);
    });
    // Replaces the finished load of an earlier round, which a plain insert would keep.
    _imageLoads.insert_or_assign(destinationId, loaded);
    return loaded;
}

bool SelectionDBProxy::isReloadDue() const
{
    return !_lastRequestTime || Clock::instance().elapsed() - *_lastRequestTime > RELOAD_INTERVAL;
}

Future<Unit> SelectionDBProxy::load(const Future<Json>& file, std::function<void(const Json&)> ingest)
{
    // Counted from the request, not the answer, so a failed reload also waits out the interval
    // when an older list is held.
    _lastRequestTime = Clock::instance().elapsed();
    const TriggerFuture<Unit> loaded;
    file.onSuccess(this, [loaded, ingest = std::move(ingest)](const Json& content) {
        // Ingest comes before completion, so that whoever waits on the future finds the data in
        // place.
        ingest(content);
        loaded.complete();
    });
    file.onError([loaded](const Error& error) {
        const bool isConnected = Game::instance().natives().networkInfo->isConnected();
        loaded.fail();
        ErrorHandlerController::instance().handleErrorThenShowPvpList(
            isConnected ? error : KivSdkErrors::NOT_CONNECTED);
    });
    return loaded;
}

Ref<Destination> SelectionDBProxy::getDestination(const std::string& id) const
{
    return findById(_destinations, id);
}

Ref<Category> SelectionDBProxy::getCategory(const std::string& id) const
{
    return findById(_categories, id);
}

std::optional<PhotoDefinition> SelectionDBProxy::getImageById(const std::string& id) const
{
    if (const auto found = _images.find(id); found != _images.end())
        return found->second;
    Logger::error("get image by id", "couldn't find the image");
    return std::nullopt;
}

void SelectionDBProxy::ingestDestinations(const Json& file)
{
    _destinations = filtered(readEntries<Destination>(file),
        [](const Ref<Destination>& destination) { return !destination->categories().empty(); });
}

void SelectionDBProxy::ingestCategories(const Json& file)
{
    _categories = filtered(readEntries<Category>(file), &Category::isValid);
}

void SelectionDBProxy::ingestImageDB(const Json& file)
{
    // An id met again takes the newer definition, and the photos of other destinations stay.
    for (const auto& [id, entry] : entries(file))
        _images[id] = PhotoDefinition::fromData(entry);
}

}
