#include "ui/common/PlayPageLink.h"

#include "platform/Settings.h"

namespace ombrix {

std::string playPageLink()
{
    const auto address = Settings::instance().text("links.play");
    const auto scheme = address.find("://");
    return scheme == std::string::npos ? address : address.substr(scheme + 3);
}

std::string withPlayPageLink(const std::string& text)
{
    return text + " " + playPageLink();
}

}
