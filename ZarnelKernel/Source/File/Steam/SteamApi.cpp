#include "ZarnelKernel/Source/File/Steam/SteamApi.h"

#if ZK_PRIVATE_COPY

namespace ZK_NS {
namespace Internal {

const char* const kSteamFunctionNames[kSteamFunctionCount] = {
    "SteamAPI_Init",
    "SteamAPI_Shutdown",
    "SteamAPI_IsSteamRunning",
    "SteamClient",
    "SteamAPI_RestartAppIfNecessary",
    "SteamAPI_RunCallbacks",
    "SteamAPI_RegisterCallback",
    "SteamAPI_UnregisterCallback",
    "SteamRemoteStorage",
    "SteamAPI_ISteamRemoteStorage_IsCloudEnabledForAccount",
    "SteamAPI_ISteamRemoteStorage_IsCloudEnabledForApp",
    "SteamAPI_ISteamRemoteStorage_FileExists",
    "SteamAPI_ISteamRemoteStorage_FileWrite",
    "SteamAPI_ISteamRemoteStorage_FileRead",
    "SteamAPI_ISteamRemoteStorage_GetFileSize",
    "SteamAPI_ISteamRemoteStorage_FileDelete",
    "SteamUser",
    "SteamAPI_ISteamUser_GetSteamID",
    "SteamFriends",
    "SteamAPI_ISteamFriends_GetPersonaName",
    "SteamAPI_ISteamFriends_ActivateGameOverlay",
    "SteamAPI_ISteamFriends_ActivateGameOverlayToWebPage",
    "SteamUtils",
    "SteamAPI_ISteamUtils_SetOverlayNotificationPosition",
    "SteamAPI_ISteamUtils_IsOverlayEnabled",
    "SteamUserStats",
    "SteamAPI_ISteamUserStats_RequestCurrentStats",
    "SteamAPI_ISteamUserStats_SetAchievement",
    "SteamAPI_ISteamUserStats_GetAchievement",
    "SteamAPI_ISteamUserStats_StoreStats",
    "SteamAPI_ISteamUserStats_ClearAchievement",
    "SteamAPI_ISteamUserStats_GetNumAchievements",
    "SteamAPI_ISteamUserStats_GetAchievementName",
    "SteamApps",
    "SteamAPI_ISteamApps_GetCurrentGameLanguage",
    "SteamAPI_ISteamApps_GetAvailableGameLanguages",
};

}  // namespace Internal
}  // namespace ZK_NS

#endif  // ZK_PRIVATE_COPY
