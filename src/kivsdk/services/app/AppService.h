#pragma once

#include "base/Future.h"
#include "base/Scope.h"

namespace ombrix {

class KivApp;

/// Keeps a record for every app of the family that has been named anywhere.
class AppService : public Singleton<AppService> {
public:
    using Apps = std::vector<Ref<KivApp>>;

    AppService();

    Signal<Ref<KivApp>>& addedApp();
    Signal<Ref<KivApp>>& updatedApp();
    Signal<Ref<KivApp>>& changedApp();

    Apps getCachedApps() const;
    Apps getCachedAppsAvailableToUser() const;
    Apps getCachedAppsAvailableToDevice() const;
    Apps getCachedAppsAvailableToUserAndDevice() const;
    Ref<KivApp> getCachedApp(const std::string& appId) const;

    /// Null when the back-end knows no such app.
    Future<Ref<KivApp>> getApp(const std::string& appId);

    // Library-internal.

    /// Null for a record without an id.
    Ref<KivApp> processAppData(const Json& record);

    /// The apps that a list of bare ids names.
    Apps processAppIds(const Json& appIds);

private:
    /// Upserts the app of that id with what the record holds, which may be nothing.
    static Ref<KivApp> applyRecord(const std::string& id, const Json& record);
};

}
