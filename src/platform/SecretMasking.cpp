#include "platform/SecretMasking.h"

#include "base/Json.h"
#include "base/Lists.h"
#include "base/Text.h"

#include <array>

namespace ombrix {

namespace {

constexpr auto MASK = "***";
constexpr auto SECRET_NAMES = std::to_array<std::string_view>({
    "authToken",
    // A real-time channel's name is all it takes to read that player's messages.
    "channelNames",
    "channels",
    "deviceToken",
    "emailToken",
    "fbToken",
    "newPasswordHash",
    "passwordHash",
    // With the address, it signs the new account in again for a while.
    "requestKey",
    "subscribeKey",
    "token",
});

void maskMembers(Json& value)
{
    if (value.is_string())
        value = maskSecrets(toText(value));
    if (!value.is_structured())
        return;
    for (const auto& entry : value.items()) {
        if (includes(SECRET_NAMES, entry.key()) && !entry.value().is_null())
            entry.value() = MASK;
        else
            maskMembers(entry.value());
    }
}

/// Masks what follows `name=` up to the next variable, and all that follows `name"`.
void maskAfter(std::string& text, std::string_view name)
{
    for (auto at = text.find(name); at != std::string::npos; at = text.find(name, at)) {
        at += name.size();
        const auto rest = std::string_view(text).substr(at);
        if (rest.starts_with('='))
            text.replace(at + 1, rest.substr(1).find('&'), MASK);
        else if (rest.starts_with('"') || rest.starts_with('\\'))
            text.replace(at, std::string::npos, MASK);
    }
}

}

std::string maskSecrets(std::string_view text)
{
    std::string masked(text);
    if (std::ranges::none_of(SECRET_NAMES, [&](std::string_view name) { return contains(text, name); }))
        return masked;

    if (auto value = parseJson(text); value && value->is_structured()) {
        maskMembers(*value);
        return toJsonText(*value);
    }
    for (const auto name : SECRET_NAMES)
        maskAfter(masked, name);
    return masked;
}

FormFields maskSecretFields(FormFields fields)
{
    for (auto& [name, value] : fields)
        value = includes(SECRET_NAMES, name) ? MASK : maskSecrets(value);
    return fields;
}

}
