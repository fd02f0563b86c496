// A stand-in for the Steam client library: exports the flat functions the
// bridge resolves, with behaviour scripted by environment variables read on
// every call:
//   FAKE_STEAM_LANGUAGES  available game languages (unset: none, null result)
//   FAKE_STEAM_CURRENT    current game language (unset: null result)
//   FAKE_STEAM_CLIENT     "0": SteamClient returns null (Steam not initialised)
//   FAKE_STEAM_OVERLAY    "0": the overlay is disabled
//   FAKE_STEAM_CLOUD_DIR  folder that holds the remote files
//   FAKE_STEAM_WRITE_FAILS "1": every remote write fails
// Built a second time with FAKE_STEAM_WITHOUT_FILE_SIZE, it lacks one export.
// FakeSteam_* functions let a test see what the bridge asked for.
#include <sys/stat.h>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

namespace {

int g_dummy[8];
void* Iface(int i) { return &g_dummy[i]; }

std::string g_lastOverlayUrl;
int g_statsRequests = 0;
int g_writes = 0;

bool EnvIs(const char* name, const char* value) {
    const char* v = std::getenv(name);
    return v && std::strcmp(v, value) == 0;
}

std::string CloudPath(const char* file) {
    const char* dir = std::getenv("FAKE_STEAM_CLOUD_DIR");
    return std::string(dir ? dir : "/nonexistent-cloud") + "/" + file;
}

}  // namespace

#define FAKE_EXPORT extern "C" __attribute__((visibility("default")))

FAKE_EXPORT bool SteamAPI_Init() { return true; }
FAKE_EXPORT void SteamAPI_Shutdown() {}
FAKE_EXPORT bool SteamAPI_IsSteamRunning() { return true; }
FAKE_EXPORT void* SteamClient() { return EnvIs("FAKE_STEAM_CLIENT", "0") ? nullptr : Iface(0); }
FAKE_EXPORT bool SteamAPI_RestartAppIfNecessary(uint32_t) { return false; }
FAKE_EXPORT void SteamAPI_RunCallbacks() {}
FAKE_EXPORT void SteamAPI_RegisterCallback(void*, int) {}
FAKE_EXPORT void SteamAPI_UnregisterCallback(void*) {}

FAKE_EXPORT void* SteamRemoteStorage() { return Iface(1); }
FAKE_EXPORT bool SteamAPI_ISteamRemoteStorage_IsCloudEnabledForAccount(void*) { return true; }
FAKE_EXPORT bool SteamAPI_ISteamRemoteStorage_IsCloudEnabledForApp(void*) { return true; }
FAKE_EXPORT bool SteamAPI_ISteamRemoteStorage_FileExists(void* self, const char* file) {
    struct stat info;
    return self == Iface(1) && stat(CloudPath(file).c_str(), &info) == 0;
}
FAKE_EXPORT bool SteamAPI_ISteamRemoteStorage_FileWrite(void* self, const char* file, const void* data, int32_t size) {
    ++g_writes;
    if (self != Iface(1) || EnvIs("FAKE_STEAM_WRITE_FAILS", "1") || size < 0) return false;
    std::FILE* f = std::fopen(CloudPath(file).c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(data, 1, static_cast<size_t>(size), f) == static_cast<size_t>(size);
    return std::fclose(f) == 0 && ok;
}
FAKE_EXPORT int32_t SteamAPI_ISteamRemoteStorage_FileRead(void* self, const char* file, void* data, int32_t size) {
    if (self != Iface(1)) return 0;
    std::FILE* f = std::fopen(CloudPath(file).c_str(), "rb");
    if (!f) return 0;
    size_t n = std::fread(data, 1, static_cast<size_t>(size), f);
    std::fclose(f);
    return static_cast<int32_t>(n);
}
#ifndef FAKE_STEAM_WITHOUT_FILE_SIZE
FAKE_EXPORT int32_t SteamAPI_ISteamRemoteStorage_GetFileSize(void* self, const char* file) {
    struct stat info;
    if (self != Iface(1) || stat(CloudPath(file).c_str(), &info) != 0) return 0;
    return static_cast<int32_t>(info.st_size);
}
#endif
FAKE_EXPORT bool SteamAPI_ISteamRemoteStorage_FileDelete(void* self, const char* file) {
    return self == Iface(1) && std::remove(CloudPath(file).c_str()) == 0;
}

FAKE_EXPORT void* SteamUser() { return Iface(2); }
FAKE_EXPORT uint64_t SteamAPI_ISteamUser_GetSteamID(void*) { return 76561197960287930ull; }

FAKE_EXPORT void* SteamFriends() { return Iface(3); }
FAKE_EXPORT const char* SteamAPI_ISteamFriends_GetPersonaName(void*) { return "player"; }
FAKE_EXPORT void SteamAPI_ISteamFriends_ActivateGameOverlay(void*, const char*) {}
FAKE_EXPORT void SteamAPI_ISteamFriends_ActivateGameOverlayToWebPage(void* self, const char* url) {
    g_lastOverlayUrl = self == Iface(3) && url ? url : "<bad call>";
}

FAKE_EXPORT void* SteamUtils() { return Iface(4); }
FAKE_EXPORT void SteamAPI_ISteamUtils_SetOverlayNotificationPosition(void*, int) {}
FAKE_EXPORT bool SteamAPI_ISteamUtils_IsOverlayEnabled(void* self) {
    return self == Iface(4) && !EnvIs("FAKE_STEAM_OVERLAY", "0");
}

FAKE_EXPORT void* SteamUserStats() { return Iface(5); }
FAKE_EXPORT bool SteamAPI_ISteamUserStats_RequestCurrentStats(void* self) {
    ++g_statsRequests;
    return self == Iface(5);
}
FAKE_EXPORT bool SteamAPI_ISteamUserStats_SetAchievement(void*, const char*) { return true; }
FAKE_EXPORT bool SteamAPI_ISteamUserStats_GetAchievement(void*, const char*, bool* achieved) {
    if (achieved) *achieved = false;
    return true;
}
FAKE_EXPORT bool SteamAPI_ISteamUserStats_StoreStats(void*) { return true; }
FAKE_EXPORT bool SteamAPI_ISteamUserStats_ClearAchievement(void*, const char*) { return true; }
FAKE_EXPORT uint32_t SteamAPI_ISteamUserStats_GetNumAchievements(void*) { return 0; }
FAKE_EXPORT const char* SteamAPI_ISteamUserStats_GetAchievementName(void*, uint32_t) { return ""; }

FAKE_EXPORT void* SteamApps() { return Iface(6); }
FAKE_EXPORT const char* SteamAPI_ISteamApps_GetCurrentGameLanguage(void* self) {
    return self == Iface(6) ? std::getenv("FAKE_STEAM_CURRENT") : nullptr;
}
FAKE_EXPORT const char* SteamAPI_ISteamApps_GetAvailableGameLanguages(void* self) {
    return self == Iface(6) ? std::getenv("FAKE_STEAM_LANGUAGES") : nullptr;
}

// Observation points for the tests.
FAKE_EXPORT const char* FakeSteam_LastOverlayUrl() { return g_lastOverlayUrl.c_str(); }
FAKE_EXPORT int FakeSteam_StatsRequests() { return g_statsRequests; }
FAKE_EXPORT int FakeSteam_Writes() { return g_writes; }
