/*
 * Shares a text, a score or a picture, and reports what the player does as actions on the social
 * network. With a native share sheet the showShare methods hand everything to it and are done.
 * Without one they open a pop-up, and askForTarget passes the chosen target to shareUsername,
 * shareScore or shareImage, which pick the channel by its type and log the share. The open graph
 * methods, the turn and the nudge show no share pop-up and do nothing where the social network is
 * not supported.
 */
#include "logic/controller/ShareController.h"

#include "base/Text.h"
#include "base/Url.h"
#include "kivsdk/core/Kiv.h"
#include "kivsdk/services/app/KivApp.h"
#include "kivsdk/services/facebook/FacebookService.h"
#include "kivsdk/services/facebook/KivFacebookProfile.h"
#include "logic/Game.h"
#include "logic/constant/AnalyticsConstants.h"
#include "logic/constant/GameConstants.h"
#include "logic/controller/GameShortcuts.h"
#include "logic/controller/SessionController.h"
#include "logic/manager/IOBFacebook.h"
#include "logic/presentation/TranslationManager.h"

namespace ombrix {

namespace {

constexpr auto LIKES_PATH = "/me/og.likes";
constexpr auto PHOTO_LINK_DESCRIPTION = "Guess iconic photos from around the world on-the-go!";
/// The social network fills an empty caption with the link's host.
constexpr auto BLANK_CAPTION = " ";
constexpr Rect INSTAGRAM_CROP { 0, 0, 100, 100 };

/// Null on a device without one.
INativeShare* shareSheet()
{
    // Null also when the sheet exists but reports that it is not supported; callers then fall back
    // on the pop-up. The pointer is borrowed from natives() and must not be deleted.
    const auto& sheet = natives().nativeShare;
    return sheet && sheet->isSupported() ? sheet.get() : nullptr;
}

void logUsernameShare(const std::string& type)
{
    natives().tracker->logEvent(AnalyticsConstants::SHARE_USERNAME, { { "type", type } });
}

// The event and the ref come first so that std::bind_front can fix them. The type stays open,
// because it is known only when a target has been chosen.
void logPictureShare(const char* event, const std::string& ref, const std::string& type)
{
    natives().tracker->logEvent(event, { { "type", type }, { "id", ref } });
}

Future<Unit> askForTarget(const char* popUpId, Ref<SharedImageData> share, const ShareWording& convertText,
    void (ShareController::*carryOut)(const SharedImageData&))
{
    // Nothing is shared or logged unless the pop-up succeeds. The wording is optional and is
    // applied to the chosen share before carryOut reads its title and body.
    return screens()
        .showSharePopUp(popUpId, std::move(share))
        .map([convertText, carryOut](const Ref<SharedImageData>& chosen) {
            if (convertText)
                convertText(*chosen);
            (ShareController::instance().*carryOut)(*chosen);
        });
}

void shareGameLink(const char* ref, const std::string& name, const std::string& description, const std::string& picture)
{
    // The link is posted only after the permission step has succeeded, which may be long after
    // this function has returned. That is why the texts are captured by value.
    SessionController::instance().askFacebookPublishPermissionsIfNecessary(ref).onSuccess([name, description, picture] {
        Game::facebook().shareLink(GameConstants::SHARE_GAME_URL(), name, BLANK_CAPTION, description, picture);
    });
}

/// The targets that take any picture.
void sharePicture(const SharedImageData& share)
{
    // A type that is none of these three does nothing here.
    auto& device = *natives().capabilities;
    if (share.type() == SharedImageData::TWITTER_TYPE)
        device.postPictureOnTwitter(share.body, share.bitmapData());
    else if (share.type() == SharedImageData::INSTAGRAM_TYPE)
        device.postPictureOnInstagram(share.body, share.bitmapData(), INSTAGRAM_CROP);
    else if (share.type() == SharedImageData::CAMERA_TYPE)
        device.saveOnDisk(share.bitmapData(), [] { screens().showNativePopUp(""); });
}

std::string graphUrl(const std::string& type, const std::string& id)
{
    const auto app = Kiv::app();
    // Only the id is encoded, so the type has to be a plain word that fits a path. The id "a/b" of
    // a picture gives a path ending in "picture/a%2Fb", which keeps the slash from starting a new
    // segment.
    return "https://" + (app ? app->host() : "") + "/facebook/graph/" + type + "/" + encodeUrlComponent(id);
}

void postAction(const char* action, const Json& properties)
{
    auto& facebook = Game::facebook();
    // Somebody who is not logged in to the social network is passed over without a message. No
    // permission is asked for here, unlike for a like.
    if (facebook.isFacebookSupported() && facebook.isLogIn())
        facebook.postOGAction(Game::config().OPENGRAPH_NAMESPACE, action, properties);
}

void postLike(const std::string& imageId, IFacebook::AnswerCallback callback = {})
{
    // Does not test for support itself; both callers do so first.
    const Json properties = { { "object", graphUrl("picture", imageId) }, { "fb:explicitly_shared", true } };
    Game::facebook().likeOnFacebookAction(LIKES_PATH, properties, std::move(callback));
}

/// The id of the like that the call made or, after the colon of the refusal, that of the one that was there.
std::string likeIdIn(const Json& answer)
{
    // An answer with the id "42" and no error has no colon to find, so "42" is returned. A refusal
    // that ends in "ID: 42" gives " 42" after its first colon, trimmed to "42". If neither yields
    // an id, the result is empty and unshareImageOpenGraph stops there.
    const auto refusal = textAt(member(answer, "error"), "message");
    const auto colon = refusal.find(':');
    return colon == std::string::npos ? textAt(answer, "id") : trim(refusal.substr(colon + 1));
}

/// Null for somebody whom no request can reach.
Ref<KivFacebookProfile> friendWithId(const std::string& facebookId)
{
    // Looks only among the profiles already cached, so a friend who has not been fetched yet
    // counts as unreachable.
    return Game::facebook().isFacebookSupported() ? Kiv::facebookService().getCachedFacebookProfile(facebookId)
                                                  : nullptr;
}

}

Future<Unit> ShareController::showShareUsernamePopUp(const ShareWording& convertText)
{
    // With the sheet the future completes as soon as the sheet has been called, so it does not
    // tell whether anything was shared. The type for the log comes from the sheet through the
    // callback.
    if (auto* sheet = shareSheet()) {
        sheet->shareText("", convertText, &logUsernameShare);
        return Future<Unit>::completed();
    }
    return askForTarget(USERNAME_POPUP, make<SharedImageData>(), convertText, &ShareController::shareUsername);
}

Future<Unit> ShareController::showShareScorePopUp(const Ref<BitmapData>& bitmap, const std::string& facebookTagText,
    const std::string& tags, const ShareWording& convertText, const std::string& ref)
{
    if (auto* sheet = shareSheet()) {
        sheet->shareBitmapData(
            bitmap, "", convertText, std::bind_front(&logPictureShare, AnalyticsConstants::SHARE_SCORE, ref));
        return Future<Unit>::completed();
    }
    // The tag text and the tags travel only by this route; the native sheet receives just the
    // bitmap and the wording.
    return askForTarget(SCORE_POPUP, make<SharedImageData>(bitmap, facebookTagText, tags, "", ref), convertText,
        &ShareController::shareScore);
}

Future<Unit> ShareController::showShareImagePopUp(const Ref<BitmapData>& bitmap, const std::string& bitmapUrl,
    const std::string& imageTitle, const ShareWording& convertText, const std::string&, const std::string& ref)
{
    if (auto* sheet = shareSheet()) {
        sheet->shareBitmapData(bitmap, imageTitle, convertText,
            std::bind_front(&logPictureShare, AnalyticsConstants::SHARE_IMAGE, ref), bitmapUrl);
        return Future<Unit>::completed();
    }
    const auto share = make<SharedImageData>(bitmap, "", "", bitmapUrl, ref);
    share->title = "I’ve guessed \"" + imageTitle + "” on Ombrix!";
    return askForTarget(IMAGE_POPUP, share, convertText, &ShareController::shareImage);
}

void ShareController::shareUsername(const SharedImageData& share)
{
    auto& device = *natives().capabilities;
    // Subject and body are encoded because a bare "&" would end the field early: "A&B" has to
    // travel as "A%26B" to stay one subject.
    if (share.type() == SharedImageData::FACEBOOK_TYPE)
        shareGameLink("popupUsername", share.title, share.body, GameConstants::SHARE_ICON_URL());
    else if (share.type() == SharedImageData::TWITTER_TYPE)
        device.sendMsgWithTwitter(share.body);
    else if (share.type() == SharedImageData::EMAIL_TYPE)
        device.openURL(
            "mailto:%20?subject=" + encodeUrlComponent(share.title) + "&body=" + encodeUrlComponent(share.body));
    else if (share.type() == SharedImageData::TEXT_TYPE)
        device.sendMsgWithSms(share.body, "");
    // Logs the choice of a target, not a delivery. A post to the social network may still be
    // waiting for the permission at this point.
    logUsernameShare(share.type());
}

void ShareController::shareScore(const SharedImageData& share)
{
    sharePicture(share);
    logPictureShare(AnalyticsConstants::SHARE_SCORE, share.ref(), share.type());
}

void ShareController::shareImage(const SharedImageData& share)
{
    // The social network and Pinterest are given the address of the picture, so they depend on
    // bitmapUrl. The targets in sharePicture receive the bitmap itself.
    if (share.type() == SharedImageData::FACEBOOK_TYPE)
        shareGameLink("popImage", share.title, PHOTO_LINK_DESCRIPTION, share.bitmapUrl());
    else if (share.type() == SharedImageData::PINTEREST_TYPE && natives().pinterest)
        natives().pinterest->pinImage(share.bitmapUrl(), GameConstants::SHARE_GAME_URL(), share.body);
    else
        sharePicture(share);
    logPictureShare(AnalyticsConstants::SHARE_IMAGE, share.ref(), share.type());
}

void ShareController::shareLevelUpOpenGraph(int level, const std::string& destinationId)
{
    // The level is sent as text, and the destination as the address of its graph page instead of
    // its bare id.
    postAction("reach_level_of",
        { { "level", std::to_string(level) }, { "destination", graphUrl("destination", destinationId) } });
}

void ShareController::shareUnlockCategoryOpenGraph(const std::string& categoryId)
{
    postAction("earn", { { "category", graphUrl("category", categoryId) } });
}

void ShareController::shareUserHasWonOpenGraph(const std::string& profileId)
{
    postAction("win", { { "profile", graphUrl("profile", profileId) } });
}

void ShareController::shareImageOpenGraph(const std::string& imageId)
{
    // Support is tested before the permission is asked for, so that no request appears on a device
    // that could not post the like anyway.
    if (Game::facebook().isFacebookSupported())
        SessionController::instance().askFacebookPublishPermissionsIfNecessary("like image").onSuccess([imageId] {
            postLike(imageId);
        });
}

void ShareController::unshareImageOpenGraph(const std::string& imageId)
{
    // Must come before postLike, which does not test for support. The like sent below either
    // creates a new one or is refused with the id of the old one, and the id found either way is
    // the one removed.
    if (!Game::facebook().isFacebookSupported())
        return;
    // Liking again is the only way to learn the like's id.
    postLike(imageId, [](const Json& answer) {
        if (const auto likeId = likeIdIn(answer); !likeId.empty())
            Game::facebook().unlikeOnFacebookAction(likeId);
    });
}

void ShareController::sendFacebookTurn(const std::string& facebookId)
{
    // A turn is only for friends who have the game installed. For anybody else the call ends
    // silently.
    if (const auto profile = friendWithId(facebookId); profile && profile->installed())
        Game::facebook().sendFrictionlessRequest(
            TranslationManager::getText("SHARE_TURN_TEXT"), "turn", "", { facebookId });
}

void ShareController::sendFacebookNudge(const std::string& facebookId)
{
    // Unlike a turn, a nudge does not depend on installed(), so it also reaches a friend who does
    // not have the game.
    if (friendWithId(facebookId)) {
        Game::facebook().sendFrictionlessRequest(TranslationManager::getText("SHARE_NUDGE_TEXT"), "askfor",
            Game::config().OPENGRAPH_NUDGE_OBJECT_ID, { facebookId });
    }
}

}
