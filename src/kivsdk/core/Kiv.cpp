#include "kivsdk/core/Kiv.h"

#include "kivsdk/core/LibraryModels.h"
#include "kivsdk/datastore/KivSignalQueue.h"
#include "kivsdk/datastore/LocalDatabase.h"
#include "kivsdk/datastore/ModelDatabaseService.h"
#include "kivsdk/datastore/Store.h"
#include "kivsdk/natives/KivNativeServices.h"
#include "kivsdk/services/account/AccountService.h"
#include "kivsdk/services/account/KivAccount.h"
#include "kivsdk/services/account/KivMe.h"
#include "kivsdk/services/app/AppService.h"
#include "kivsdk/services/app/KivApp.h"
#include "kivsdk/services/chat/ChatService.h"
#include "kivsdk/services/client/ClientService.h"
#include "kivsdk/services/connection/duo/DuoService.h"
#include "kivsdk/services/connection/group/GroupService.h"
#include "kivsdk/services/facebook/FacebookService.h"
#include "kivsdk/services/login/LoginService.h"
#include "kivsdk/services/multiplayergame/MultiplayerGameService.h"
#include "kivsdk/services/notification/NotificationService.h"
#include "kivsdk/services/realtime/RealTimeService.h"
#include "kivsdk/services/tracking/TrackingService.h"
#include "kivsdk/services/user/UserService.h"
#include "kivsdk/utils/KivLogger.h"
#include "kivsdk/utils/KivPasswordUtil.h"
#include "kivsdk/utils/KivTools.h"
#include "kivsdk/utils/KivUtils.h"
#include "kivsdk/utils/StorageManager.h"

namespace ombrix {

namespace {

constexpr auto MESSAGE_TABLE = "table_Message";

/// What exists from config() on.
struct Library : Singleton<Library> {
    explicit Library(Kiv::Options givenOptions)
        : Singleton("Kiv should be accessed only in a static way.")
        , options(std::move(givenOptions))
        , tools(options.natives)
    {
    }

    Kiv::Options options;
    KivTools tools;
    KivPasswordUtil passwordUtils;
    KivUtils utils;
    std::string meId;
    TriggerFuture<Ref<KivMe>> configured;
    TriggerFuture<Unit> initialize;
    Signal<const Json&> dataLoaded;
};

struct ConnectionStatus : Singleton<ConnectionStatus> {
    bool isConnected = true;
    Signal<bool> changed;
};

Library& library()
{
    if (!Library::hasInstance())
        throw std::logic_error("call .config before using any services.");
    return Library::instance();
}

/// A service that only config() may make.
template<class Service>
Service& configuredService()
{
    library();
    return Service::instance();
}

void finishConfiguration(const Ref<KivMe>& me)
{
    if (me)
        library().meId = me->id();
    library().configured.complete(me);
}

void configureFromUserFile()
{
    finishConfiguration(Kiv::accountService().loadMeData());
}

void configureFromCache()
{
    const auto cached = Kiv::store().getModelsOfType<KivMe>();
    if (cached.empty()) {
        Kiv::store().purgeStore();
        LocalDatabase::instance().purgeDatabase().onResult(&configureFromUserFile);
        return;
    }
    finishConfiguration(cached.front());
    library().initialize.complete();
}

}

Future<Ref<KivMe>> Kiv::config(Options options)
{
    Scope::current().install<Library>(std::move(options));
    registerLibraryModels();
    tracking().sdkConfig(appId(), configured());

    // These three have to be there before the first real-time message is.
    userService();
    duoService();
    groupService();

    if (library().options.loadLocal)
        ModelDatabaseService::loadModelsFromDatabase({ MESSAGE_TABLE }).onResult(&configureFromCache);
    else
        configureFromUserFile();
    return configured().onSuccess([] { signalQueue().releaseSignalDispatchQueue(); });
}

bool Kiv::hasInstance()
{
    return Library::hasInstance();
}

Future<Ref<KivMe>> Kiv::configured()
{
    return hasInstance() ? library().configured : Future<Ref<KivMe>>::failed();
}

Future<Unit> Kiv::initialize()
{
    return library().initialize;
}

Future<Json> Kiv::clientInit(std::vector<std::string> fields, const std::string& pushToken)
{
    return configuredService<ClientService>().clientInit(std::move(fields), pushToken).onSuccess([] {
        library().initialize.complete();
    });
}

Future<Json> Kiv::init(const std::vector<std::string>&, const std::string&)
{
    return Future<Json>::failed();
}

Future<Json> Kiv::deviceLogin(const std::string& pushToken)
{
    return notifications().setPushToken(pushToken);
}

void Kiv::setRefresh(bool isEnabled)
{
    client().setClientRefresh(isEnabled);
}

Signal<const Json&>& Kiv::dataLoaded()
{
    return library().dataLoaded;
}

Ref<KivMe> Kiv::me()
{
    return store().getModel<KivMe>(library().meId);
}
Ref<KivApp> Kiv::app()
{
    return store().getModel<KivApp>(appId());
}
const std::string& Kiv::appId()
{
    return library().options.appId;
}
const std::string& Kiv::clientType()
{
    return library().options.clientType;
}
bool Kiv::chatSync()
{
    return library().options.chatSync;
}
const Kiv::ErrorHandler& Kiv::genericErrorHandler()
{
    return library().options.genericErrorHandler;
}
std::string Kiv::clientVersion()
{
    return hasInstance() ? library().options.clientVersion : std::string();
}
std::string Kiv::environment()
{
    return hasInstance() ? library().options.environment : std::string();
}

std::string Kiv::authToken()
{
    const auto player = hasInstance() ? me() : nullptr;
    return player && player->account() ? player->account()->authToken() : std::string();
}

bool Kiv::isConnected()
{
    return ConnectionStatus::instance().isConnected;
}
Signal<bool>& Kiv::onConnectionStatusChange()
{
    return ConnectionStatus::instance().changed;
}

AccountService& Kiv::accountService()
{
    return configuredService<AccountService>();
}

AppService& Kiv::appService()
{
    return AppService::instance();
}

ChatService& Kiv::chatService()
{
    return ChatService::instance();
}

ClientService& Kiv::client()
{
    return ClientService::instance();
}

DuoService& Kiv::duoService()
{
    return DuoService::instance();
}

FacebookService& Kiv::facebookService()
{
    return configuredService<FacebookService>();
}

GroupService& Kiv::groupService()
{
    return GroupService::instance();
}

LoginService& Kiv::loginService()
{
    return configuredService<LoginService>();
}

MultiplayerGameService& Kiv::multiplayerGameService()
{
    return MultiplayerGameService::instance();
}

NotificationService& Kiv::notifications()
{
    return configuredService<NotificationService>();
}

RealTimeService& Kiv::realTime()
{
    return RealTimeService::instance();
}

TrackingService& Kiv::tracking()
{
    return TrackingService::instance();
}

UserService& Kiv::userService()
{
    return configuredService<UserService>();
}

Store& Kiv::store()
{
    return Store::instance();
}
KivSignalQueue& Kiv::signalQueue()
{
    return KivSignalQueue::instance();
}

IStorageManager& Kiv::storage()
{
    return hasInstance() && library().options.natives ? natives().storage() : kivsdk::StorageManager::instance();
}

KivNativeServices& Kiv::natives()
{
    return *library().options.natives;
}
KivTools& Kiv::tools()
{
    return library().tools;
}
KivPasswordUtil& Kiv::passwordUtils()
{
    return library().passwordUtils;
}
KivUtils& Kiv::utils()
{
    return library().utils;
}

void Kiv::setMeID(std::string id)
{
    library().meId = std::move(id);
}

void Kiv::setIsConnected(bool isConnected)
{
    if (std::exchange(ConnectionStatus::instance().isConnected, isConnected) != isConnected)
        onConnectionStatusChange().dispatch(isConnected);
}

void Kiv::reset()
{
    store().purgeStore();
    LocalDatabase::instance().purgeDatabase();
    accountService().purgeMeData();
    library().meId.clear();
    library().initialize = {};
}

Ref<KivModel> Kiv::createUnmanagedModel(const ModelKind& kind, Json& data)
{
    auto model = kind.create(textAt(data, "id"));
    if (data.is_object())
        data.erase("id");
    for (const auto& [name, value] : entries(data)) {
        const auto* field = kind.findField(name);
        if (!field || !field->write(*model, value))
            KivLogger::warn("property " + name + " is not accessible or does not exist");
    }
    return model;
}

}
