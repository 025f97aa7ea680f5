#pragma once

/// The keys under which the library keeps its files in the host's storage.
namespace ombrix::kivsdk::KivSdkStorageConstants {

inline constexpr char DEVICE_ID_LOCAL_STORAGE_KEY[] = "kivDeviceId.txt";
inline constexpr char ME_BASE_DATA_KEY[] = "kivMyUserData.amf";
inline constexpr char DB_KEY[] = "data.db";
inline constexpr char DB_VERSION_KEY[] = "dataVersion.txt";

/// A database written under another version is deleted.
inline constexpr char DB_VERSION[] = "6";

}
