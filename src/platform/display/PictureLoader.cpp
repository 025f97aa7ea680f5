#include "platform/display/PictureLoader.h"

#include "base/Text.h"
#include "platform/Http.h"
#include "platform/qt/Pixels.h"

namespace ombrix {

namespace {

using Result = TriggerFuture<Ref<BitmapData>>;

constexpr std::size_t LARGEST_FILE = 16 * 1024 * 1024;

bool isWebAddress(const std::string& address)
{
    const auto url = Url::parse(address);
    return url && (toLower(url->scheme) == "http" || toLower(url->scheme) == "https");
}

void decodeInBackground(std::string bytes, int halvedTo, const Result& result)
{
    const auto picture = std::make_shared<Ref<BitmapData>>();
    EventLoop::instance().runInBackground(
        [bytes = std::move(bytes), halvedTo, picture] {
            if ((*picture = BitmapData::decode(bytes)) && halvedTo > 0)
                (*picture)->pixels().reduceAhead(halvedTo);
        },
        [picture, result] {
            if (*picture)
                result.complete(*picture);
            else
                result.fail(PictureError::UNREADABLE);
        });
}

}

Future<Ref<BitmapData>> loadPicture(const std::string& url, int halvedTo)
{
    const Result result;
    if (!isWebAddress(url)) {
        EventLoop::instance().post([result] { result.fail(PictureError::BAD_ADDRESS); });
        return result;
    }

    auto* transfer = HttpTransport::instance().send({ .url = url }).get();
    transfer->progressed.add(transfer, [transfer, result] {
        if (std::max(transfer->body().size(), transfer->bytesTotal()) <= LARGEST_FILE)
            return;
        transfer->cancel();
        result.fail(PictureError::UNREADABLE);
    });
    transfer->completed.add(
        transfer, [transfer, halvedTo, result] { decodeInBackground(transfer->body(), halvedTo, result); });
    transfer->failed.add(transfer, [result] { result.fail(PictureError::DOWNLOAD_FAILED); });
    return result;
}

}
