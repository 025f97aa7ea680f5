#pragma once

/// The keys under which the library keeps its files in the host's storage.
namespace ombrix::KivSdkStorageConstants {

inline constexpr auto DEVICE_ID_LOCAL_STORAGE_KEY = "kivDeviceId.txt";
inline constexpr auto ME_BASE_DATA_KEY = "kivMyUserData.amf";
inline constexpr auto DB_KEY = "data.db";
inline constexpr auto DB_VERSION_KEY = "dataVersion.txt";

/// A database written under another version is deleted.
inline constexpr auto DB_VERSION = "6";

}
