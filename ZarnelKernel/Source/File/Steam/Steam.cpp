#include "ZarnelKernel/Source/File/Steam/Steam.h"

#if ZK_PRIVATE_COPY

#include "ZarnelKernel/Source/Platform/Paths.h"
#include "ZarnelKernel/Source/Threading/Mutex.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"
#include "ZarnelKernel/Source/Utilities/TextUtils.h"

#include <algorithm>
#include <utility>

namespace ZK_NS {
namespace Internal {
namespace {

// The library's Linux name; it is only ever loaded from the executable's
// folder by absolute path, never through the loader's search path.
const char kSteamLibraryName[] = "libsteam_api.so";
const char kCloudPrefix[] = "cloud:";

// Exported names, indexed by SteamFunction.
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

const std::pair<const char*, const char*> kLanguageCodes[] = {
    {"english", "en"},    {"german", "de"},   {"french", "fr"},   {"italian", "it"},   {"koreana", "ko"},
    {"spanish", "es"},    {"schinese", "zh"}, {"tchinese", "zt"}, {"russian", "ru"},   {"japanese", "ja"},
    {"portuguese", "pp"}, {"polish", "pl"},   {"danish", "da"},   {"dutch", "nl"},     {"finnish", "fi"},
    {"norwegian", "no"},  {"swedish", "sv"},  {"thai", "th"},     {"hungarian", "hu"}, {"czech", "cs"},
    {"romanian", "ro"},   {"turkish", "tr"},  {"arabic", "ar"},   {"brazilian", "pt"}, {"bulgarian", "bg"},
    {"greek", "el"},
};

struct BridgeState {
    Mutex mutex;
    std::shared_ptr<SteamImpl> instance;
    bool tried = false;
};

BridgeState& State() {
    static BridgeState state;
    return state;
}

const char* OrText(const char* text, const char* fallback) { return text ? text : fallback; }

}  // namespace

std::shared_ptr<SteamImpl> Steam::GetInstance() {
    BridgeState& state = State();
    ScopedLock lock(state.mutex);
    if (!state.tried) {
        state.tried = true;
        std::shared_ptr<SteamImpl> bridge(new SteamImpl());
        if (bridge->Initialize()) state.instance = std::move(bridge);
    }
    return state.instance;
}

void Steam::Reset() {
    BridgeState& state = State();
    std::shared_ptr<SteamImpl> dropped;
    {
        ScopedLock lock(state.mutex);
        dropped = std::move(state.instance);
        state.instance.reset();
        state.tried = false;
    }
}

SteamImpl::~SteamImpl() {
    // No callbacks were registered, so there is nothing to unregister.
    std::fill(std::begin(m_Functions), std::end(m_Functions), nullptr);
    FreeDynamicLibrary(m_Library);
    m_Library = nullptr;
}

bool SteamImpl::Initialize() {
    std::string folder = GetExecutableFolder();
    if (!folder.empty()) m_Library = LoadDynamicLibrary(folder + kSteamLibraryName);
    if (!m_Library) {
        ZK_LOG_TRACE(0, "Steam: Failed to open SteamAPI library.");
        return false;
    }

    bool complete = true;
    for (int i = 0; i < kSteamFunctionCount; ++i) {
        m_Functions[i] = GetDynamicLibraryFunction(m_Library, kSteamFunctionNames[i]);
        if (!m_Functions[i]) {
            ZK_LOG_ERROR(0, "Steam: Failed to import symbol %s", kSteamFunctionNames[i]);
            complete = false;
        }
    }
    if (!complete) return false;

    // The bridge pumps no Steam callbacks, and its handlers would do nothing,
    // so none are registered.

    if (!Interface(SteamFunction::SteamClient)) {
        ZK_LOG_ERROR(0, "Steam: Failed to initialize interfaces, Steam is not initialized.");
        return false;
    }

    if (void* stats = Interface(SteamFunction::SteamUserStats)) {
        if (Function<SteamInterfaceBoolFn>(SteamFunction::SteamUserStats_RequestCurrentStats)(stats))
            ZK_LOG_MESSAGE(0, "Steam: Requesting current stats.");
        else
            ZK_LOG_ERROR(0, "Steam: Failed to request current stats.");
    }

    if (void* apps = Interface(SteamFunction::SteamApps)) {
        const char* available =
            Function<SteamInterfaceTextFn>(SteamFunction::SteamApps_GetAvailableGameLanguages)(apps);
        ZK_LOG_TRACE(0, "Steam: Available languages: %s", OrText(available, "<unknown>"));
        const char* current = Function<SteamInterfaceTextFn>(SteamFunction::SteamApps_GetCurrentGameLanguage)(apps);
        ZK_LOG_TRACE(0, "Steam: Current languages: %s", OrText(current, "<default>"));
    }

    for (const auto& [name, code] : kLanguageCodes) m_LanguageMap.emplace(name, code);
    return true;
}

void SteamImpl::GetUserPreferedLanguagesImpl(std::vector<std::string>& codes) {
    codes.clear();
    void* apps = Interface(SteamFunction::SteamApps);
    if (!apps) return;

    std::vector<std::string> names;
    const char* available = Function<SteamInterfaceTextFn>(SteamFunction::SteamApps_GetAvailableGameLanguages)(apps);
    Tokenize(OrText(available, ""), names, ",", true, true);
    for (const std::string& name : names) {
        auto found = m_LanguageMap.find(name);
        if (found != m_LanguageMap.end())
            codes.push_back(found->second);
        else
            ZK_LOG_WARNING(0, "Steam: Failed to map \"%s\" language.", name.c_str());
    }

    const char* current =
        OrText(Function<SteamInterfaceTextFn>(SteamFunction::SteamApps_GetCurrentGameLanguage)(apps), "");
    std::string currentCode = "en";
    auto found = m_LanguageMap.find(current);
    if (found != m_LanguageMap.end())
        currentCode = found->second;
    else
        ZK_LOG_WARNING(0, "Steam: Failed to map \"%s\" language set as current language, defaulting to english.",
                       current);

    auto position = std::find(codes.begin(), codes.end(), currentCode);
    if (position != codes.end()) std::iter_swap(codes.begin(), position);
}

bool SteamImpl::OpenUrlInOverlay(const std::string& url) {
    std::string page = url.find("://") == std::string::npos ? "http://" + url : url;
    void* utils = Interface(SteamFunction::SteamUtils);
    if (!utils || !Function<SteamInterfaceBoolFn>(SteamFunction::SteamUtils_IsOverlayEnabled)(utils)) return false;
    void* friends = Interface(SteamFunction::SteamFriends);
    if (!friends) return false;
    Function<SteamOverlayToWebPageFn>(SteamFunction::SteamFriends_ActivateGameOverlayToWebPage)(friends, page.c_str());
    return true;
}

void SteamImpl::DeleteCloudFile(const std::string& path) {
    if (path.compare(0, sizeof(kCloudPrefix) - 1, kCloudPrefix) != 0) return;
    if (void* storage = Interface(SteamFunction::SteamRemoteStorage))
        Function<SteamFileDeleteFn>(SteamFunction::SteamRemoteStorage_FileDelete)(
            storage, path.c_str() + sizeof(kCloudPrefix) - 1);
}

bool SteamImpl::CloudFileExists(const std::string& name) {
    void* storage = Interface(SteamFunction::SteamRemoteStorage);
    return storage && Function<SteamFileExistsFn>(SteamFunction::SteamRemoteStorage_FileExists)(storage, name.c_str());
}

int SteamImpl::CloudFileSize(const std::string& name) {
    void* storage = Interface(SteamFunction::SteamRemoteStorage);
    return storage ? Function<SteamFileSizeFn>(SteamFunction::SteamRemoteStorage_GetFileSize)(storage, name.c_str())
                   : 0;
}

int SteamImpl::CloudFileRead(const std::string& name, void* buffer, int size) {
    void* storage = Interface(SteamFunction::SteamRemoteStorage);
    return storage ? Function<SteamFileReadFn>(SteamFunction::SteamRemoteStorage_FileRead)(storage, name.c_str(),
                                                                                           buffer, size)
                   : 0;
}

bool SteamImpl::CloudFileWrite(const std::string& name, const void* buffer, int size) {
    void* storage = Interface(SteamFunction::SteamRemoteStorage);
    return storage &&
           Function<SteamFileWriteFn>(SteamFunction::SteamRemoteStorage_FileWrite)(storage, name.c_str(), buffer, size);
}

}  // namespace Internal
}  // namespace ZK_NS

#endif  // ZK_PRIVATE_COPY
