#pragma once

#include "kivsdk/natives/IFacebook.h"

namespace ombrix {

/// What the game needs of the social network beyond what the library does. See Game::facebook().
class IOBFacebook : public IFacebook {
public:
    /// Opens the native share dialog, or else the feed dialog.
    virtual void shareLink(const std::string& link, const std::string& name, const std::string& caption,
        const std::string& description, const std::string& pictureUrl)
        = 0;

    /// Opens the request dialog. The action and the object may be empty. Without friends nothing happens at all.
    virtual void sendFrictionlessRequest(const std::string& message, const std::string& actionType,
        const std::string& objectId, const Names& friendsArray, AnswerCallback callback = {})
        = 0;
};

}
