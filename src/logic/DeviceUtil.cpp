/*
 * Passes platform questions to KivTools, except for the iPad, which is recognised by its name in
 * the device's system text.
 */
#include "logic/DeviceUtil.h"

#include "base/Text.h"
#include "kivsdk/utils/KivTools.h"
#include "platform/Device.h"

namespace ombrix {

bool DeviceUtil::isAndroid()
{
    return KivTools::isAndroid();
}

bool DeviceUtil::isiOS()
{
    return KivTools::isiOS();
}

bool DeviceUtil::isiPad()
{
    return contains(Device::instance().facts().os, "iPad");
}

}
