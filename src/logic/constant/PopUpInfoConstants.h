/*
 * Fixes the ids by which callers name these pop-ups; they are plain strings, so a changed letter
 * still compiles but names another id.
 */
#pragma once

/// The ids of the pop-ups that inform or ask.
namespace ombrix::PopUpInfoConstants {

inline constexpr auto RESET_PASSWORD_EMAIL_SENT = "popupInfo.constants.pwdEmailSent";
inline constexpr auto CONFIRM_PURCHASE = "popupInfo.constants.confirmPurchase";
inline constexpr auto CONFIRM_BLOCK_USER = "popupInfo.constants.blockUser";
inline constexpr auto CONFIRM_PARLENDO_REDIRECT = "popupInfo.constants.parlendoRedirect";
inline constexpr auto CONFIRM_UNBLOCK_USER = "popupInfo.constants.unblockUser";

}
