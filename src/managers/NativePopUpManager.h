#pragma once

#include "logic/manager/INativePopUp.h"
#include "nativeExtensions/NativeExtension.h"

namespace ombrix {

class NativePopUpManager final : public Owner, public INativePopUp {
public:
    NativePopUpManager();

    bool isSupported() const override { return _extension.isSupported(); }

    /// Whatever the type, the alert says that the photo was saved.
    Future<Unit> showPopUp(const std::string& infoType) override;

private:
    NativeExtension _extension;
};

}
