#pragma once

#include "base/Future.h"
#include "base/Scope.h"
#include "logic/model/PollData.h"

#include <string>
#include <vector>

namespace ombrix {

class KivUser;

/// Opens the chat with a user, keeps the real-time channel on meanwhile, and leads back to where the player came from.
class ChatController : public Singleton<ChatController> {
public:
    // Where the chat is opened from.
    static constexpr auto REF_HOME = "home";
    static constexpr auto REF_RESULT = "result";
    static constexpr auto REF_PROFILE = "profile";

    /// Does nothing for a user without a contact. The first `ref` is kept until the chat is left for something other
    /// than that user's profile.
    void displayChat(const Ref<KivUser>& opponent, const std::string& ref = {});
    void exitChat();

    /// Whose chat shows.
    Ref<KivUser> getCurrentUser() const;

    /// The poll card with this id, fetched only once.
    Future<std::vector<PollData>> getKivCardInfo(const std::string& kivCardId);

    void clean() { _chatRef.clear(); }

private:
    std::string _chatRef;
};

}
