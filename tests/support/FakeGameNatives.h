/*
 * Lets game code run without a phone's own services. The fakes do no real work: they note a call
 * in public members, answer it from them, or ignore it. A test sets members such as `supported` or
 * `hasData` beforehand and reads the rest afterwards. FakeGameNatives shares its objects with the
 * holder that services() makes, so the test and the game see the same state. The fakes do not
 * reset their counts and lists at a restart, so a test that restarts has to allow for earlier
 * entries.
 */
#pragma once

#include "logic/GameNativeServices.h"

#include <map>

namespace ombrix {

// Keeps the keys, the session refreshes and the logged events. Errors, timed events and user
// details leave no trace.
struct FakeTracker : ITracker {
    void initialize(const std::string& iosKey, const std::string& androidKey) override
    {
        keys = { iosKey, androidKey };
    }
    void refreshSession() override { ++refreshCount; }
    // The first event of a type creates its list and later ones are appended. Order is therefore
    // kept within a type, but not between types.
    void logEvent(const std::string& type, const Json& properties) override { events[type].push_back(properties); }
    void logError(const std::string&, const std::string&) override { }
    void startTimedEvent(const std::string&) override { }
    void stopTimedEvent(const std::string&) override { }
    void setUserId(const std::string&) override { }
    void setUserInfo(int, const std::string&) override { }

    std::vector<std::string> keys;
    int refreshCount = 0;
    /// The properties of each event, by its name.
    std::map<std::string, std::vector<Json>> events;
};

// Notes what the app plans without showing it. A notification stays in `planned` after its time
// has passed, until it is cancelled.
struct FakePushNotifications : IPushNotificationManager {
    struct Planned {
        std::string message;
        std::int64_t timestamp = 0;
    };

    void setBadgeNumberValue(int value) override { badge = value; }
    void sendLocalNotification(const std::string& message, std::int64_t timestamp, int, int id) override
    {
        // A second notification with the same id replaces the first, so the map holds the latest
        // plan for each id.
        planned[id] = { message, timestamp };
    }
    void cancelLocalNotification(int id) override { planned.erase(id); }
    void registerForPushNotifications() override { isRegistered = true; }
    std::string token() const override { return deviceToken; }
    void disableNotificationDisplay(bool) override { }

    int badge = 0;
    /// The local notifications that have not been cancelled, by id.
    std::map<int, Planned> planned;
    bool isRegistered = false;
    std::string deviceToken;
};

// Advertising and searching are separate: `advertisedName` is filled while the assistant runs, and
// `isSearching` is true during a search.
struct FakeLocalDiscovery : ILocalDiscovery {
    bool isSupported() const override { return supported; }
    void startAssistant(const std::string&, const std::string& peerName) override { advertisedName = peerName; }
    void stopAssistant() override { advertisedName.clear(); }
    void startDiscovery(const std::string&, const std::string&) override { isSearching = true; }
    void stopDiscovery() override
    {
        isSearching = false;
        // After a stop there is nothing left to call, so the callback has to be set again for the
        // next search.
        foundPeer = nullptr;
    }
    void setFoundPeerCallback(FoundPeerCallback callback) override { foundPeer = std::move(callback); }

    bool supported = true;
    std::string advertisedName;
    bool isSearching = false;
    /// Call it to bring a player near.
    FoundPeerCallback foundPeer;
};

/// Unsupported unless a test says otherwise. The player then shares by e-mail at once.
struct FakeNativeShare : INativeShare {
    void initPinterest(const std::string&) override { }
    bool isSupported() const override { return supported; }
    // All three ways of sharing end in mail(), whatever `supported` says. The text, address or
    // picture passed in is dropped, and a test sees only the body that the wording writes.
    void shareText(const std::string&, const ShareWording& wording, SuccessCallback onSuccess) override
    {
        mail(wording, onSuccess);
    }
    void shareUrl(
        const std::string&, const std::string&, const ShareWording& wording, SuccessCallback onSuccess) override
    {
        mail(wording, onSuccess);
    }
    void shareBitmapData(const Ref<BitmapData>&, const std::string&, const ShareWording& wording,
        SuccessCallback onSuccess, const std::string&) override
    {
        mail(wording, onSuccess);
    }

    bool supported = false;
    std::vector<std::string> mailedTexts;

private:
    void mail(const ShareWording& wording, const SuccessCallback& onSuccess);
};

/// Its advertisements are there, and closed, at once.
struct FakeAdManager : IAdManager {
    void initialize() override { }
    void setupUserInfo() override { }
    Future<Unit> showBanner() override { return Future<Unit>::completed(); }
    void hideBanner() override { }
    double bannerHeight() const override { return 0; }
    // True from the start, whatever `cacheCount` says, so the game need not cache before it shows
    // one.
    bool isInterstitialPreCached() const override { return true; }
    void cacheInterstitialIfNecessary() override { ++cacheCount; }
    Future<Unit> showInterstitial() override
    {
        // The count goes up at the call itself. The future is already complete, so code that waits
        // for the advertisement to close can go on.
        ++shownCount;
        return Future<Unit>::completed();
    }

    int cacheCount = 0;
    int shownCount = 0;
};

struct FakeBackgroundFetch : IBackgroundFetchManager {
    bool isUserDataCached() const override { return hasData; }
    Future<Games> consumeCachedUserData() override
    {
        // Reads and clears the flag in one step, so the data can be consumed once: with `hasData`
        // set, the first call completes and the next one fails.
        return std::exchange(hasData, false) ? Future<Games>::completed() : Future<Games>::failed();
    }
    void updateFetchUrl(const std::string& fetched) override { path = fetched; }
    // Forgets the path only; `hasData` stays as it was.
    void clean() override { path.clear(); }

    bool hasData = false;
    std::string path;
};

// Naming the class is enough here, as services() only takes a reference to it.
class KivNativeServices;

/// The game's share of the fakes. Like the library's, they outlast a restart.
struct FakeGameNatives {
    /// A holder of them for Game::setup(), with the services that the game shares with the library.
    Ref<GameNativeServices> services(const KivNativeServices& library, Ref<IStorageManager> storage) const;

    Ref<FakeTracker> tracker = std::make_shared<FakeTracker>();
    Ref<FakePushNotifications> push = std::make_shared<FakePushNotifications>();
    Ref<FakeLocalDiscovery> discovery = std::make_shared<FakeLocalDiscovery>();
    Ref<FakeNativeShare> share = std::make_shared<FakeNativeShare>();
    Ref<FakeAdManager> ads = std::make_shared<FakeAdManager>();
    Ref<FakeBackgroundFetch> backgroundFetch = std::make_shared<FakeBackgroundFetch>();
};

}
