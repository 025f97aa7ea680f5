#pragma once

#include "logic/presentation/PopUpData.h"
#include "support/FakeGameNatives.h"

namespace ombrix {

/// The phone's share sheet, which keeps what was shared last, worded for a mail and for a short post.
struct ShareSheetSpy : FakeNativeShare {
    bool isSupported() const override { return true; }

    void shareBitmapData(const Ref<BitmapData>& bitmap, const std::string&, const ShareWording& wording,
        SuccessCallback, const std::string&) override
    {
        picture = bitmap;
        for (const auto* type : { SharedImageData::EMAIL_TYPE, SharedImageData::TWITTER_TYPE }) {
            SharedImageData share;
            share.setType(type);
            wording(share);
            bodies.push_back(share.body);
        }
    }

    Ref<BitmapData> picture;
    std::vector<std::string> bodies;
};

}
