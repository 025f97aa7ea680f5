#pragma once

#include "base/Future.h"
#include "base/Json.h"

namespace ombrix {

class KivModel;

/// Turns the rows of the local database back into records of the Store.
class ModelDatabaseService {
public:
    /// Loads every table but the excluded ones. It always succeeds: when anything is amiss, or there is nothing to
    /// load, it purges the store and the database first.
    static Future<Unit> loadModelsFromDatabase(const std::vector<std::string>& exclusions = {});

    /// Rebuilds a record and those that it refers to, whose rows come from the database. A record that cannot be
    /// rebuilt is removed.
    static Future<Ref<KivModel>> modelFromSqlResponse(const Json& data);
};

}
