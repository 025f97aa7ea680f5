/*
 * Compares an address's lower-cased start with the known schemes, and dispatches `opened` with the
 * address exactly as given when one matches.
 */
#include "phone/WebBrowser.h"

#include "base/Text.h"

namespace ombrix {

namespace {

constexpr std::array SCHEMES { "http://", "https://", "mailto:" };

}

bool WebBrowser::canOpen(std::string_view address)
{
    return std::ranges::any_of(SCHEMES, [&](const char* scheme) { return toLower(address).starts_with(scheme); });
}

void WebBrowser::open(const std::string& address)
{
    if (canOpen(address))
        opened.dispatch(address);
}

}
