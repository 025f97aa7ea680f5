/*
 * Interprets the dialog's answer in either of its shapes. The cancellation test comes first in
 * `friendsText` and also rules out `isSent`, so a cancelled dialog yields neither recipients nor
 * success.
 */
#include "logic/model/InvitationAnswer.h"

#include "base/Text.h"
#include "base/Url.h"

namespace ombrix {

namespace {

constexpr int CANCEL_ERROR_CODE = 4201;

}

InvitationAnswer::InvitationAnswer(Json answer)
    : _answer(std::move(answer))
{
}

bool InvitationAnswer::isCancellation() const
{
    return textAt(_answer, "params").find("cancel", 1) != std::string::npos || flagAt(_answer, "cancel")
        || intAt(_answer, "error_code") == CANCEL_ERROR_CODE;
}

bool InvitationAnswer::isSent() const
{
    // Null and an empty object both count as no answer.
    const bool isEmpty = _answer.is_null() || (_answer.is_object() && _answer.empty());
    return !isEmpty && !isCancellation() && !flagAt(_answer, "error") && !hasMember(_answer, "error_code");
}

std::string InvitationAnswer::requestId() const
{
    if (flagAt(_answer, "request"))
        return textAt(_answer, "request");
    std::string id;
    // For "a=1&request=7" this gives "7"; if several parameters match, the last one wins.
    for (const auto& parameter : split(textAt(_answer, "params"), "&")) {
        if (contains(parameter, "request="))
            id = split(parameter, "=")[1];
    }
    return id;
}

std::optional<std::string> InvitationAnswer::friendsText() const
{
    if (isCancellation())
        return std::nullopt;
    if (flagAt(_answer, "params"))
        return textAt(_answer, "params");
    if (!flagAt(_answer, "request"))
        return std::nullopt;

    auto text = "request=" + requestId();
    // Request 9 to recipients 12 and 34 becomes "request=9&to%5B0%5D=12&to%5B1%5D=34".
    for (const auto& [index, recipient] : entries(member(_answer, "to")))
        text += "&" + encodeUrlComponent("to[" + index + "]") + "=" + encodeUrlComponent(toText(recipient));
    return text;
}

}
