/*
 * Plays the phone services that the library uses: network state, device facts, ids, saved
 * credentials, sharing and the social network. A test chooses the answers through public members,
 * lets the app run and then reads what was recorded. Where a callback is answered, that happens
 * inside the call that takes it, so the caller must be ready for the answer before the call
 * returns. FakeNatives shares its four fakes with each holder that services() makes, so a log-in
 * or a list of opened addresses carries over to the next holder.
 */
#pragma once

#include "kivsdk/natives/KivNativeServices.h"
#include "logic/manager/IOBFacebook.h"
#include "platform/Device.h"
#include "support/CallLog.h"

#include <map>
#include <set>

namespace ombrix {

/// Follows Device::setOnline().
struct FakeNetworkInfo : INetworkInfo {
    // Asked anew each time, so there is no copy of the state to keep in step.
    bool isConnected() const override { return Device::instance().isOnline(); }
    // Being online counts as being on Wi-Fi, so a mobile connection cannot be played with this
    // fake.
    bool isOnWifi() const override { return isConnected(); }
    Signal<>& networkChanged() override { return changed; }

    // The fake does not emit this itself: isConnected() can change without a signal.
    Signal<> changed;
};

struct FakeDeviceUtil : IDeviceUtil {
    // The leading space is part of the answer: a model "X" gives " X" here, but "X" from
    // FakeDeviceCapabilities.
    std::string getDeviceModel() const override { return ' ' + Device::instance().facts().model; }
};

struct FakeDeviceIdProvider : IDeviceIdProvider {
    Future<Unit> initialize() override { return Future<Unit>::completed(); }
    std::string getID() const override { return id; }
    std::string getIDFV() const override { return vendorId; }
    std::string getIDFA() const override { return advertisingId; }

    /// Unusable, so each profile makes up an id of its own.
    std::string id = "simulator";
    // This and the advertising id stay empty until a test fills them in.
    std::string vendorId;
    std::string advertisingId;
};

// Holds one set of credentials, which a new one replaces. With none saved the callback still runs
// and gets an empty text. `supported` is only reported and does not change what the other methods
// do.
struct FakeSingleSignOn : ISingleSignOn {
    bool isSupported() const override { return supported; }
    void setLoginCredentials(const std::string& text) override { credentials = text; }
    void getLoginCredentials(std::function<void(const std::string&)> callback) override { callback(credentials); }
    void removeLoginCredentials() override { credentials.clear(); }

    bool supported = true;
    std::string credentials;
};

/// A device that can open the given addresses and notes what it is asked to share.
struct FakeDeviceCapabilities : IDeviceCapabilities {
    bool canOpenURL(const std::string& url) const override { return openableUrls.contains(url); }
    // Noted even when canOpenURL() would say no, so a test can tell an attempt from a permitted
    // one only by comparing the two members.
    void openURL(const std::string& url) override { openedUrls.push_back(url); }
    std::string getDeviceModel() const override { return Device::instance().facts().model; }
    std::string getOSVersion() const override { return osVersion; }

    // These ways of sharing report that they are unavailable, yet a message or picture sent
    // through them is still logged.
    bool hasSmsEnabled() const override { return false; }
    bool hasTwitterEnabled() const override { return false; }
    bool canPostPictureOnTwitter() const override { return false; }
    bool hasInstagramEnabled() const override { return false; }
    bool canSaveOnDisk() const override { return false; }
    void sendMsgWithSms(const std::string& text, const std::string&) override { calls.add("sendMsgWithSms", text); }
    void sendMsgWithTwitter(const std::string& text) override { calls.add("sendMsgWithTwitter", text); }
    void redirectToTwitterAccount(const std::string&) override { }
    // Only the text is logged, here and for Instagram, so a test cannot check the picture through
    // `calls`.
    void postPictureOnTwitter(const std::string& text, const Ref<BitmapData>&) override
    {
        calls.add("postPictureOnTwitter", text);
    }
    void postPictureOnInstagram(const std::string& text, const Ref<BitmapData>&, Rect) override
    {
        calls.add("postPictureOnInstagram", text);
    }
    // Nothing is written. The callback is run without a check, so it must not be empty.
    void saveOnDisk(const Ref<BitmapData>&, std::function<void()> onComplete) override { onComplete(); }
    void redirecToRating(const std::string&, const std::string&) override { }
    void processReferralLink(const std::string&) override { }
    void redirectToPageId(const std::string&) override { }
    void openExternalApplication(const std::vector<std::string>&, const std::string&) override { }

    std::set<std::string> openableUrls;
    std::vector<std::string> openedUrls;
    std::string osVersion = "19";
    CallLog calls;
};

/// A social network that answers at once, as its public members say.
struct FakeFacebook : IOBFacebook {
    /// A login succeeds with this token, unless one of the next two is set.
    std::string token = "social-token";
    bool userCancels = false;
    std::string loginError;
    // Set by a successful log-in and cleared by logout(). A test may set it directly to start out
    // logged in, since the token and the permissions are answered from it.
    bool loggedIn = false;

    /// By user id, or under "me", "friends", "invitableFriends", "invite" and "like". Anything else is answered
    /// with null.
    Json answers;

    /// Every request dialog, as it was opened.
    std::vector<Names> invited;
    std::vector<std::pair<std::string, Json>> postedActions;
    // Filled by the test alone. Likes and unlikes sent through this fake go to `calls` and do not
    // change it.
    std::set<std::string> likedPages;
    /// The calls that have no other effect here.
    CallLog calls;

    bool isFacebookSupported() const override { return true; }
    std::string openGraphNameSpace() const override { return "ombrix"; }
    bool isLogIn() const override { return loggedIn; }
    void loginWithFacebook(Callbacks callbacks) override;
    // Pairing and both requests for permissions are plain log-ins here. The same members decide
    // the outcome, so they can be cancelled or fail even when someone is already logged in.
    void pairWithFacebook(Callbacks callbacks) override { loginWithFacebook(callbacks); }
    void askPublishPermissions(const Names&, Callbacks callbacks) override { loginWithFacebook(callbacks); }
    void askReadPermissions(const Names&, Callbacks callbacks) override { loginWithFacebook(callbacks); }
    // `token` keeps its value, so the next log-in gives the same one unless a test changes it.
    void logout() override { loggedIn = false; }
    std::string getAccessToken() const override { return loggedIn ? token : ""; }
    double getExpirationTimestamp() const override { return 0; }
    // Being logged in grants whatever is asked about, so a single missing permission cannot be
    // played.
    bool hasPermissions(const Names&) const override { return loggedIn; }

    // The answer depends neither on the fields asked for nor on a log-in, so a test that wants a
    // refusal has to put it in `answers`.
    void getMyUserInfo(AnswerCallback callback, const Names&) override { answer("me", callback); }
    // The id is itself the key, so a request for user "42" gets what `answers` holds under "42".
    void getUserInfo(const std::string& id, AnswerCallback callback, const Names&) override { answer(id, callback); }
    void getFriends(AnswerCallback callback) override { answer("friends", callback); }
    void getInvitableFriends(AnswerCallback callback) override { answer("invitableFriends", callback); }
    void inviteFriends(const std::string&, const Names& friendsArray, AnswerCallback callback, const Json&) override;

    /// Recorded as "namespace:action".
    void postOGAction(
        const std::string& nameSpace, const std::string& action, const Json& parameters, const std::string&) override;

    // The arguments are logged in this order, so calls.of("shareLink")[0][1] is the name given
    // with the first link.
    void shareLink(const std::string& link, const std::string& name, const std::string& caption,
        const std::string& description, const std::string& pictureUrl) override
    {
        calls.add("shareLink", link, name, caption, description, pictureUrl);
    }
    void sendFrictionlessRequest(const std::string& message, const std::string& actionType, const std::string& objectId,
        const Names& friendsArray, AnswerCallback callback) override;
    void registerSuffix(const std::string& suffix) override { calls.add("registerSuffix", suffix); }
    void initFacebook(const std::string& appId) override { calls.add("initFacebook", appId); }
    void activateApp() override { }
    void storePermissions(const Json&) override { }
    void deleteInvites() override { calls.add("deleteInvites"); }
    // The callback of this and the next two methods is dropped without being called, so code that
    // waits for their answer does not go on.
    void post(const FeedPost&, AnswerCallback) override { }
    void postWithGraphApi(const FeedPost&, AnswerCallback) override { }
    void queryOpenGraph(const std::string&, const Json&, AnswerCallback) override { }
    void likeOnFacebookAction(const std::string& action, const Json& parameters, AnswerCallback callback) override;
    void unlikeOnFacebookAction(const std::string& id) override { calls.add("unlikeOnFacebookAction", id); }
    void fetchLikePageOnFacebook(const std::string&) override { }
    bool isLikingPageOnFacebook(const std::string& pageId) const override { return likedPages.contains(pageId); }

private:
    // Looks up the question in `answers` at the moment of the call, so a test can change an answer
    // between two requests. An empty callback is skipped.
    void answer(std::string_view question, const AnswerCallback& callback) const;
};

/// A set of fakes that outlasts a restart, as a phone's own services do.
struct FakeNatives {
    /// A holder of them for Kiv::config(), with that storage or else the library's default.
    Ref<KivNativeServices> services(Ref<IStorageManager> storage = nullptr) const;

    // A test may change these while the app runs, and the app sees the change at its next call.
    // Replacing a pointer instead affects only holders made afterwards.
    Ref<FakeDeviceIdProvider> deviceIds = std::make_shared<FakeDeviceIdProvider>();
    Ref<FakeDeviceCapabilities> capabilities = std::make_shared<FakeDeviceCapabilities>();
    Ref<FakeFacebook> facebook = std::make_shared<FakeFacebook>();
    Ref<FakeSingleSignOn> singleSignOn = std::make_shared<FakeSingleSignOn>();
};

}
