#pragma once

#include "base/Future.h"
#include "base/Json.h"

namespace ombrix {

class AccountService;
class AppService;
class ChatService;
class ClientService;
class DuoService;
class FacebookService;
class GroupService;
class IStorageManager;
class KivApp;
class KivMe;
class KivModel;
class KivNativeServices;
class KivPasswordUtil;
class KivSignalQueue;
class KivTools;
class KivUtils;
class LoginService;
struct ModelKind;
class MultiplayerGameService;
class NotificationService;
class RealTimeService;
class Store;
class TrackingService;
class UserService;

/// The client library's only entry point. The host calls config() once; before that, whatever needs the
/// configuration throws "call .config before using any services.".
class Kiv final {
public:
    static constexpr auto ENVIRONMENT_DEV = "dev";
    static constexpr auto ENVIRONMENT_TEST = "test";
    static constexpr auto ENVIRONMENT_STAGE = "stage";
    static constexpr auto ENVIRONMENT_PROD = "prod";

    using ErrorHandler = std::function<void(const Error&)>;

    struct Options {
        std::string appId;
        /// The kind of build.
        std::string clientType;
        std::string clientVersion;
        std::string environment;
        Ref<KivNativeServices> natives;
        ErrorHandler genericErrorHandler;
        /// Keeps chat messages in the local database.
        bool chatSync = false;
        /// Restores the cache from the local database.
        bool loadLocal = true;
    };

    Kiv() = delete;

    /// Makes the services and restores the last run's records. Gives configured().
    static Future<Ref<KivMe>> config(Options options);

    /// Whether config() has been called.
    static bool hasInstance();

    /// Completes with the player who is still logged in, or with null. Requests wait for it. Failed before config().
    static Future<Ref<KivMe>> configured();

    /// Completes once the player's records are there, from the cache or from clientInit(). A log-out replaces it.
    static Future<Unit> initialize();

    static Future<Json> clientInit(std::vector<std::string> fields, const std::string& pushToken = {});

    /// Superseded by clientInit(); it always fails.
    static Future<Json> init(const std::vector<std::string>& fields, const std::string& pushToken = {});

    static Future<Json> deviceLogin(const std::string& pushToken);
    static void setRefresh(bool isEnabled);

    /// Carries each answer of a client initialisation or refresh.
    static Signal<const Json&>& dataLoaded();

    /// Null while nobody is logged in.
    static Ref<KivMe> me();

    /// The running app's record; null until a back-end has named it.
    static Ref<KivApp> app();

    static const std::string& appId();
    static const std::string& clientType();
    static bool chatSync();
    static const ErrorHandler& genericErrorHandler();

    /// These three are empty before config().
    static std::string clientVersion();
    static std::string environment();
    static std::string authToken();

    /// What the last request found out.
    static bool isConnected();
    static Signal<bool>& onConnectionStatusChange();

    static AccountService& accountService();
    static AppService& appService();
    static ChatService& chatService();
    static ClientService& client();
    static DuoService& duoService();
    static FacebookService& facebookService();
    static GroupService& groupService();
    static LoginService& loginService();
    static MultiplayerGameService& multiplayerGameService();
    static NotificationService& notifications();
    static RealTimeService& realTime();
    static TrackingService& tracking();
    static UserService& userService();

    static Store& store();
    static KivSignalQueue& signalQueue();
    static IStorageManager& storage();
    static KivNativeServices& natives();
    static KivTools& tools();
    static KivPasswordUtil& passwordUtils();
    static KivUtils& utils();

    /// A record that is not in the store. "id" is taken out of `data`, and the other members go to the fields of their
    /// names.
    template<class Model>
    static Ref<Model> createUnmanagedModel(Json& data)
    {
        return std::static_pointer_cast<Model>(createUnmanagedModel(Model::modelKind(), data));
    }

    // Library-internal.

    static void setMeID(std::string id);
    static void setIsConnected(bool isConnected);

    /// Forgets the player: the cache, the local database and the user file.
    static void reset();

private:
    static Ref<KivModel> createUnmanagedModel(const ModelKind& kind, Json& data);
};

}
