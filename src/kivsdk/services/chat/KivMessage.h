#pragma once

#include "kivsdk/core/KivModelBase.h"

namespace ombrix {

class KivApp;
class KivChat;
class KivProfile;

/// The base of every kind of chat message; the content is its custom data. Its id is the sent time, ":" and the
/// sender's id, and is empty until the back-end has stored it.
class KivMessage : public KivModel {
public:
    static constexpr auto MESSAGE_TYPE_TEXT = "text";
    static constexpr auto MESSAGE_TYPE_STICKER = "json/sticker";
    static constexpr auto MESSAGE_TYPE_IMAGE = "json/image";
    static constexpr auto MESSAGE_TYPE_VIDEO = "json/video";
    static constexpr auto MESSAGE_TYPE_AUDIO = "json/audio";
    static constexpr auto MESSAGE_TYPE_CHAT_EVENT = "json/chatEvent";
    static constexpr auto MESSAGE_TYPE_SHARED_SONG = "json/sharedSong";

    static constexpr auto MESSAGE_STATUS_CREATED = "created";
    static constexpr auto MESSAGE_STATUS_PENDING = "pending";
    static constexpr auto MESSAGE_STATUS_FAILED = "failed";
    static constexpr auto MESSAGE_STATUS_SUCCESS = "success";

    static constexpr auto MESSAGE_ERROR_TOO_LARGE = "MESSAGE_DATA_TOO_LARGE";

    /// Where the message before this one is: only on the back-end, here too, or nowhere.
    static constexpr auto PREV_STATE_ON_SERVER = "PREV_STATE_ON_SERVER";
    static constexpr auto PREV_STATE_IN_DB = "PREV_STATE_IN_DB";
    static constexpr auto PREV_STATE_NULL = "PREV_STATE_NULL";

    /// All kinds share it.
    static constexpr auto TABLE_NAME = "table_Message";

    explicit KivMessage(std::string id, std::string type = {});

    static const ModelKind& modelKind();
    const ModelKind& kind() const override { return modelKind(); }

    const std::string& type() const { return _type; }

    /// Whatever the sending app attached.
    const Json& appData() const { return _appData; }

    /// Seconds since the epoch.
    double sentAt() const { return _sentAt; }
    const Ref<KivProfile>& sender() const { return _sender; }
    const Ref<KivApp>& app() const { return _app; }
    const Ref<KivChat>& chat() const { return _chat; }

    /// Empty for a message whose record gave none.
    const std::string& status() const { return _status; }

    // Library-internal.

    /// The sent time as the back-end spelled it. Setting it sets the time too.
    const std::string& sentAtString() const { return _sentAtStr; }
    void setSentAtString(const std::string& text);

    /// Whether the message before this one is known only to the back-end.
    bool followsGap() const { return prevMsgState == PREV_STATE_ON_SERVER; }

    /// Makes this a message that the player writes now, in the running app.
    void setDefaultsForSending();

    std::string _type;
    Json _appData;
    double _sentAt = -1;
    std::string _sentAtStr;
    Ref<KivProfile> _sender;
    Ref<KivApp> _app;
    Ref<KivChat> _chat;
    std::string _status;
    bool _forwarding = false;
    std::string prevMsgState = PREV_STATE_ON_SERVER;

protected:
    template<class Message>
    static Ref<Message> createOutgoing(const Ref<KivChat>& chat, Json content)
    {
        auto message = make<Message>("");
        message->_chat = chat;
        message->_data = std::move(content);
        message->setDefaultsForSending();
        return message;
    }
};

}
