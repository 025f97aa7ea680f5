/*
 * Completes the fake share and bundles the fakes into the one holder that the game receives.
 */
#include "support/FakeGameNatives.h"

#include "kivsdk/natives/KivNativeServices.h"

namespace ombrix {

void FakeNativeShare::mail(const ShareWording& wording, const SuccessCallback& onSuccess)
{
    // The caller's wording fills in an e-mail, of which only the body is kept.
    SharedImageData share;
    share.setType(SharedImageData::EMAIL_TYPE);
    wording(share);
    mailedTexts.push_back(share.body);
    if (onSuccess)
        onSuccess(share.type());
}

Ref<GameNativeServices> FakeGameNatives::services(const KivNativeServices& library, Ref<IStorageManager> storage) const
{
    // Network state and capabilities come from the library's holder, so the game and the library
    // consult the same objects.
    return std::make_shared<GameNativeServices>(GameNativeServices {
        .pushNotification = push,
        .tracker = tracker,
        .networkInfo = library.networkInfo(),
        .capabilities = library.deviceCapabilities(),
        .storage = std::move(storage),
        .localDiscovery = discovery,
        .nativeShare = share,
        .adManager = ads,
        .backgroundFetch = backgroundFetch,
    });
}

}
