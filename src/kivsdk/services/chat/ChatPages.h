#pragma once

#include "kivsdk/services/chat/KivChat.h"

/// The two sources of a chat's history. Both give cached messages, the newest first, and add none to the chat.
namespace ombrix::ChatPages {

struct StoredPage {
    KivChat::Messages messages;

    /// It is full or reaches the chat's beginning, and has no gap: the back-end need not be asked.
    bool isSufficient = false;
};

/// The messages up to `newest` in the local database. It never fails; without chat sync it is empty, and at once.
Future<StoredPage> loadStored(const Ref<KivChat>& chat, const Ref<KivMessage>& newest);

/// Upserts the messages of a "message/get" answer, marks how they follow each other, and applies the rest to the chat.
KivChat::Messages fromAnswer(const Ref<KivChat>& chat, Json answer);

}
