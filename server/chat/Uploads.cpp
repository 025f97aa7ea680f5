/*
 * Takes in media files in two steps and serves them. First begin stores a row without bytes for
 * each announced file and hands out its address; then receive fills the row and, for the main
 * file, posts the message that was prepared in it. A NULL in bytes means that the file is still
 * awaited, and a NULL in message_data marks a preview, which sends nothing by itself. Until its
 * bytes are there, serve answers that a file is not found.
 */
#include "server/chat/Uploads.h"

#include "server/core/Secrets.h"

#include <algorithm>

namespace ombrix::server {

namespace {

// Limits only how long the bytes may take to arrive. A file that has arrived is served after this
// time too.
constexpr double UPLOAD_SECONDS = 3600;

struct MediaKind {
    std::string_view contentType;
    std::string_view messageType;
};

constexpr MediaKind MEDIA_KINDS[] = {
    { "image/jpg", "json/image" },
    { "audio/wav", "json/audio" },
    { "video/mp4", "json/video" },
};

// Matches the whole content type exactly and throws for one that is not in the table. The result
// refers to the constant table, so its views outlive the text that was passed in.
const MediaKind& kindOf(std::string_view contentType)
{
    const auto* kind = std::ranges::find(MEDIA_KINDS, contentType, &MediaKind::contentType);
    require(kind != std::end(MEDIA_KINDS));
    return *kind;
}

}

Uploads::Uploads(Core& core, Chats& chats, Contacts& contacts)
    : _core(core)
    , _chats(chats)
    , _contacts(contacts)
{
    core.db().migrate("uploads", { R"(
        CREATE TABLE uploads (
            name TEXT PRIMARY KEY,
            chat INTEGER NOT NULL REFERENCES chats ON DELETE CASCADE,
            sender INTEGER NOT NULL REFERENCES users,
            content_type TEXT NOT NULL,
            message_data TEXT,
            expires_at REAL NOT NULL,
            bytes TEXT))" });
    core.router().post("/media/{name}", std::bind_front(&Uploads::receive, this));
    core.router().get("/media/{name}", std::bind_front(&Uploads::serve, this));
}

// The message data must hold the address of the preview, so both names are drawn before the
// content's row is written, and that row comes last with the finished data.
Json Uploads::begin(const Call& call, ConnectionId chat)
{
    // Clears out files that were announced but never sent in time; those with bytes stay.
    _core.db().run("DELETE FROM uploads WHERE bytes IS NULL AND expires_at < ?", _core.now());

    Json answer;
    const auto announce = [&](const std::string& role, const std::string& name,
                              const std::optional<Json>& messageData) {
        const std::string_view contentType = kindOf(call.text(role + "Type")).contentType;
        _core.db().run("INSERT INTO uploads VALUES (?, ?, ?, ?, ?, ?, NULL)", name, chat, call.caller(), contentType,
            messageData, _core.now() + UPLOAD_SECONDS);
        answer[role] = { { "uploadUrl", addressOf(name) }, { "uploadFields", { { "Content-Type", contentType } } } };
    };
    const auto describe = [&](const std::string& role, const std::string& name) {
        Json description = call.has(role + "Meta") ? call.object(role + "Meta") : Json::object();
        // Set after the client's own description is copied, so a "url" in it is overwritten.
        description["url"] = addressOf(name);
        return description;
    };

    const std::string contentName = randomToken();
    Json messageData = describe("content", contentName);
    if (call.has("previewType")) {
        const std::string previewName = randomToken();
        messageData["preview"] = describe("preview", previewName);
        announce("preview", previewName, std::nullopt);
    }
    announce("content", contentName, messageData);
    return answer;
}

// Chat and sender come from the stored row, found by the name in the path, and not from the call.
Response Uploads::receive(const Call& call)
{
    const std::string& name = call.pathText("name");
    const auto [chat, sender, contentType, messageData] = required(
        _core.db().find<ConnectionId, UserId, std::string, std::optional<std::string>>(
            "SELECT chat, sender, content_type, message_data FROM uploads WHERE name = ? AND expires_at >= ?", name,
            _core.now()),
        errors::NOT_FOUND);
    // Up to an hour may have passed since begin, so membership and blocking are checked once more.
    require(_chats.hasMember(chat, sender), errors::NOT_FOUND);
    if (const auto contact = _contacts.find(chat, sender))
        _contacts.requireUnblocked(*contact);

    // Only the first upload is kept. A repeat within the time limit changes no bytes, and as the
    // name serves as the message's stamp, post recognises it and returns the record of the message
    // already sent.
    _core.db().run("UPDATE uploads SET bytes = ? WHERE name = ? AND bytes IS NULL", call.request().body, name);
    Json answer = success();
    if (messageData)
        answer["message"] = _chats.post(chat,
            { .sender = sender,
                .type = std::string(kindOf(contentType).messageType),
                .data = *messageData,
                .sentStamp = name });
    return Response::json(answer);
}

Response Uploads::serve(const Call& call) const
{
    const auto file = _core.db().find<std::string, std::string>(
        "SELECT content_type, bytes FROM uploads WHERE name = ? AND bytes IS NOT NULL", call.pathText("name"));
    if (!file)
        return Response::notFound();
    const auto& [contentType, bytes] = *file;
    // The bytes are as the sender gave them, so the browser is told to keep to the stored content
    // type and not guess one from the content.
    return { .contentType = contentType, .body = bytes, .headers = { { "X-Content-Type-Options", "nosniff" } } };
}

// The path must agree with the two routes set up in the constructor.
std::string Uploads::addressOf(const std::string& name) const
{
    return _core.options().origin() + "/media/" + name;
}

}
