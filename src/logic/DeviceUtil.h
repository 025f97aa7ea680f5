#pragma once

namespace ombrix {

/// Which platform the app runs on.
class DeviceUtil {
public:
    static bool isAndroid();
    static bool isiOS();
    static bool isiPad();
};

}
