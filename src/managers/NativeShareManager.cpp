/*
 * Opens the phone's share sheet with wording prepared for each target. The three share methods
 * build a Json description through describeSheet, add what is special to them, hand it to the
 * extension and then store the success callback. onStatus later calls that callback with the
 * chosen activity.
 */
#include "managers/NativeShareManager.h"

#include "base/Text.h"
#include "logic/constant/GameConstants.h"
#include "platform/Extensions.h"

namespace ombrix {

namespace {

namespace share = extension::share;

/// A sheet with the wording for each target. The social network allows no text to be filled in for the player.
Json describeSheet(const ShareWording& convertText, const std::optional<std::string>& link = std::nullopt)
{
    SharedImageData data;
    // Sets the type, lets the caller's converter fill in the data, and takes the body. One data
    // object serves all the types, so a converter sees the calls in a fixed order: e-mail, then
    // Facebook if there is a link, then Twitter.
    const auto wordingFor = [&](const char* type) {
        data.setType(type);
        convertText(data);
        return data.body;
    };

    Json sheet = { { "hasDefaultLink", link.has_value() }, { "facebookText", "" } };
    sheet["defaultText"] = wordingFor(SharedImageData::EMAIL_TYPE);
    if (link) {
        wordingFor(SharedImageData::FACEBOOK_TYPE);
        sheet["defaultLink"] = *link;
        sheet["facebookLink"] = "";
    }
    sheet["twitterText"] = wordingFor(SharedImageData::TWITTER_TYPE);
    return sheet;
}

}

NativeShareManager::NativeShareManager()
    : _extension(share::ID)
{
    _extension.status.add(this, &NativeShareManager::onStatus);
}

void NativeShareManager::initPinterest(const std::string& appId)
{
    _extension.call(share::INIT_FOR_PINTEREST, appId);
}

void NativeShareManager::shareText(const std::string&, const ShareWording& convertText, SuccessCallback onSuccess)
{
    _extension.call(share::SHOW, describeSheet(convertText));
    _onSuccess = std::move(onSuccess);
}

void NativeShareManager::shareUrl(
    const std::string& defaultUrl, const std::string&, const ShareWording& convertText, SuccessCallback onSuccess)
{
    Json sheet = describeSheet(convertText, defaultUrl);
    // The whole link is searched: "a/photo.jpeg" is also offered as the Pinterest image,
    // "a/photo.png" is not.
    if (contains(defaultUrl, "jpeg"))
        sheet["pinterestImageLink"] = defaultUrl;
    _extension.call(share::SHOW, sheet);
    _onSuccess = std::move(onSuccess);
}

void NativeShareManager::shareBitmapData(const Ref<BitmapData>& defaultBitmapData,
    const std::string& defaultDescription, const ShareWording& convertText, SuccessCallback onSuccess,
    const std::string& bitmapUrl)
{
    const auto playLink = GameConstants::SHARE_GAME_URL();
    Json sheet = describeSheet(convertText, playLink);
    // describeSheet has already put the e-mail wording under this key, so the description only
    // fills a gap.
    if (!flagAt(sheet, "defaultText"))
        sheet["defaultText"] = defaultDescription;
    _extension.call(share::SHOW, sheet, NativeExtension::encode(defaultBitmapData), textOrNull(bitmapUrl), playLink);
    _onSuccess = std::move(onSuccess);
}

void NativeShareManager::onStatus(const std::string& code, const std::string& activityType)
{
    // The member is emptied before the callback runs, so the callback may start another share and
    // store a new one, and a repeated SUCCESS calls nothing. Any other status leaves it waiting
    // until the next share replaces it.
    if (code == share::SUCCESS && _onSuccess)
        std::exchange(_onSuccess, nullptr)(activityType);
}

}
