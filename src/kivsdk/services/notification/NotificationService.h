#pragma once

#include "base/Future.h"
#include "base/Scope.h"

namespace ombrix {

class KivUser;

/// Push notifications on the shared back-end.
class NotificationService : public Singleton<NotificationService> {
public:
    Future<Json> setPushToken(const std::string& token);

    /// From the player; it fails with no error while nobody is logged in.
    Future<Json> sendNotification(
        const KivUser& recipient, const std::string& message, bool useFacebook = true, bool hasContent = false);
};

}
