/*
 * Checks how chat messages of each kind are recognized, read, uploaded and forwarded. Incoming
 * records go through ChatService::processMessageData(), which picks the message class from the
 * type and sometimes the content. Outgoing media go through sendMessage() or sendDataMessage() to
 * a FakeUploader, which only records the upload. The message stays unsent until the test calls the
 * recorded callback, either by hand with a failure or through finishUpload(), which passes on the
 * test server's real answer.
 */
#include "ContactFixture.h"
#include "kivsdk/datastore/Store.h"
#include "kivsdk/services/chat/KivChat.h"
#include "kivsdk/services/connection/duo/KivDuo.h"

#include "kivsdk/services/chat/ChatService.h"
#include "kivsdk/services/chat/messages/KivAudioMessage.h"
#include "kivsdk/services/chat/messages/KivEventMessage.h"
#include "kivsdk/services/chat/messages/KivImageMessage.h"
#include "kivsdk/services/chat/messages/KivMusicMessage.h"
#include "kivsdk/services/chat/messages/KivVideoMessage.h"
#include "kivsdk/services/chat/messages/KivYoutubeMessage.h"
#include "platform/Files.h"
#include "server/core/Http.h"

namespace ombrix {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

/// Notes each upload, and leaves its outcome to the test.
struct FakeUploader : IGoogleCloudStorageUpload {
    // One upload that waits for its outcome. "how" reads "image" with the maximum width, "video"
    // or "binary"; calling "callback" moves the sending on.
    struct Started {
        std::string how;
        Upload upload;
        Callback callback;
    };

    void uploadImageToServer(const Upload& upload, int maxWidth, int, Callback callback) override
    {
        started.push_back({ "image " + std::to_string(maxWidth), upload, callback });
    }

    void uploadVideoToServer(const Upload& upload, int, Callback callback) override
    {
        started.push_back({ "video", upload, callback });
    }
    void uploadBinaryFileToServer(const Upload& upload, Callback callback) override
    {
        started.push_back({ "binary", upload, callback });
    }
    // Scales to exactly the maximum width and keeps the proportions: 400 by 200 with a maximum of
    // 100 gives 100 by 50. The maximum height is ignored, and the width must not be zero.
    Size getImageSize(int maxWidth, int, int width, int height) const override
    {
        return { 1.0 * maxWidth, 1.0 * height * maxWidth / width };
    }

    // In the order in which the uploads began; nothing is removed, so a test can also prove that
    // no further upload took place.
    std::vector<Started> started;
};

class MessageKindsTest : public ContactFixture {
protected:
    // Feeds in a record as if ben had sent it to the duo. "data" is passed on as text, so it may
    // be broken JSON. The time grows by one with each call, 1.25, 2.25 and so on, which makes
    // every message newer than the last. The result is null for a type that is not recognized.
    Ref<KivMessage> receive(const std::string& type, const std::string& data)
    {
        const Json record = { { "sentAt", ++_sentAt }, { "fromUserId", ben.id }, { "type", type }, { "data", data } };
        return Kiv::chatService().processMessageData(record, duo()->chat());
    }

    // Until this is called no uploader is set, a state that one of the tests relies on.
    void provideUploader() { Kiv::natives().setGoogleCloudStorageUploadManager(uploader); }

    /// Takes the latest upload to the real server.
    void finishUpload()
    {
        // The upload begins only after some pending work, and back() needs at least one entry.
        settle();
        // Copied rather than referenced: the callback can start the next upload, and the growing
        // vector would invalidate references into it.
        const auto [how, upload, callback] = uploader->started.back();
        callback("FILE_UPLOAD_PROGRESS", 0.5);
        // The bytes really go to the path of the upload address, and the body of the answer is
        // handed over as the result.
        callback("FILE_UPLOAD_DONE", request({ .target = Url::parse(upload.uploadUrl)->path, .body = "bytes" }).body);
    }

    Ref<FakeUploader> uploader = std::make_shared<FakeUploader>();

private:
    double _sentAt = 0.25;
};

TEST_F(MessageKindsTest, TheTypeAndTheContentChooseTheKind)
{
    // The type alone decides, except for "json/video", where a truthy "yt" or "isYoutube" or the
    // provider "youtube" selects the Youtube class. A "yt" of 0 or unreadable content leaves a
    // plain video.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        { "text", "{", "KivTextMessage" },
        { "sticker", "{}", "KivStickerMessage" },
        { "json/sticker", "{}", "KivStickerMessage" },
        { "json/image", "{}", "KivImageMessage" },
        { "json/audio", "{}", "KivAudioMessage" },
        { "json/video", R"({"yt": 0})", "KivVideoMessage" },
        { "json/video", "{", "KivVideoMessage" },
        { "json/video", R"({"isYoutube": true})", "KivYoutubeMessage" },
        { "json/video", R"({"provider": "youtube"})", "KivYoutubeMessage" },
        { "json/chatEvent", "{}", "KivEventMessage" },
        { "json/sharedSong", "{}", "KivMusicMessage" },
    };
    for (const auto& [type, data, kind] : cases)
        EXPECT_EQ(receive(type, data)->kind().shortName, kind) << type << ' ' << data;
    // Two cases hold the broken text "{", but a "text" message is not parsed as JSON, so only the
    // video is logged.
    EXPECT_EQ(countLogged("ChatService couldn't parse JSON message data"), 1);

    EXPECT_EQ(receive("json/poll", "{}"), nullptr);
    EXPECT_EQ(countLogged("Message is not of a recognized type. - json/poll"), 1);
    // A record without "fromUserId" gives no message, even though its type is known.
    EXPECT_EQ(Kiv::chatService().processMessageData({ { "type", "text" }, { "sentAt", 1 } }, duo()->chat()), nullptr);
}

TEST_F(MessageKindsTest, GettersReadEachFormOfTheContent)
{
    const auto link = [this](const char* data) { return as<KivYoutubeMessage>(receive("json/video", data)); };
    // "id" goes before "pid", which serves only when "id" is absent.
    EXPECT_EQ(link(R"({"yt": 1, "pid": "p", "url": "u", "id": "i"})")->videoId(), "i");
    EXPECT_EQ(link(R"({"yt": 1, "pid": "p"})")->videoId(), "p");
    EXPECT_EQ(link(R"({"yt": 1, "preview": {"url": "u"}})")->thumbURL(), "u");

    // The title inside "song" wins over the one beside it, and the outer title counts when there
    // is no song.
    for (const auto* data : { R"({"title": "Air"})", R"({"title": "other", "song": {"title": "Air"}})" })
        EXPECT_EQ(as<KivMusicMessage>(receive("json/sharedSong", data))->songTitle(), "Air");
}

TEST_F(MessageKindsTest, AnEventAsksTheSocialNetworkForNamesThatItLacks)
{
    natives.facebook->answers["5"] = { { "id", "5" }, { "first_name", "Eve" } };
    const auto event = as<KivEventMessage>(
        receive("json/chatEvent", R"({"pendingIdentifiers": ["email_d@example.com", "facebookId_5"]})"));
    // Taken before the names are first read, so that the signal cannot be missed.
    const auto updated = Future<Ref<KivModel>>::nextSignal(event->updated());

    // The address is in the identifier itself, behind its prefix, and is there at once. The name
    // for "facebookId_5" appears only after the network has answered.
    EXPECT_THAT(event->usersNames(), ElementsAre("d@example.com"));
    await(updated);
    EXPECT_THAT(event->usersNames(), ElementsAre("d@example.com", "Eve"));
}

TEST_F(MessageKindsTest, AVideoUploadsItsPreviewFirstAndCanThenBeForwardedWithoutAnUpload)
{
    provideUploader();
    const auto file = directory.path() / "clip.mp4";
    // Only the clip needs to exist, because its removal after sending is checked below; the
    // uploader never opens the preview.
    ASSERT_TRUE(files::write(file, "bytes"));
    const auto video = KivVideoMessage::createForSending(duo()->chat(), 32, 24, file, directory.path() / "clip.jpg");
    std::vector<double> progress;
    const auto sent = Kiv::chatService().sendDataMessage(video, [&](double value) { progress.push_back(value); });
    // The first call completes the preview, which lets the video's upload begin; the second
    // completes the video.
    finishUpload();
    finishUpload();
    await(sent);

    // Both uploads report 0.5, yet the caller hears of just one.
    EXPECT_THAT(progress, ElementsAre(0.5));
    EXPECT_THAT(duo()->chat()->messages(), ElementsAre(video));
    EXPECT_THAT(video->previewURL(), HasSubstr("/media/"));
    EXPECT_FALSE(std::filesystem::exists(file));

    const auto otherChat = await(Kiv::userService().getUser(signUp("cleo").id))->chat();
    const auto copy = as<KivVideoMessage>(await(Kiv::chatService().forwardMessage(video, otherChat))->latestMessage());
    EXPECT_EQ(copy->url(), video->url());
    EXPECT_EQ(copy->previewWidth(), 32);
    // Still two entries after forwarding: the copy reuses the stored address and starts no upload.
    EXPECT_THAT(mapped(uploader->started, &FakeUploader::Started::how), ElementsAre("image -1", "video"));
}

TEST_F(MessageKindsTest, AFailedUploadLeavesTheMessageToBeSentAgain)
{
    const auto audio = KivAudioMessage::createForSending(duo()->chat(), directory.path() / "clip.wav", 1500);
    // With no uploader set the sending fails without an error text and leaves a log entry.
    EXPECT_TRUE(awaitError(Kiv::chatService().sendMessage(audio)).isNothing());
    EXPECT_EQ(countLogged("Upload not supported - "), 1);

    provideUploader();
    // Each row holds the event, its value and the expected error. The last one shows that a
    // completed upload still fails if the answer carries an error.
    const std::tuple<const char*, Json, const char*> failures[] = {
        { "FILE_TOO_BIG", nullptr, "FILE_TOO_BIG" },
        { "FILE_UPLOAD_ERROR", nullptr, "" },
        { "FILE_UPLOAD_DONE", R"({"error": "FULL"})", "FULL" },
    };
    for (const auto& [event, value, error] : failures) {
        // The same message object is sent three times; being "failed" does not keep it from
        // starting a new upload.
        const auto sent = Kiv::chatService().sendMessage(audio);
        settle();
        uploader->started.back().callback(event, value);
        EXPECT_EQ(awaitError(sent), error);
        EXPECT_EQ(audio->status(), "failed");
    }
    EXPECT_EQ(uploader->started.back().how, "binary");
}

TEST_F(MessageKindsTest, APictureIsFittedIntoTheHostsLimits)
{
    provideUploader();
    // A static setting, so it must be in place before the picture is made and sent.
    KivImageMessage::maxWidth() = 100;
    const auto picture = KivImageMessage::createForSending(duo()->chat(), directory.path() / "photo.jpg", 400, 200);
    const auto sent = Kiv::chatService().sendMessage(picture);
    finishUpload();

    EXPECT_THAT(await(sent)->pending(), IsEmpty());
    // 200 * 100 / 400 = 50: the message takes on the fitted size, not that of the file.
    EXPECT_EQ(picture->height(), 50);
    EXPECT_EQ(uploader->started.back().how, "image 100");
}

}

}
