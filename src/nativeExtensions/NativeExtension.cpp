/*
 * Connects to a native context and sorts what comes back: a status whose code matches an open
 * query completes that query, and other statuses go to the status signal.
 */
#include "nativeExtensions/NativeExtension.h"

#include "kivsdk/utils/KivTools.h"
#include "platform/Extensions.h"
#include "platform/display/BitmapData.h"

namespace ombrix {

NativeExtension::NativeExtension(std::string id, std::string contextType)
    : _id(std::move(id))
    , _contextType(std::move(contextType))
{
    connect();
}

bool NativeExtension::isPhonePlatform()
{
    return KivTools::isiOS() || KivTools::isAndroid();
}

Json NativeExtension::encode(const Ref<BitmapData>& picture)
{
    if (!picture)
        return nullptr;
    const auto png = picture->encodePng();
    return Json::binary(std::vector<std::uint8_t>(png.begin(), png.end()));
}

void NativeExtension::connect()
{
    if (!_context)
        _context = Bridge::instance().createContext(_id, _contextType);
    if (_context)
        _context->status.add(this, &NativeExtension::onStatus);
}

void NativeExtension::dispose()
{
    // _context is emptied before the context is disposed, so code that runs during disposal
    // already finds hasContext() false.
    if (const auto context = std::exchange(_context, nullptr))
        context->dispose();
}

Future<Json> NativeExtension::awaitAnswer(int ticket)
{
    // The lookup creates the entry, under the code that onStatus() will search for.
    return _openQueries[extension::answerCode(ticket)];
}

void NativeExtension::onStatus(const std::string& code, const std::string& level)
{
    // extract() takes the query out before completing it, so a second status with the same code
    // counts as an ordinary one.
    if (const auto query = _openQueries.extract(code))
        query.mapped().complete(parseJson(level).value_or(Json()));
    else
        status.dispatch(code, level);
}

}
