/*
 * Runs a function by its name and sends the result of a query back later as a status, since its
 * direct return value is only true.
 */
#include "phone/extensions/PhoneExtension.h"

namespace ombrix {

std::string PhoneExtension::textArgument(const Json& arguments, std::size_t index)
{
    return toText(element(arguments, index));
}

Json PhoneExtension::handleCall(const std::string& function, const Json& arguments)
{
    const auto found = _functions.find(function);
    return found == _functions.end() ? Json() : found->second(arguments);
}

bool PhoneExtension::answer(const Json& arguments, const Json& value)
{
    // The ticket comes last, after the query's own arguments, and the status code is derived from
    // it.
    const int ticket = toInt32(element(arguments, arguments.size() - 1));
    postStatus(extension::answerCode(ticket), toJsonText(value));
    return true;
}

bool PhoneExtension::answer(const Json& arguments, const Future<Json>& value)
{
    value.onSuccess(this, [this, arguments](const Json& result) { answer(arguments, result); });
    value.onError(this, [this, arguments] { answer(arguments, Json()); });
    return true;
}

}
