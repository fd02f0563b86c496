#include "Core/Source/Profile/ProfileManager.h"
#include "Core/Source/Profile/ProfileXmlValues.h"
#include "Core/Source/Services/CheatMode.h"

#include "Core/Source/Audio/MusicManager.h"
#include "Core/Source/Audio/SoundManager.h"
#include "Core/Source/Config/Config.h"
#include "Core/Source/Cursor/Cursor.h"
#include "Core/Source/FileSystem/IFileSystem.h"
#include "Core/Source/GameObjects/Comment.h"
#include "Core/Source/JSON/JSONManager.h"
#include "Core/Source/Localization/LocaleSystem.h"
#include "Core/Source/Profile/Profile.h"
#include "Core/Source/Profile/ProfileFiles.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/RTTI/Guid.h"
#include "Core/Source/Services/RootServices.h"
#include "Core/Source/Services/ServiceTable.h"
#include "Core/Source/Services/Services.h"
#include "Core/Source/XMLParser/XMLFactory.h"
#include "NewRenderer/Source/Interfaces/GfxRendererInterface.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"
#include "ZarnelKernel/Source/Utilities/StringOps.h"
#include "ZarnelKernel/Source/Utilities/TextUtils.h"

#include <algorithm>
#include <cstdlib>

namespace zk {
namespace {

const char kGlobalFile[] = "GlobalProfile.prf";
const char kDefaultProfileName[] = "__default";
// Option naming the engine's own cheat access code; unset means none.
const char kCheatCodeOption[] = "Profiles.CheatAccessCode";
constexpr int32_t kMaxProfileFiles = 100;

bool SettingIsTrue(const std::string& text) { return text == "1" || EqualsNoCase(text, "true"); }

// "Achievement_Completion": achievement names and flags, separated by "|"
// (name|flag|name|flag...); a flag that does not parse repeats the one
// before it.
void ReadAchievementCompletion(const IXMLNode& local, std::map<std::string, bool>& out) {
    std::string achievements;
    if (!CProfileManager::GetSubnodeValue(local, "Achievement_Completion", achievements)) return;
    std::vector<std::string> pieces;
    size_t start = 0;
    for (;;) {
        const size_t bar = achievements.find('|', start);
        pieces.push_back(Trim(
            std::string_view(achievements).substr(start, bar == std::string::npos ? std::string::npos : bar - start)));
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
    bool value = false;
    for (size_t i = 0; i + 1 < pieces.size(); i += 2) {
        bool parsed = false;
        if (ParseBool(pieces[i + 1], parsed)) value = parsed;
        out[pieces[i]] = value;
    }
}

// "CustomProperties": named global properties, one "Property" child each.
void ReadGlobalProperties(const IXMLNode& local, std::map<std::string, std::string>& out) {
    std::shared_ptr<IXMLNode> properties = CProfileManager::FindChildByName(local, "CustomProperties");
    if (!properties) return;
    for (int i = 0; i < properties->GetChildCount(); ++i) {
        std::shared_ptr<IXMLNode> child = properties->GetChild(i);
        if (!child->IsNamed("Property")) continue;
        const std::string name = child->GetAttribute("name");
        if (!name.empty()) out[name] = child->GetValue();
    }
}

// A service from the root the manager was handed, or from the service table
// for a manager made with nothing handed in.
template <typename T>
std::shared_ptr<T> Ask(IRootServices* root, std::shared_ptr<T> (IRootServices::*given)(),
                       std::shared_ptr<T> (*table)()) {
    return root ? (root->*given)() : table();
}

}  // namespace

// The one manager lives in the service table; GetProfileManager reads the
// same slot.
std::shared_ptr<CProfileManager> CProfileManager::GetInstance() {
    return std::static_pointer_cast<CProfileManager>(ReadService(&SServiceTable::profileManager));
}

std::shared_ptr<CProfileManager> CProfileManager::CreateInstance(SettingLookup settings) {
    auto instance = std::make_shared<CProfileManager>(std::move(settings));
    WriteService<IProfileManager>(&SServiceTable::profileManager, instance);
    return instance;
}

void CProfileManager::DestroyInstance() {
    WriteService(&SServiceTable::profileManager, std::shared_ptr<IProfileManager>());
}

std::shared_ptr<CProfileManager> CProfileManager::CreateInstance(TRootLink<IRootServices> root) {
    auto instance = std::make_shared<CProfileManager>(std::move(root), SettingLookup());
    WriteService<IProfileManager>(&SServiceTable::profileManager, instance);
    return instance;
}

CProfileManager::CProfileManager(SettingLookup settings) : CProfileManager(TRootLink<IRootServices>(), settings) {}

CProfileManager::CProfileManager(TRootLink<IRootServices> root, SettingLookup settings) : m_Root(std::move(root)) {
    if (!settings) {
        if (std::shared_ptr<IJSONManager> store = Ask(m_Root.Get(), &IRootServices::GetJSONManager, &GetJSONManager))
            settings = [store](const std::string& key, std::string& out) { return store->GetValue(key, out); };
    }
    if (std::shared_ptr<IConfig> config = Ask(m_Root.Get(), &IRootServices::GetConfig, &GetConfig)) {
        bool inGameFolder = false;
        if (config->GetBool("PROFILES_IN_GAME_DIR", inGameFolder)) m_ProfilesInGameFolder = inGameFolder;
    }
    if (settings) {
        std::string text;
        int32_t maximum = 0;
        if (settings("max_profiles_count", text) && !text.empty() && ParseInt(Trim(text), maximum) && maximum > 0)
            m_MaxProfiles = maximum;
        text.clear();
        if (settings("disable_profile_backups", text) && !text.empty() && SettingIsTrue(Trim(text)))
            m_BackupsEnabled = false;
    }
}

std::string CProfileManager::Translate(const std::string& key) const {
    if (m_Texts) return m_Texts(key);
    std::string text;
    if (std::shared_ptr<ILocaleSystem> locale = Ask(m_Root.Get(), &IRootServices::GetLocaleSystem, &GetLocaleSystem);
        locale && locale->Translate(key, text))
        return text;
    return key;
}

std::string CProfileManager::GetProfilesFolder() const {
    if (m_ProfilesInGameFolder) return "profile/";
    // The prefix names the data folder itself: a game without a folder name
    // of its own keeps "profile/" straight in it ("program_data:/..." would
    // name the file-system root, which the file layer rightly refuses).
    return "program_data:" + (m_DataFolderName.empty() ? std::string() : m_DataFolderName + "/") + "profile/";
}

std::string CProfileManager::ProfileFileName(int32_t n) {
    return StringFormat("Profile_%s%d.prf", n < 10 ? "0" : "", static_cast<int>(n));
}

std::string CProfileManager::ProfileBackupFileName(int32_t n) {
    return StringFormat("Profile_%s%d_bak.prf", n < 10 ? "0" : "", static_cast<int>(n));
}

bool CProfileManager::GetSubnodeValue(const IXMLNode& node, const std::string& key, std::string& out) {
    if (std::shared_ptr<IXMLNode> child = FindChildByName(node, key)) {
        out = child->GetValue();
        return true;
    }
    LogWarning(__FILE__, __LINE__, "zk::CProfileManager::GetSubnodeValue", 0, "Node %s doesn't have subnode %s",
               node.GetName(), key.c_str());
    return false;
}

std::shared_ptr<IXMLNode> CProfileManager::FindChildByName(const IXMLNode& node, const std::string& name) {
    return node.FindChild(name.c_str(), 0);
}

bool CProfileManager::LoadGlobalSettings() {
    ProfileFiles::CSaveTransaction::Recover(GetProfilesFolder());
    std::shared_ptr<IXMLNode> tree = ProfileFiles::LoadTree(GetProfilesFolder() + kGlobalFile);
    if (!tree) return false;
    bool fullScreen = true, hd = true;
    profile_xml::ReadBool(*tree, "Fullscreen", fullScreen);
    profile_xml::ReadBool(*tree, "HD", hd);
    m_FullScreen = fullScreen;
    m_HDEnabled = hd;
    return true;
}

void CProfileManager::EnsureUserId() {
    // The identity stays on this machine: it is stored, never logged.
    if (m_GlobalUserId.empty()) m_GlobalUserId = GuidToString(NewGuid());
}

bool CProfileManager::LoadProfiles() {
    const char* function = "zk::CProfileManager::LoadProfiles";
    LogMessage(__FILE__, __LINE__, function, 0, "ProfileManager: Loading profiles...");
    const std::string folder = GetProfilesFolder();
    ProfileFiles::CSaveTransaction::Recover(folder);
    std::shared_ptr<IXMLNode> global = ProfileFiles::LoadTree(folder + kGlobalFile);
    // Every file this engine writes has the count; one without it was cut
    // short, and trusting it would let the next save write over profiles.
    if (global && !FindChildByName(*global, "Profiles_count")) global.reset();
    if (!global) {
        LogMessage(__FILE__, __LINE__, function, 0,
                   "ProfileManager: Profile loading skipped. Profiles data does not exists.");
        RecoverUnlistedProfiles(folder);
        EnsureUserId();
        return false;
    }
    // One folder holds both groups of keys, so the global tree is also the
    // local one.
    const IXMLNode& local = *global;
    profile_xml::ReadBool(*global, "Fullscreen", m_FullScreen);
    profile_xml::ReadBool(*global, "Aspect_correction", m_AspectCorrection);
    profile_xml::ReadBool(*global, "First_Run", m_FirstRun);
    profile_xml::ReadBool(*global, "Sound_Screen_Shown", m_SoundScreenShown);
    profile_xml::ReadBool(*global, "HD", m_HDEnabled);
    GetSubnodeValue(*global, "Global_User_ID", m_GlobalUserId);
    profile_xml::ReadInt(*global, "settings", m_SettingsValue);

    profile_xml::ReadBool(local, "Game_Played", m_GamePlayed);
    int32_t activeIndex = 0;
    profile_xml::ReadInt(local, "Active_profile_index", activeIndex);
    int32_t recorded = 0;
    profile_xml::ReadInt(local, "Profiles_count", recorded);
    const int32_t count = std::min(recorded, m_MaxProfiles);
    if (recorded > m_MaxProfiles)
        LogWarning(__FILE__, __LINE__, function, 0,
                   "ProfileManager: %d profiles recorded, %d allowed; the others stay on disk unread.",
                   static_cast<int>(recorded), static_cast<int>(m_MaxProfiles));
    ReadAchievementCompletion(local, m_AchievementCompletion);
    m_GlobalProperties.clear();
    ReadGlobalProperties(local, m_GlobalProperties);

    std::shared_ptr<IProfile> candidate;
    if (count < 1) {
        LogMessage(__FILE__, __LINE__, function, 0, "ProfileManager: No profiles to load.");
    } else {
        LogMessage(__FILE__, __LINE__, function, 0, "ProfileManager: Loading %d profiles...", static_cast<int>(count));
        m_KnownFileCount = std::max(m_KnownFileCount, count);
        for (int32_t n = 1; n <= count; ++n) {
            // The engine's start-up and the project's load both read the
            // folder: a file listed already stays listed once (the next save
            // would write every player twice).
            if (std::shared_ptr<IProfile> listed = FindListedFile(n)) {
                if (n - 1 == activeIndex && !listed->IsCorrupted()) candidate = listed;
                continue;
            }
            auto profile = std::make_shared<CProfile>();
            if (!profile->LoadProfile(folder + ProfileFileName(n), folder + ProfileBackupFileName(n))) continue;
            profile->SetFileNumber(n);
            m_Profiles.push_back(profile);
            if (profile->IsCorrupted())
                LogError(__FILE__, __LINE__, function, 0, "ProfileManager:   %s for player \"%s\" is damaged.",
                         ProfileFileName(n).c_str(), profile->GetName().c_str());
            else if (n - 1 == activeIndex)
                candidate = profile;
        }
        LogMessage(__FILE__, __LINE__, function, 0, "ProfileManager: Profiles loaded.");
        if (candidate)
            LogMessage(__FILE__, __LINE__, function, 0, "ProfileManager: Last active profile: %s",
                       candidate->GetName().c_str());
        else
            LogMessage(__FILE__, __LINE__, function, 0, "ProfileManager: Last active profile is damaged.");
    }
    if (!candidate) {
        for (const auto& profile : m_Profiles)
            if (!profile->IsCorrupted()) {
                candidate = profile;
                LogMessage(__FILE__, __LINE__, function, 0, "ProfileManager: Seleting first non-damaged profile: %s",
                           candidate->GetName().c_str());
                break;
            }
    }
    EnsureUserId();
    if (m_FirstRun) LogMessage(__FILE__, __LINE__, function, 0, "ProfileManager: First run.");
    SetActiveProfile(candidate);
    return true;
}

std::shared_ptr<IProfile> CProfileManager::FindListedFile(int32_t number) const {
    for (const auto& listed : m_Profiles)
        if (auto profile = std::dynamic_pointer_cast<CProfile>(listed); profile && profile->GetFileNumber() == number)
            return listed;
    return nullptr;
}

void CProfileManager::RecoverUnlistedProfiles(const std::string& folder) {
    // Without the global file nobody knows how many profiles there are; the
    // numbered files on disk are still the players' data. List them so that
    // the next save keeps them instead of writing over them.
    for (int32_t n = 1; n <= kMaxProfileFiles && GetProfileCount() < m_MaxProfiles; ++n) {
        if (!ProfileFiles::Exists(folder + ProfileFileName(n)) &&
            !ProfileFiles::Exists(folder + ProfileBackupFileName(n)))
            continue;
        if (FindListedFile(n)) continue;
        auto profile = std::make_shared<CProfile>();
        if (!profile->LoadProfile(folder + ProfileFileName(n), folder + ProfileBackupFileName(n))) continue;
        profile->SetFileNumber(n);
        m_Profiles.push_back(profile);
        m_KnownFileCount = n;
        LogWarning(__FILE__, __LINE__, "zk::CProfileManager::LoadProfiles", 0,
                   "ProfileManager: Recovered %s for player \"%s\" without the global configuration.",
                   ProfileFileName(n).c_str(), profile->GetName().c_str());
    }
}

bool CProfileManager::SaveProfiles() {
    const char* function = "zk::CProfileManager::SaveProfiles";
    LogMessage(__FILE__, __LINE__, function, 0, "ProfileManager: Saving profiles...");
    if (!GetProject()) {
        LogError(__FILE__, __LINE__, function, 0, "ProfileManager: Attempt to save profiles without active project.");
        return false;
    }
    const std::string folder = GetProfilesFolder();
    // The save numbers the files by list position: a damaged profile's
    // original files would be written over, so they go aside first, those of
    // damaged profiles already deleted included.
    std::vector<std::shared_ptr<CProfile>> damaged = m_DeletedDamaged;
    for (const auto& listed : m_Profiles)
        if (auto record = std::dynamic_pointer_cast<CProfile>(listed); record && record->IsCorrupted())
            damaged.push_back(record);
    for (const std::shared_ptr<CProfile>& record : damaged)
        if (!SetAsideProfileFiles(*record)) {
            LogError(__FILE__, __LINE__, function, 0,
                     "ProfileManager: Profiles not saved: the damaged profile's files could not be kept.");
            return false;
        }
    m_DeletedDamaged.clear();
    ProfileFiles::CSaveTransaction transaction(folder);

    std::shared_ptr<IXMLNode> global = CreateXMLNode();
    global->SetName("root");
    // The window mode of the running host is not known here; the stored
    // choice is what the next start uses.
    profile_xml::AddBool(*global, "Fullscreen", m_FullScreen);
    profile_xml::AddBool(*global, "Aspect_correction", false);
    profile_xml::AddBool(*global, "First_Run", false);
    profile_xml::AddBool(*global, "Sound_Screen_Shown", m_SoundScreenShown);
    profile_xml::AddBool(*global, "HD", m_HDEnabled);
    profile_xml::AddValue(*global, "Global_User_ID", m_GlobalUserId);
    profile_xml::AddInt(*global, "settings", m_SettingsValue);
    profile_xml::AddBool(*global, "Game_Played", m_GamePlayed);
    profile_xml::AddInt(*global, "Active_profile_index", GetActiveProfileIndex());
    profile_xml::AddInt(*global, "Profiles_count", GetProfileCount());
    std::string achievements;
    for (const auto& [name, completed] : m_AchievementCompletion)
        achievements += (achievements.empty() ? "" : "|") + name + "|" + (completed ? "true" : "false");
    profile_xml::AddValue(*global, "Achievement_Completion", achievements);
    std::shared_ptr<IXMLNode> properties = global->AddChild();
    properties->SetName("CustomProperties");
    for (const auto& [name, value] : m_GlobalProperties) {
        std::shared_ptr<IXMLNode> property = properties->AddChild();
        property->SetName("Property");
        property->SetAttribute("name", name);
        property->SetValue(value);
    }
    const std::string globalBytes = ProfileFiles::SerializeTree(*global);
    if (globalBytes.empty() || !transaction.Stage(kGlobalFile, globalBytes)) {
        LogError(__FILE__, __LINE__, function, 0, "ProfileManager: Failed to create global configuration file.");
        return false;
    }

    // Only numbers this session read or wrote and no longer uses go: files
    // it never loaded (above the maximum, or behind an unreadable global
    // file) are players' data it knows nothing about.
    const int32_t count = GetProfileCount();
    for (int32_t n = count + 1; n <= std::min(m_KnownFileCount, kMaxProfileFiles); ++n) {
        if (ProfileFiles::Exists(folder + ProfileFileName(n))) transaction.Delete(ProfileFileName(n));
        if (ProfileFiles::Exists(folder + ProfileBackupFileName(n))) transaction.Delete(ProfileBackupFileName(n));
    }

    if (m_Profiles.empty()) {
        LogMessage(__FILE__, __LINE__, function, 0, "ProfileManager: No profiles to save.");
    } else {
        LogMessage(__FILE__, __LINE__, function, 0, "ProfileManager: Saving %d profiles...", static_cast<int>(count));
        for (int32_t n = 1; n <= count; ++n) {
            auto profile = std::dynamic_pointer_cast<CProfile>(m_Profiles[static_cast<size_t>(n - 1)]);
            if (!profile || !profile->SaveToFile(ProfileFileName(n), ProfileBackupFileName(n), folder, &transaction))
                LogError(__FILE__, __LINE__, function, 0, "ProfileManager:   %s for player \"%s\" save failed.",
                         ProfileFileName(n).c_str(), m_Profiles[static_cast<size_t>(n - 1)]->GetName().c_str());
        }
    }
    if (!transaction.Commit()) {
        LogError(__FILE__, __LINE__, function, 0, "ProfileManager: Failed to create global configuration file.");
        return false;
    }
    m_KnownFileCount = count;
    // A damaged profile's file is now only this engine's rewrite of what it
    // could read: nothing more to keep of it.
    for (int32_t n = 1; n <= count; ++n)
        if (auto record = std::dynamic_pointer_cast<CProfile>(m_Profiles[static_cast<size_t>(n - 1)]))
            record->SetFileNumber(record->IsCorrupted() ? 0 : n);
    if (!m_Profiles.empty()) LogMessage(__FILE__, __LINE__, function, 0, "ProfileManager: Profiles saved.");
    for (const auto& monitor : Monitors()) monitor->OnProfilesSaved();
    return true;
}

void CProfileManager::Reset() {
    if (m_ActiveProfile) SetActiveProfile(nullptr);
    m_FullScreen = true;
    m_AspectCorrection = false;
    m_FirstRun = true;
    m_SoundScreenShown = false;
    m_GamePlayed = false;
    m_HDEnabled = true;
    m_GlobalUserId.clear();
    m_SettingsValue = -1;
    m_AchievementCompletion.clear();
    m_Profiles.clear();
    m_DeletedDamaged.clear();
    m_ActiveProfile.reset();
    m_PendingCredentials.clear();
}

bool CProfileManager::IsValidProfileName(const std::string& name) const {
    std::string stripped;
    for (char c : name) {
        // Control characters would only confuse the profile list on screen.
        if (static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\n') return false;
        if (c != ' ' && c != '\t' && c != '\n') stripped += c;
    }
    return !stripped.empty() && name != kDefaultProfileName && !FindProfile(name);
}

std::shared_ptr<IProfile> CProfileManager::CreateNewProfile(const std::string& name, bool isDefault) {
    LogMessage(__FILE__, __LINE__, "zk::CProfileManager::CreateNewProfile", 0, "Creating new profile %s", name.c_str());
    if (!isDefault && !IsValidProfileName(name)) return {};
    auto profile = std::make_shared<CProfile>();
    profile->SetName(name);
    int32_t index = 1;
    for (;;) {
        bool used = false;
        for (const auto& listed : m_Profiles)
            if (auto record = std::dynamic_pointer_cast<CProfile>(listed);
                record && record->GetSaveDataIndex() == index)
                used = true;
        if (!used) break;
        ++index;
    }
    profile->SetSaveDataIndex(index);
    const std::string folder = GetProfilesFolder();
    if (std::shared_ptr<CProject> project = GetProject()) {
        std::shared_ptr<IFileSystem> fileSystem = Ask(m_Root.Get(), &IRootServices::GetFileSystem, &GetFileSystem);
        for (const auto& content : project->GetGameContents()) {
            const std::string main = profile->GetSaveName(content->GetContentName()) + ".mor";
            const std::string backup = profile->GetBackupSaveName(content->GetContentName()) + ".mor";
            if (fileSystem) {
                fileSystem->DeleteFile(folder, main);
                fileSystem->DeleteFile(folder, backup);
            } else {
                ProfileFiles::Remove(folder + main);
                ProfileFiles::Remove(folder + backup);
            }
        }
    }
    if (isDefault) {
        profile->SetTransient(true);
        m_DefaultProfile = profile;
    } else {
        m_Profiles.insert(m_Profiles.begin(), profile);
        SaveProfiles();
    }
    if (!m_ActiveProfile || isDefault) SetActiveProfile(profile);
    return profile;
}

void CProfileManager::SetActiveProfile(const std::shared_ptr<IProfile>& profile) {
    if (profile == m_ActiveProfile && m_ActiveApplied) return;
    m_ActiveApplied = true;
    std::shared_ptr<CProject> project = GetProject();
    float soundVolume = project ? project->m_DefaultSoundVolume : 1.0f;
    float musicVolume = soundVolume, voiceoversVolume = soundVolume;
    float gamma = project ? project->GetDefaultGamma() : 1.0f;
    bool customCursor = true, voiceoversEnabled = true;
    std::string playerName;
    if (!profile || profile->IsCorrupted()) {
        m_ActiveProfile = m_DefaultProfile;
    } else {
        m_ActiveProfile = profile;
        soundVolume = profile->GetSoundVolume();
        musicVolume = profile->GetMusicVolume();
        voiceoversVolume = profile->GetVoiceoversVolume();
        gamma = profile->GetGamma();
        customCursor = profile->IsCustomCursor();
        voiceoversEnabled = profile->AreVoiceoversEnabled();
        playerName = profile->GetName();
    }
    // Each service may be missing (tools, start-up order, a process without
    // audio or renderer); the others still take their values.
    if (std::shared_ptr<CMusicManager> music =
            Ask(m_Root.Get(), &IRootServices::GetMusicManager, &CMusicManager::GetInstance))
        music->SetVolume(musicVolume);
    if (std::shared_ptr<CSoundManager> sound =
            Ask(m_Root.Get(), &IRootServices::GetSoundManager, &CSoundManager::GetInstance)) {
        sound->SetMasterVolume(soundVolume);
        sound->SetVoiceoverMasterVolume(voiceoversVolume);
    }
    if (std::shared_ptr<IGfxRenderer> renderer = Ask(m_Root.Get(), &IRootServices::GetRenderer, &GetRenderer))
        renderer->SetGamma(gamma);
    if (std::shared_ptr<ICursor> cursor = Ask(m_Root.Get(), &IRootServices::GetCursor, &GetCursor))
        cursor->SetCustomCursor(customCursor);
    CComment::SetVoiceoversEnabled(voiceoversEnabled);
    UpdateCheatMode(playerName);
    for (const auto& monitor : Monitors()) monitor->OnActiveProfileChanged(m_ActiveProfile);
}

std::shared_ptr<IProfile> CProfileManager::FindProfile(const std::string& name) const {
    for (const auto& profile : m_Profiles)
        if (EqualsNoCase(profile->GetName(), name)) return profile;
    return {};
}

std::shared_ptr<IProfile> CProfileManager::GetProfile(int32_t index) const {
    if (index < 0 || index >= GetProfileCount()) return {};
    return m_Profiles[static_cast<size_t>(index)];
}

int32_t CProfileManager::GetActiveProfileIndex() const {
    for (size_t i = 0; i < m_Profiles.size(); ++i)
        if (m_Profiles[i] == m_ActiveProfile) return static_cast<int32_t>(i);
    return -1;
}

bool CProfileManager::DeleteProfile(const std::shared_ptr<IProfile>& profile) {
    LogMessage(__FILE__, __LINE__, "zk::CProfileManager::DeleteProfile", 0, "Delete profile %s with save files",
               profile ? profile->GetName().c_str() : "");
    auto found = std::find(m_Profiles.begin(), m_Profiles.end(), profile);
    if (!profile || found == m_Profiles.end()) return false;
    m_Profiles.erase(found);
    if (m_ActiveProfile == profile) {
        m_ActiveProfile.reset();
        for (const auto& listed : m_Profiles)
            if (!listed->IsCorrupted()) m_ActiveProfile = listed;
        m_ActiveApplied = false;
    }
    for (const auto& monitor : Monitors()) monitor->OnProfileDeleted(profile);
    if (profile->IsCorrupted()) {
        // Kept for recovery, before the save renumbers the others' files;
        // files that would not move are tried again by every save, which
        // writes nothing until they have.
        if (auto record = std::dynamic_pointer_cast<CProfile>(profile); record && !SetAsideProfileFiles(*record))
            m_DeletedDamaged.push_back(record);
        SetAsideSaveFiles(*profile);
    } else {
        std::vector<std::string> contents;
        profile->GetStartedGameContents(contents);
        for (const std::string& content : contents) DeleteSave(profile, content);
    }
    SaveProfiles();
    return true;
}

bool CProfileManager::SetAsideProfileFiles(CProfile& profile) {
    const int32_t number = profile.GetFileNumber();
    if (number <= 0) return true;
    const std::string folder = GetProfilesFolder();
    const bool main = ProfileFiles::SetAside(folder + ProfileFileName(number));
    const bool backup = ProfileFiles::SetAside(folder + ProfileBackupFileName(number));
    if (!main || !backup) return false;
    profile.SetFileNumber(0);
    return true;
}

void CProfileManager::SetAsideSaveFiles(const IProfile& profile) {
    const std::string folder = GetProfilesFolder();
    std::shared_ptr<IFileSystem> fileSystem = Ask(m_Root.Get(), &IRootServices::GetFileSystem, &GetFileSystem);
    std::vector<std::string> contents;
    profile.GetStartedGameContents(contents);
    for (const std::string& content : contents)
        for (const std::string& name : {profile.GetSaveName(content), profile.GetBackupSaveName(content)}) {
            if (name.empty()) continue;
            // A mounted package lets go of its file before it moves.
            if (fileSystem) fileSystem->UnloadPackage(folder + name);
            ProfileFiles::SetAside(folder + name + ".mor");
        }
}

bool CProfileManager::DeleteSave(const std::shared_ptr<IProfile>& profile, const std::string& content) {
    if (!profile) return false;
    for (const auto& monitor : Monitors()) monitor->OnDeletingSave(profile, content);
    const std::string folder = GetProfilesFolder();
    const std::string main = folder + profile->GetSaveName(content);
    const std::string backup = folder + profile->GetBackupSaveName(content);
    if (std::shared_ptr<IFileSystem> fileSystem = Ask(m_Root.Get(), &IRootServices::GetFileSystem, &GetFileSystem)) {
        const bool mainMounted = fileSystem->DeletePackage(main);
        const bool backupMounted = fileSystem->DeletePackage(backup);
        return mainMounted || backupMounted;
    }
    ProfileFiles::Remove(main + ".mor");
    ProfileFiles::Remove(backup + ".mor");
    return false;
}

void CProfileManager::AddMonitor(const std::shared_ptr<IProfileMonitor>& monitor) { m_Monitors.push_back(monitor); }

void CProfileManager::RemoveMonitor(const std::shared_ptr<IProfileMonitor>& monitor) { m_Monitors.remove(monitor); }

bool CProfileManager::IsAchievementCompleted(const std::string& name) const {
    auto found = m_AchievementCompletion.find(name);
    return found != m_AchievementCompletion.end() && found->second;
}

void CProfileManager::SetSettingsValue(int32_t value) {
    if (m_SettingsValue != -1) return;
    m_SettingsValue = value;
    SaveProfiles();
}

bool CProfileManager::SetGlobalProperty(const std::string& name, const std::string& value) {
    if (name.empty()) return false;
    m_GlobalProperties[name] = value;
    return true;
}

std::string CProfileManager::GetGlobalProperty(const std::string& name) const {
    auto found = m_GlobalProperties.find(name);
    return found == m_GlobalProperties.end() ? std::string() : found->second;
}

bool CProfileManager::HasGlobalProperty(const std::string& name) const { return m_GlobalProperties.count(name) != 0; }

bool CProfileManager::ClearGlobalProperty(const std::string& name) { return m_GlobalProperties.erase(name) != 0; }

bool CProfileManager::AreCheatsEnabled() { return zk::AreCheatsEnabled(); }

void CProfileManager::UpdateCheatMode(const std::string& playerName) {
    SetCheatsEnabled(false);
    if (playerName.empty()) return;
    // No access code is built in: a developer sets one in the option file.
    std::string code;
    if (std::shared_ptr<IConfig> config = GetConfig();
        config && config->GetString(kCheatCodeOption, code) && !code.empty() && EqualsNoCase(playerName, code))
        SetCheatsEnabled(true);
    std::shared_ptr<CProfileManager> manager = GetInstance();
    std::shared_ptr<CProject> project = manager ? manager->GetProject() : nullptr;
    if (project && !project->m_CheatProfileName.empty() && EqualsNoCase(playerName, project->m_CheatProfileName))
        SetCheatsEnabled(true);
}

void CProfileManager::NotifyGameContentStarted(const std::shared_ptr<IProfile>& profile, const std::string& content) {
    for (const auto& monitor : Monitors()) monitor->OnGameContentStarted(profile, content);
}

void CProfileManager::NotifyGameContentEnded(const std::shared_ptr<IProfile>& profile, const std::string& content) {
    for (const auto& monitor : Monitors()) monitor->OnGameContentEnded(profile, content);
}

void CProfileManager::NotifyDifficultyChanged(const std::shared_ptr<IProfile>& profile, int32_t difficulty) {
    for (const auto& monitor : Monitors()) monitor->OnDifficultyChanged(profile, difficulty);
}

void CProfileManager::AuthenticatePlayer() {
    std::shared_ptr<CProject> project = GetProject();
    if (!m_LoginServices || !project) return;
    m_PendingCredentials.clear();
    for (auto kind = project->m_AutoLoginCredentials.rbegin(); kind != project->m_AutoLoginCredentials.rend(); ++kind)
        m_PendingCredentials.push_back(static_cast<Credentials::Type>(*kind));
    HandlePendingCredential();
}

void CProfileManager::HandlePendingCredential() {
    if (!m_LoginServices) return;
    while (!m_PendingCredentials.empty()) {
        const Credentials::Type kind = m_PendingCredentials.back();
        m_PendingCredentials.pop_back();
        std::shared_ptr<ILoginService> service = m_LoginServices(kind);
        if (!service) continue;
        const std::string name = Credentials::ToString(kind);
        LogMessage(__FILE__, __LINE__, "zk::CProfileManager::HandlePendingCredential", 0,
                   "Authenticating player in %s...", name.c_str());
        if (service->Login([this, kind](bool success, const std::string& error) {
                HandleCredentialsCallback(kind, success, error);
            }))
            return;
        LogMessage(__FILE__, __LINE__, "zk::CProfileManager::HandlePendingCredential", 0,
                   "Authentication was cancelled for %s.", name.c_str());
    }
}

void CProfileManager::HandleCredentialsCallback(Credentials::Type kind, bool success, const std::string& error) {
    const std::string name = Credentials::ToString(kind);
    if (success)
        LogMessage(__FILE__, __LINE__, "zk::CProfileManager::HandleCredentialsCallback", 0,
                   "Player was authenticated in %s.", name.c_str());
    else
        LogError(__FILE__, __LINE__, "zk::CProfileManager::HandleCredentialsCallback", 0,
                 "Failed to authenticate player in %s with error: %s", name.c_str(), error.c_str());
    HandlePendingCredential();
}

}  // namespace zk
