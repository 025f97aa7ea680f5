/*
 * Fetches picture files over HTTP and decodes them in the background, with the outcome reported
 * through futures. fetch() settles bad addresses, oversized files and failed transfers itself, and
 * passes the bytes of a completed one to its callback, which starts decodeInBackground() with the
 * same result. The loaders differ in the `finish` step they run on the decoded picture;
 * decodePicture() starts from bytes it is given and skips the transfer.
 */
#include "platform/display/PictureLoader.h"

#include "base/Text.h"
#include "platform/Http.h"
#include "platform/qt/Pixels.h"

namespace ombrix {

namespace {

// 16 MiB; a file of exactly that size still passes.
constexpr std::size_t LARGEST_FILE = 16 * 1024 * 1024;

bool isWebAddress(const std::string& address)
{
    // The scheme is lowered first, so "HTTPS" counts too. An address that cannot be parsed is
    // refused.
    const auto url = Url::parse(address);
    return url && (toLower(url->scheme) == "http" || toLower(url->scheme) == "https");
}

/// Decodes the file off the main thread, and there has `finish` add what it will to the picture.
template<class T>
void decodeInBackground(std::string bytes, const TriggerFuture<T>& result,
    std::function<T(std::string bytes, const Ref<BitmapData>& picture)> finish)
{
    // Shared by the two functions below: the first fills it and the second reads it. It stays
    // empty when decoding gives no picture, which is how the failure gets across.
    const auto made = std::make_shared<std::optional<T>>();
    EventLoop::instance().runInBackground(
        [bytes = std::move(bytes), finish = std::move(finish), made]() mutable {
            // The bytes are moved on to `finish` only after decode() has read them.
            if (const auto picture = BitmapData::decode(bytes))
                *made = finish(std::move(bytes), picture);
        },
        [made, result] {
            if (*made)
                result.complete(std::move(**made));
            else
                result.fail(PictureError::UNREADABLE);
        });
}

/// Fetches the file, and hands it to `decode` with the result to complete, unless the transfer fails.
template<class T>
Future<T> fetch(const std::string& url, std::function<void(std::string bytes, const TriggerFuture<T>& result)> decode)
{
    const TriggerFuture<T> result;
    if (!isWebAddress(url)) {
        // Posted rather than failed at once, so that the caller has the future in hand before it
        // fails.
        EventLoop::instance().post([result] { result.fail(PictureError::BAD_ADDRESS); });
        return result;
    }

    auto* transfer = HttpTransport::instance().send({ .url = url }).get();
    transfer->progressed.add(transfer, [transfer, result] {
        // The larger of what has arrived and what was announced: an announced 20 MiB stops the
        // transfer before that much is held.
        if (std::max(transfer->body().size(), transfer->bytesTotal()) <= LARGEST_FILE)
            return;
        transfer->cancel();
        result.fail(PictureError::UNREADABLE);
    });
    transfer->completed.add(transfer, [transfer, decode, result] { decode(transfer->body(), result); });
    transfer->failed.add(transfer, [result] { result.fail(PictureError::DOWNLOAD_FAILED); });
    return result;
}

}

Future<Ref<BitmapData>> loadPicture(const std::string& url, int halvedTo)
{
    return fetch<Ref<BitmapData>>(url, [halvedTo](std::string bytes, const TriggerFuture<Ref<BitmapData>>& result) {
        decodeInBackground<Ref<BitmapData>>(std::move(bytes), result, [halvedTo](std::string, const auto& picture) {
            if (halvedTo > 0)
                picture->pixels().reduceAhead(halvedTo);
            return picture;
        });
    });
}

Future<PictureFile> loadPictureFile(const std::string& url, bool isWhole)
{
    return fetch<PictureFile>(url, [isWhole](std::string bytes, const TriggerFuture<PictureFile>& result) {
        decodeInBackground<PictureFile>(std::move(bytes), result, [isWhole](std::string file, const auto& picture) {
            // Taken from the decoded picture, so the size is known even where the picture itself
            // is then dropped.
            const auto size = picture->rect().size();
            return PictureFile { std::move(file), isWhole ? picture : nullptr, size };
        });
    });
}

Future<Ref<BitmapData>> decodePicture(std::string bytes, int narrowTo)
{
    const TriggerFuture<Ref<BitmapData>> result;
    decodeInBackground<Ref<BitmapData>>(std::move(bytes), result,
        [narrowTo](std::string, const auto& picture) { return narrowTo > 0 ? picture->narrowed(narrowTo) : picture; });
    return result;
}

}
