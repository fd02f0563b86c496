#pragma once
// The flat functions the Steam bridge resolves from the Steam client library,
// in the order it resolves them, and the shapes of those it calls.

#include "ZarnelKernel/Source/Platform/KernelCopy.h"

#include <cstdint>

#if ZK_PRIVATE_COPY

namespace ZK_NS {
namespace Internal {

enum class SteamFunction : int {
    SteamAPI_Init,
    SteamAPI_Shutdown,
    SteamAPI_IsSteamRunning,
    SteamClient,
    SteamAPI_RestartAppIfNecessary,
    SteamAPI_RunCallbacks,
    SteamAPI_RegisterCallback,
    SteamAPI_UnregisterCallback,
    SteamRemoteStorage,
    SteamRemoteStorage_IsCloudEnabledForAccount,
    SteamRemoteStorage_IsCloudEnabledForApp,
    SteamRemoteStorage_FileExists,
    SteamRemoteStorage_FileWrite,
    SteamRemoteStorage_FileRead,
    SteamRemoteStorage_GetFileSize,
    SteamRemoteStorage_FileDelete,
    SteamUser,
    SteamUser_GetSteamID,
    SteamFriends,
    SteamFriends_GetPersonaName,
    SteamFriends_ActivateGameOverlay,
    SteamFriends_ActivateGameOverlayToWebPage,
    SteamUtils,
    SteamUtils_SetOverlayNotificationPosition,
    SteamUtils_IsOverlayEnabled,
    SteamUserStats,
    SteamUserStats_RequestCurrentStats,
    SteamUserStats_SetAchievement,
    SteamUserStats_GetAchievement,
    SteamUserStats_StoreStats,
    SteamUserStats_ClearAchievement,
    SteamUserStats_GetNumAchievements,
    SteamUserStats_GetAchievementName,
    SteamApps,
    SteamApps_GetCurrentGameLanguage,
    SteamApps_GetAvailableGameLanguages,
    Count,
};

inline constexpr int kSteamFunctionCount = static_cast<int>(SteamFunction::Count);

// Shapes of the functions the bridge calls. Interfaces are opaque pointers.
using SteamInterfaceFn = void* (*)();
using SteamInterfaceBoolFn = bool (*)(void* self);
using SteamInterfaceTextFn = const char* (*)(void* self);
using SteamFileExistsFn = bool (*)(void* storage, const char* file);
using SteamFileWriteFn = bool (*)(void* storage, const char* file, const void* data, int32_t size);
using SteamFileReadFn = int32_t (*)(void* storage, const char* file, void* data, int32_t size);
using SteamFileSizeFn = int32_t (*)(void* storage, const char* file);
using SteamFileDeleteFn = bool (*)(void* storage, const char* file);
// Called through exactly the type the library exports: a call through a
// pointer of another type (an extra argument, say) is undefined behaviour.
using SteamOverlayToWebPageFn = void (*)(void* friends, const char* url);

}  // namespace Internal
}  // namespace ZK_NS

#endif  // ZK_PRIVATE_COPY
