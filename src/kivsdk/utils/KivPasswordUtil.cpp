/*
 * Hashes password and suffix as one text, so changing the setting changes every digest.
 */
#include "kivsdk/utils/KivPasswordUtil.h"

#include "platform/Settings.h"
#include "platform/Sha256.h"

namespace ombrix {

std::string KivPasswordUtil::hash(std::string_view password)
{
    return sha256(std::string(password) + Settings::instance().text("passwordSuffix"));
}

}
