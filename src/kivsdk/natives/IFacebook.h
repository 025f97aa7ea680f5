#pragma once

#include "base/Json.h"

#include <functional>

namespace ombrix {

/// The social network: its login, permissions, graph and dialogs. A callback runs once, and may be empty.
class IFacebook {
public:
    using Names = std::vector<std::string>;

    /// Null, or an answer with an "error" member, is a failure.
    using AnswerCallback = std::function<void(const Json& answer)>;

    /// How a login or a request for permissions can end.
    struct Callbacks {
        std::function<void()> onSuccess;
        std::function<void()> onCancel;
        std::function<void(const std::string& error)> onError;
    };

    struct FeedPost {
        std::string name;
        std::string picture;
        std::string link;
        std::string caption;
        std::string description;
        /// Empty for the user's own feed.
        std::string to;
        std::string message;
        std::string source;
        std::string actions;
    };

    virtual ~IFacebook() = default;

    /// The app's URL-scheme suffix. It must come before initFacebook().
    virtual void registerSuffix(const std::string& suffix) = 0;
    virtual void initFacebook(const std::string& appId) = 0;
    virtual void activateApp() = 0;
    virtual std::string openGraphNameSpace() const = 0;
    virtual bool isFacebookSupported() const = 0;

    virtual bool isLogIn() const = 0;
    bool isLogOut() const { return !isLogIn(); }

    /// Logs in with the read permissions.
    virtual void loginWithFacebook(Callbacks callbacks) = 0;

    /// Logs in so that the login can be paired with the current account.
    virtual void pairWithFacebook(Callbacks callbacks) = 0;

    /// Also forgets the token and the permissions.
    virtual void logout() = 0;

    /// Empty without a login.
    virtual std::string getAccessToken() const = 0;
    virtual double getExpirationTimestamp() const = 0;

    /// Records the entries of the object's "data" list. An object without one forgets them all.
    virtual void storePermissions(const Json& permissions) = 0;

    /// Whether every one of them is recorded as granted.
    virtual bool hasPermissions(const Names& permissions) const = 0;
    virtual void askPublishPermissions(const Names& permissions, Callbacks callbacks) = 0;
    virtual void askReadPermissions(const Names& permissions, Callbacks callbacks) = 0;

    /// No fields means the usual ones.
    virtual void getMyUserInfo(AnswerCallback callback, const Names& fields = {}) = 0;
    virtual void getUserInfo(const std::string& userId, AnswerCallback callback, const Names& fields = {}) = 0;
    virtual void getFriends(AnswerCallback callback) = 0;
    virtual void getInvitableFriends(AnswerCallback callback) = 0;

    /// Opens the request dialog; its answer may hold "error" or "cancel". Without friends nothing happens at all.
    virtual void inviteFriends(
        const std::string& message, const Names& friendsArray, AnswerCallback callback = {}, const Json& data = {})
        = 0;

    /// Deletes the requests that the user has received, at most 20 at a time.
    virtual void deleteInvites() = 0;

    /// Opens the feed dialog.
    virtual void post(const FeedPost& story, AnswerCallback callback = {}) = 0;

    /// Posts without a dialog.
    virtual void postWithGraphApi(const FeedPost& story, AnswerCallback callback = {}) = 0;

    virtual void postOGAction(const std::string& nameSpace, const std::string& action, const Json& parameters,
        const std::string& method = "POST")
        = 0;
    virtual void queryOpenGraph(const std::string& actionUrl, const Json& parameters, AnswerCallback callback) = 0;

    virtual void likeOnFacebookAction(const std::string& action, const Json& parameters, AnswerCallback callback = {})
        = 0;
    virtual void unlikeOnFacebookAction(const std::string& likeActionId) = 0;

    /// Asks whether the user likes the page; isLikingPageOnFacebook() knows once the answer is in.
    virtual void fetchLikePageOnFacebook(const std::string& pageId) = 0;
    virtual bool isLikingPageOnFacebook(const std::string& pageId) const = 0;
};

}
