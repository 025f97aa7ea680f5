/*
 * Turns a pop-up's type and id into its title, message and button labels. The constructor loads
 * the default labels, and the type then picks one of two constant tables, in which the id is
 * looked up. A row replaces only the texts it names, so defaults are set before the lookup and
 * exceptions for single ids come after it. Everything is translated during construction, so a
 * later change of language does not reach an existing presenter. The static methods stand apart
 * from this: they ask about the device anew at each call.
 */
#include "logic/presentation/PopUpViewPresenter.h"

#include "base/Text.h"
#include "kivsdk/constants/KivSdkErrors.h"
#include "kivsdk/constants/KivSdkFeedback.h"
#include "kivsdk/services/chat/KivMessage.h"
#include "logic/constant/PopUpErrorConstants.h"
#include "logic/constant/PopUpInfoConstants.h"
#include "logic/presentation/DisplayDevice.h"
#include "logic/presentation/TranslationManager.h"
#include "platform/Device.h"

namespace ombrix {

/// A row of the two tables below: the ids of a pop-up's texts, of which a null one keeps its default.
struct PopUpViewPresenter::Texts {
    // The key of the row, compared by content with the presenter's id.
    std::string_view popUpId;
    // Null keeps the title set before the lookup: the general error title in fillError(), an empty
    // one in fillInfo().
    const char* title;
    // Unlike the title and the OK label, this is not tested for null, so every row must name a
    // message.
    const char* message;
    // Only the value 2 turns the second button on. A row that gives an OK label has to state this
    // number as well, because the label comes after it.
    int buttons = 1;
    // Null keeps the OK label that the constructor loaded.
    const char* okLabel = nullptr;
};

// The two labels are loaded before the tables are searched, so that a row can replace the OK
// label. No row can change the cancel label.
PopUpViewPresenter::PopUpViewPresenter(std::string_view type, std::string id)
    : _id(std::move(id))
    , _okButtonText(TranslationManager::getText("OK_LABEL "))
    , _cancelButtonText(TranslationManager::getText("CANCEL_LABEL"))
{
    // The type only picks the table and is not kept. Any type but these three, SHARE_TYPE
    // included, is looked up among the errors.
    if (type == ONE_BUTTON_TYPE || type == CHECKBOX_TYPE || type == PARLENDO_TYPE)
        fillInfo();
    else
        fillError();
}

// Title and message start out empty here, so an id without a row leaves both of them so.
void PopUpViewPresenter::fillInfo()
{
    using namespace PopUpInfoConstants;
    // A purchase, for example, gets two buttons and "BUY_LABEL", while the Parlendo redirect gets
    // two buttons and keeps the default OK label.
    static constexpr Texts TABLE[] = {
        { RESET_PASSWORD_EMAIL_SENT, "RESET_PASSWORD_EMAIL_SENT_TITLE", "RESET_PASSWORD_EMAIL_SENT_DESC" },
        { CONFIRM_PURCHASE, "CONFIRM_PURCHASE_TITLE", "CONFIRM_PURCHASE_TITLE_DESC", 2, "BUY_LABEL" },
        { CONFIRM_BLOCK_USER, "CONFIRM_PURCHASE_TITLE", "CONFIRM_BLOCK_USER_DESC", 2, "CONFIRM_BLOCK_USER_LABEL" },
        { CONFIRM_PARLENDO_REDIRECT, "CONFIRM_PARLENDO_REDIRECT_TITLE", "CONFIRM_PARLENDO_REDIRECT_DESC", 2 },
        { CONFIRM_UNBLOCK_USER, "CONFIRM_UNBLOCK_USER_TITLE", "CONFIRM_UNBLOCK_USER_DESC", 2, "UNBLOCK_LABEL" },
    };

    // This has to come first, since the lines below rework the texts that it loads.
    fillFrom(TABLE);
    if (_id == CONFIRM_BLOCK_USER)
        _message = replaceFirst(_message, R"(\\n)", "\n");
    else if (_id == CONFIRM_UNBLOCK_USER)
        _okButtonText = toUpper(_okButtonText);
}

// Sets a general title and the id itself as the message, then lets the table replace them. An id
// without a row therefore still gives a pop-up with words in it and one button.
void PopUpViewPresenter::fillError()
{
    using namespace KivSdkErrors;
    using namespace PopUpErrorConstants;
    // Several ids may share texts, but each needs a row of its own. UNKNOWN_USER and
    // AUTHENTICATION_FAILED, for instance, both show "AUTHENTICATION_FAILED_DESC" under the
    // general title, whereas USER_NOT_FOUND brings its own title, two buttons and an OK label.
    static constexpr Texts TABLE[] = {
        { "", nullptr, "SERVER_ERROR_DESC" },
        { DEPRECATED_API_VERSION, nullptr, "DEPRECATED_API_VERSION_DESC" },
        { NOT_CONNECTED, "NOT_CONNECTED_TITLE", "NOT_CONNECTED_DESC" },
        { AUTHENTICATION_FAILED, nullptr, "AUTHENTICATION_FAILED_DESC" },
        { UNKNOWN_USER, nullptr, "AUTHENTICATION_FAILED_DESC" },
        { SERVER_ERROR, nullptr, "SERVER_ERROR_DESC" },
        { REQUEST_TIMEOUT, nullptr, "SERVER_ERROR_DESC" },
        { INVALID_INPUT, nullptr, "INVALID_INPUT_DESC" },
        { INVALID_EMAIL, nullptr, "INVALID_EMAIL_DESC" },
        { USER_ALREADY_EXISTS, "USER_ALREADY_EXISTS_TITLE", "USER_ALREADY_EXISTS_DESC" },
        { USERNAME_ALREADY_TAKEN, "USER_ALREADY_EXISTS_TITLE", "USERNAME_ALREADY_TAKEN_DESC" },
        { UNVERIFIED_USER_ALREADY_EXISTS, nullptr, "UNVERIFIED_USER_ALREADY_EXISTS_DESC" },
        { USER_NOT_FOUND, "USER_NOT_FOUND_TITLE", "USER_NOT_FOUND_DESC", 2, "USER_NOT_FOUND_LABEL" },
        { INVALID_PASSWORD, "INVALID_PASSWORD_TITLE", "INVALID_PASSWORD_DESC" },
        { TOO_FREQUENT_ATTEMPTS, nullptr, "TOO_FREQUENT_ATTEMPTS_DESC" },
        { FACEBOOK_ERROR, "FACEBOOK_ERROR_TITLE", "FACEBOOK_ERROR_DESC" },
        { INVALID_FB_TOKEN, "FACEBOOK_ERROR_TITLE", "FACEBOOK_ERROR_DESC" },
        { REQUIRE_VERIFIED_EMAIL, "REQUIRE_VERIFIED_EMAIL_TITLE", "REQUIRE_VERIFIED_EMAIL_DESC" },
        { CANCELLED_BY_SYSTEM, "FACEBOOK_ERROR_TITLE", "CANCELLED_BY_SYSTEM_DESC" },
        { LINKED_TO_ANOTHER_ACCOUNT, "FACEBOOK_ERROR_TITLE", "LINKED_TO_ANOTHER_ACCOUNT_DESC", 2,
            "LINKED_TO_ANOTHER_ACCOUNT_LABEL" },
        { DOWNLOAD_IMAGE_ERROR, nullptr, "DOWNLOAD_IMAGE_ERROR_DESC" },
        { NOT_ENOUGH_COINS_ERROR, "NOT_ENOUGH_COINS_ERROR_TITLE", "NOT_ENOUGH_COINS_ERROR_DESC", 2 },
        { NOT_ENOUGH_COINS_IN_SHOP_ERROR, "NOT_ENOUGH_COINS_ERROR_TITLE", "NOT_ENOUGH_COINS_IN_SHOP_ERROR_DESC" },
        { CHALLENGE_YOURSELF, "CHALLENGE_YOURSELF_TITLE", "CHALLENGE_YOURSELF_DESC" },
        { ALREADY_CHALLENGING, "CHALLENGE_YOURSELF_TITLE", "ALREADY_CHALLENGING_DESC" },
        { TOO_MANY_CHALLENGES_ERROR, "TOO_MANY_CHALLENGES_ERROR_TITLE", "TOO_MANY_CHALLENGES_ERROR_DESC" },
        { TOO_MANY_FACEBOOK_CHALLENGES_ERROR, "TOO_MANY_CHALLENGES_ERROR_TITLE",
            "TOO_MANY_FACEBOOK_CHALLENGES_ERROR_DESC" },
        { OPPONENT_NOT_FOUND, "OPPONENT_NOT_FOUND_TITLE", "OPPONENT_NOT_FOUND_DESC" },
        { MATCHING_FAILED, "OPPONENT_NOT_FOUND_TITLE", "MATCHING_FAILED_DESC" },
        { SERVER_IO_ERROR, nullptr, "SERVER_IO_ERROR_DESC" },
        { NO_CATEGORY_FOUND, nullptr, "NO_CATEGORY_FOUND_DESC" },
        { CANNOT_PAIR_WITH_FACEBOOK_WITHOUT_LOSING_SESSION, "FACEBOOK_ERROR_TITLE",
            "CANNOT_PAIR_WITH_FACEBOOK_WITHOUT_LOSING_SESSION_DESC" },
        { MUST_SEND_INVITE_OR_LOSE_PVP, "FACEBOOK_ERROR_TITLE", "CONFIRM_CANCEL_INVITABLE_FACEBOOK_REQUEST_DESC", 2 },
        { TURN_NOT_SENT, "TURN_NOT_SENT_TITLE", "TURN_NOT_SENT_DESC" },
        // The sign-up's own checks, and the other codes that reach a player, say what went wrong in words.
        { KivSdkFeedback::NO_FEEDBACK, nullptr, "EMPTY_EMAIL_DESC" },
        { KivSdkFeedback::USERNAME_KIV__RESERVED_ERROR, "INVALID_USERNAME_TITLE", "USERNAME_RESERVED_DESC" },
        { KivSdkFeedback::USERNAME_FIRST_CHARACTER_ERROR, "INVALID_USERNAME_TITLE", "USERNAME_FIRST_CHARACTER_DESC" },
        { KivSdkFeedback::USERNAME_TOO_SHORT_ERROR, "INVALID_USERNAME_TITLE", "USERNAME_TOO_SHORT_DESC" },
        { KivSdkFeedback::USERNAME_TOO_LONG_ERROR, "INVALID_USERNAME_TITLE", "USERNAME_TOO_LONG_DESC" },
        { KivSdkFeedback::USERNAME_DEFAULT_FORMAT_ERROR, "INVALID_USERNAME_TITLE", "USERNAME_FORMAT_DESC" },
        { USERNAME_LOCKED, nullptr, "USERNAME_LOCKED_DESC" },
        { TOO_MANY_EMAILS, nullptr, "TOO_MANY_EMAILS_DESC" },
        { ACCOUNT_CONFLICT, "FACEBOOK_ERROR_TITLE", "ACCOUNT_CONFLICT_DESC" },
        { NOT_EXPECTED_ACCOUNT, "FACEBOOK_ERROR_TITLE", "NOT_EXPECTED_ACCOUNT_DESC" },
        { ALREADY_LINKED, "FACEBOOK_ERROR_TITLE", "ALREADY_LINKED_DESC" },
        { NOT_CONNECTED_TO_FACEBOOK, "FACEBOOK_ERROR_TITLE", "FACEBOOK_ERROR_DESC" },
        { NOT_AVAILABLE, nullptr, "NOT_AVAILABLE_DESC" },
        { NOT_FOUND, nullptr, "NOT_FOUND_DESC" },
        { NOT_YOUR_TURN, nullptr, "NOT_YOUR_TURN_DESC" },
        { KivMessage::MESSAGE_ERROR_TOO_LARGE, nullptr, "MESSAGE_TOO_LARGE_DESC" },
        { MESSAGE_NOT_PREPARED_FOR_SENDING, nullptr, "SERVER_ERROR_DESC" },
        { MESSAGE_ALREADY_SENT, nullptr, "SERVER_ERROR_DESC" },
    };

    // Both defaults must be in place before fillFrom(), which would otherwise be overwritten by
    // them.
    _title = TranslationManager::getText("ERROR_TITLE");
    _message = _id;
    fillFrom(TABLE);
    // This runs after the lookup, so these words stand whatever the table gave. They are literals
    // and do not pass through the translation tables.
    if (_id == DEPRECATED_VERSION) {
        _message = "Your version is deprecated. Please update.";
        _okButtonText = "Update";
    }
}

// Copies the row for the present id into the presenter. The constructor runs it once, through
// fillInfo() or fillError().
void PopUpViewPresenter::fillFrom(std::span<const Texts> table)
{
    // The search stops at the first match, so a second row with the same id would have no effect.
    const auto row = std::ranges::find(table, _id, &Texts::popUpId);
    // Without a row, the title, message, label and single button stay as the caller set them.
    if (row == table.end())
        return;
    if (row->title)
        _title = TranslationManager::getText(row->title);
    if (row->okLabel)
        _okButtonText = TranslationManager::getText(row->okLabel);
    _message = TranslationManager::getText(row->message);
    _hasTwoButtons = row->buttons == 2;
}

bool PopUpViewPresenter::hasFacebook()
{
    return DisplayDevice::instance().hasFacebookSession();
}

bool PopUpViewPresenter::hasTwitter()
{
    return DisplayDevice::instance().hasTwitterEnabled();
}

bool PopUpViewPresenter::hasTextMessage()
{
    return DisplayDevice::instance().hasSmsEnabled();
}

// Android is ruled out first, so there the Instagram check of the display device is not even made.
bool PopUpViewPresenter::hasInstagram()
{
    return !Device::instance().facts().isAndroid() && DisplayDevice::instance().hasInstagramEnabled();
}

bool PopUpViewPresenter::hasPinterest()
{
    return DisplayDevice::instance().hasPinterest();
}

bool PopUpViewPresenter::canClosePopUp()
{
    return DisplayDevice::instance().isConnected();
}

}
