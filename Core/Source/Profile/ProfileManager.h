#pragma once
// The players' profiles and the settings of the installation: the profiles
// folder, the global configuration file "GlobalProfile.prf", every profile
// file with its backup, the active profile, the transient default profile,
// named global properties, the achievement record, cheat mode and the
// automatic sign-in of the player into the project's login services.

#include "Core/Source/Profile/IProfile.h"
#include "Core/Source/Profile/IProfileManager.h"
#include "Core/Source/ProjectObjects/ProjectSettings.h"
#include "Core/Source/Services/RootLink.h"

#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace zk {

class CProfile;
class IRootServices;

class IXMLNode;

class CProfileManager : public IProfileManager {
public:
    // Game settings ("game.json" keys): the value of a key, false when unset.
    // Without one the engine's JSON store answers.
    using SettingLookup = std::function<bool(const std::string& key, std::string& out)>;
    // Text of a dictionary key in the current language. Without one the
    // engine's locale system answers.
    using TextLookup = std::function<std::string(const std::string& key)>;
    // The login service of a kind, or empty.
    using LoginServiceLookup = std::function<std::shared_ptr<ILoginService>(Credentials::Type)>;

    static std::shared_ptr<CProfileManager> GetInstance();
    static std::shared_ptr<CProfileManager> CreateInstance(SettingLookup settings = {});
    // The manager the engine root creates: handed the root's services, some
    // of which (locale, renderer, audio) are made after it.
    static std::shared_ptr<CProfileManager> CreateInstance(TRootLink<IRootServices> root);
    static void DestroyInstance();

    // Made with nothing handed in, it reads the service table.
    explicit CProfileManager(SettingLookup settings = {});
    CProfileManager(TRootLink<IRootServices> root, SettingLookup settings);

    bool LoadGlobalSettings() override;
    bool LoadProfiles() override;
    bool SaveProfiles() override;
    void Reset() override;
    std::shared_ptr<IProfile> CreateNewProfile(const std::string& name, bool isDefault) override;
    void SetActiveProfile(const std::shared_ptr<IProfile>& profile) override;
    int32_t GetProfileCount() const override { return static_cast<int32_t>(m_Profiles.size()); }
    int32_t GetMaxProfilesCount() const override { return m_MaxProfiles; }
    std::shared_ptr<IProfile> FindProfile(const std::string& name) const override;
    std::shared_ptr<IProfile> GetProfile(int32_t index) const override;
    std::shared_ptr<IProfile> GetActiveProfile() const override { return m_ActiveProfile; }
    bool IsValidProfileName(const std::string& name) const override;
    bool DeleteProfile(const std::shared_ptr<IProfile>& profile) override;
    bool DeleteSave(const std::shared_ptr<IProfile>& profile, const std::string& content) override;
    bool IsFullscreen() const override { return m_FullScreen; }
    bool IsAspectCorrection() const override { return m_AspectCorrection; }
    std::string GetProfilesFolder() const override;
    void SetProject(const std::weak_ptr<CProject>& project) override { m_Project = project; }
    std::shared_ptr<CProject> GetProject() const override { return m_Project.lock(); }
    bool IsFirstRun() const override { return m_FirstRun; }
    bool IsSoundScreenShown() const override { return m_SoundScreenShown; }
    void SetSoundScreenShown(bool shown) override { m_SoundScreenShown = shown; }
    bool IsHDEnabled() const override { return m_HDEnabled; }
    void SetHDEnabled(bool on) override { m_HDEnabled = on; }
    void AuthenticatePlayer() override;
    void AddMonitor(const std::shared_ptr<IProfileMonitor>& monitor) override;
    void RemoveMonitor(const std::shared_ptr<IProfileMonitor>& monitor) override;
    void ClearAchievementCompletion() override { m_AchievementCompletion.clear(); }
    void SetAchievementCompletion(const std::string& name, bool completed) override {
        m_AchievementCompletion[name] = completed;
    }
    bool IsAchievementCompleted(const std::string& name) const override;
    const std::string& GetGlobalUserId() const override { return m_GlobalUserId; }
    void SetSettingsValue(int32_t value) override;
    bool AreBackupsEnabled() const override { return m_BackupsEnabled; }

    int32_t GetActiveProfileIndex() const;
    void SetGameName(const std::string& name) override { m_GameName = name; }
    void SetHostName(const std::string& name) override { m_HostName = name; }
    void SetDataFolderName(const std::string& name) { m_DataFolderName = name; }
    bool HasGamePlayed() const { return m_GamePlayed; }
    bool WasGamePlayed() const override { return m_GamePlayed; }
    void SetGamePlayed(bool played) override { m_GamePlayed = played; }
    int32_t GetSettingsValue() const { return m_SettingsValue; }

    bool SetGlobalProperty(const std::string& name, const std::string& value) override;
    std::string GetGlobalProperty(const std::string& name) const override;
    bool HasGlobalProperty(const std::string& name) const override;
    bool ClearGlobalProperty(const std::string& name) override;

    std::shared_ptr<IProfile> CreateDefaultProfile() { return CreateNewProfile("__default", true); }
    static bool GetSubnodeValue(const IXMLNode& node, const std::string& key, std::string& out);
    static std::shared_ptr<IXMLNode> FindChildByName(const IXMLNode& node, const std::string& name);

    static bool AreCheatsEnabled();
    static void UpdateCheatMode(const std::string& playerName);

    void HandlePendingCredential();
    void HandleCredentialsCallback(Credentials::Type kind, bool success, const std::string& error);
    void SetLoginServiceLookup(LoginServiceLookup lookup) { m_LoginServices = std::move(lookup); }

    void SetTextLookup(TextLookup lookup) { m_Texts = std::move(lookup); }
    // The key itself when no text is known for it.
    std::string Translate(const std::string& key) const;

    // Notifications for the profiles.
    void NotifyGameContentStarted(const std::shared_ptr<IProfile>& profile, const std::string& content);
    void NotifyGameContentEnded(const std::shared_ptr<IProfile>& profile, const std::string& content);
    void NotifyDifficultyChanged(const std::shared_ptr<IProfile>& profile, int32_t difficulty);

    // File name of list position n (from 1), and of its backup.
    static std::string ProfileFileName(int32_t n);
    static std::string ProfileBackupFileName(int32_t n);

private:
    TRootLink<IRootServices> m_Root;
    std::vector<std::shared_ptr<IProfileMonitor>> Monitors() const { return {m_Monitors.begin(), m_Monitors.end()}; }
    void EnsureUserId();
    void RecoverUnlistedProfiles(const std::string& folder);
    // The listed profile read from or last saved to the numbered file.
    std::shared_ptr<IProfile> FindListedFile(int32_t number) const;
    // A damaged profile's files are the player's data: renamed aside (see
    // ProfileFiles::SetAside) before anything could write over them. False
    // when one of them could not be moved.
    bool SetAsideProfileFiles(CProfile& profile);
    void SetAsideSaveFiles(const IProfile& profile);

    std::vector<std::shared_ptr<IProfile>> m_Profiles;
    // Deleted damaged profiles whose files could not be set aside yet.
    std::vector<std::shared_ptr<CProfile>> m_DeletedDamaged;
    std::shared_ptr<IProfile> m_ActiveProfile;
    bool m_FullScreen = true;
    bool m_AspectCorrection = false;
    bool m_FirstRun = true;
    bool m_SoundScreenShown = false;
    bool m_GamePlayed = false;
    bool m_HDEnabled = true;
    std::string m_GlobalUserId;
    int32_t m_SettingsValue = -1;
    std::list<std::shared_ptr<IProfileMonitor>> m_Monitors;
    bool m_ProfilesInGameFolder = false;
    std::map<std::string, bool> m_AchievementCompletion;
    int32_t m_MaxProfiles = 10;
    bool m_BackupsEnabled = true;
    std::vector<Credentials::Type> m_PendingCredentials;
    std::map<std::string, std::string> m_GlobalProperties;
    bool m_ActiveApplied = false;
    std::shared_ptr<IProfile> m_DefaultProfile;
    std::weak_ptr<CProject> m_Project;
    std::string m_GameName;
    std::string m_HostName;
    std::string m_DataFolderName;

    // Highest profile file number this session read or wrote: only files up
    // to it are ever removed by a save.
    int32_t m_KnownFileCount = 0;
    TextLookup m_Texts;
    LoginServiceLookup m_LoginServices;
};

}  // namespace zk
