#pragma once

#include "nativeExtensions/NativeExtension.h"

namespace ombrix {

/// One full-screen advertisement. It is shown once, and ends with this object.
class AdInterstitial : public Owner {
public:
    explicit AdInterstitial(const std::string& unitId);
    ~AdInterstitial() override;

    /// May be tried again after a failure.
    Future<Unit> load();
    bool isReady() const;

    /// Completes when the player has closed it.
    Future<Unit> show();
    bool isShowing() const { return _isShowing; }
    Future<Unit> closed() const { return _closed; }

private:
    void onStatus(const std::string& code, const std::string& level);

    NativeExtension _extension;
    TriggerFuture<Unit> _load;
    TriggerFuture<Unit> _closed;
    bool _isShowing = false;
};

}
