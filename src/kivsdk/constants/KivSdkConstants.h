#pragma once

/// The library's fixed values.
namespace ombrix::KivSdkConstants {

/// Sent with every request as "apiVersion".
inline constexpr auto API_VERSION = "1.4.0";

/// Makes the device id of our apps differ from the one that other makers derive on the same device.
inline constexpr auto DEVICE_ID_SALT = "net.quibbleware";

}
