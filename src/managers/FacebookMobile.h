#pragma once

#include "logic/manager/IOBFacebook.h"
#include "nativeExtensions/NativeExtension.h"

#include <set>

namespace ombrix {

/// The social network, through its extension, which also keeps the login between runs. Without the extension every
/// request is answered at once, as a failure.
///
/// A second login, pairing or request for permissions replaces the callbacks of the first of its kind.
class FacebookMobile final : public Owner, public IOBFacebook {
public:
    FacebookMobile();

    void registerSuffix(const std::string& suffix) override { _suffix = suffix; }
    void initFacebook(const std::string& appId) override;
    void activateApp() override;
    std::string openGraphNameSpace() const override;
    bool isFacebookSupported() const override { return _extension.isSupported(); }

    bool isLogIn() const override;
    void loginWithFacebook(Callbacks callbacks) override;
    void pairWithFacebook(Callbacks callbacks) override;
    void logout() override;
    std::string getAccessToken() const override;
    double getExpirationTimestamp() const override;

    void storePermissions(const Json& permissions) override;
    bool hasPermissions(const Names& permissions) const override;
    /// Being granted only some of them counts as cancelled.
    void askPublishPermissions(const Names& permissions, Callbacks callbacks) override;
    void askReadPermissions(const Names& permissions, Callbacks callbacks) override;

    void getMyUserInfo(AnswerCallback callback, const Names& fields = {}) override;
    void getUserInfo(const std::string& userId, AnswerCallback callback, const Names& fields = {}) override;
    void getFriends(AnswerCallback callback) override;
    void getInvitableFriends(AnswerCallback callback) override;

    void inviteFriends(const std::string& message, const Names& friendsArray, AnswerCallback callback = {},
        const Json& data = {}) override;
    void sendFrictionlessRequest(const std::string& message, const std::string& actionType, const std::string& objectId,
        const Names& friendsArray, AnswerCallback callback = {}) override;
    void deleteInvites() override;

    void post(const FeedPost& story, AnswerCallback callback = {}) override;
    void shareLink(const std::string& link, const std::string& name, const std::string& caption,
        const std::string& description, const std::string& pictureUrl) override;
    /// The callback is never called.
    void postWithGraphApi(const FeedPost& story, AnswerCallback callback = {}) override;

    /// Android sends it only with the permission to publish.
    void postOGAction(const std::string& nameSpace, const std::string& action, const Json& parameters,
        const std::string& method = "POST") override;
    /// Phones do not offer this.
    void queryOpenGraph(const std::string&, const Json&, AnswerCallback) override { }

    void likeOnFacebookAction(const std::string& action, const Json& parameters, AnswerCallback callback = {}) override;
    void unlikeOnFacebookAction(const std::string& likeActionId) override;
    void fetchLikePageOnFacebook(const std::string& pageId) override;
    bool isLikingPageOnFacebook(const std::string& pageId) const override { return _likedPages.contains(pageId); }

private:
    void askPermissions(const char* function, const Names& permissions, Callbacks callbacks);
    void confirmPermissions(const Names& permissions);

    Future<Json> request(const std::string& path, const Json& parameters = {}, const std::string& method = "GET");
    Future<Json> requestFields(const std::string& path, const Names& fields);
    Future<Json> requestMe(const Names& fields);
    void openRequestDialog(
        const std::string& message, const Names& friendsArray, const Json& data, AnswerCallback callback);

    NativeExtension _extension;
    std::string _suffix;
    Callbacks _loginCallbacks;
    Callbacks _pairingCallbacks;
    Callbacks _permissionCallbacks;
    /// The status of each by its name.
    std::map<std::string, std::string> _permissions;
    std::set<std::string> _likedPages;
};

}
