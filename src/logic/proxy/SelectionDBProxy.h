#pragma once

#include "base/Future.h"
#include "base/Scope.h"
#include "logic/model/Category.h"
#include "logic/model/Destination.h"
#include "logic/model/PhotoDefinition.h"

#include <set>

namespace ombrix {

/// The catalogue: the destinations, their categories and their photos.
///
/// A check loads its file when that is missing, or when no file at all has been asked for in five minutes. A failed
/// load shows its error and then the home list, so its future fails with nothing.
class SelectionDBProxy : public Singleton<SelectionDBProxy> {
public:
    using Destinations = std::vector<Ref<Destination>>;
    using Categories = std::vector<Ref<Category>>;

    Future<Unit> checkDestinationLoaded();
    Future<Unit> checkCategoriesLoaded();
    /// Joins a load of the same destination that is under way.
    Future<Unit> checkImagesDefinitionsLoadedForDestination(const std::string& destinationId);

    /// Makes the next check load its file again.
    void clean() { _lastRequestTime.reset(); }

    /// In file order; empty before the first load.
    Destinations getDestinations() const { return _destinations.value_or(Destinations()); }
    Categories getCategories() const { return _categories.value_or(Categories()); }
    /// The photos of every destination loaded so far.
    const ImageDB& getImageDB() const { return _images; }

    /// Each gives nothing for an id that the catalogue lacks.
    Ref<Destination> getDestination(const std::string& id) const;
    Ref<Category> getCategory(const std::string& id) const;
    std::optional<PhotoDefinition> getImageById(const std::string& id) const;

    /// These replace their list, and drop the entries that cannot be played.
    void ingestDestinations(const Json& file);
    void ingestCategories(const Json& file);
    /// Adds to the photos.
    void ingestImageDB(const Json& file);

private:
    void init() override;
    void onLanguageChanged();

    bool isReloadDue() const;
    Future<Unit> load(const Future<Json>& file, std::function<void(const Json&)> ingest);

    std::optional<Destinations> _destinations;
    std::optional<Categories> _categories;
    ImageDB _images;
    std::set<std::string> _destinationsWithImages;
    std::map<std::string, Future<Unit>> _imageLoads;
    std::optional<double> _lastRequestTime;
};

}
