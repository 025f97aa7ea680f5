/*
 * Reads a shared song out of message data in which the song may be nested or lie flat; the song
 * getters all go through song(), which settles that.
 */
#pragma once

#include "kivsdk/services/chat/KivMessage.h"

namespace ombrix {

/// A shared song.
class KivMusicMessage final : public KivMessage {
public:
    explicit KivMusicMessage(std::string id);

    static const ModelKind& modelKind();
    const ModelKind& kind() const override { return modelKind(); }

    static Ref<KivMusicMessage> createForSending(
        const Ref<KivChat>& chat, const Json& songObj, const std::string& messageText = {});

    std::string songUrl() const { return textAt(song(), "songUrl"); }
    std::string thumbUrl() const { return textAt(song(), "picture"); }
    std::string songTitle() const { return textAt(song(), "title"); }
    std::string songArtist() const { return textAt(song(), "artist"); }
    std::string iTunesUrl() const { return textAt(song(), "itunes_url"); }
    std::string songMerrowinId() const { return textAt(song(), "merrowin_id"); }

    /// The words that came with it.
    std::string messageMerrowin() const { return textAt(_data, "message"); }

private:
    // With { "song": { "title": "X" } } the getters read the inner object, with { "title": "X" }
    // the data itself; both give "X".
    const Json& song() const { return hasMember(_data, "song") ? getData("song") : _data; }
};

}
