#pragma once

#include "server/people/Contacts.h"

namespace ombrix::server {

/// The files of picture, sound and video messages. A sender gets one unguessable address per file; posting the
/// content's bytes there sends the message, and from then on the file is served under that name.
class Uploads {
public:
    Uploads(Core& core, Chats& chats, Contacts& contacts);

    /// Answers with the "uploadUrl" and "uploadFields" of the "content" and, when one is announced, of the "preview".
    Json begin(const Call& call, ConnectionId chat);

private:
    Response receive(const Call& call);
    Response serve(const Call& call) const;
    std::string addressOf(const std::string& name) const;

    Core& _core;
    Chats& _chats;
    Contacts& _contacts;
};

}
