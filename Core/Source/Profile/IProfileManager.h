#pragma once
// The profile manager as the game sees it: the players' profiles, the active
// profile, the installation's settings and the listeners told about profile
// changes. The profiles wing implements it (CProfileManager); the engine root
// publishes it (GetProfileManager).

#include "Core/Source/Profile/IProfile.h"
#include "Core/Source/Services/Services.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace zk {

class CProject;

// Told about changes of profiles and their progress.
class IProfileMonitor {
public:
    virtual ~IProfileMonitor() = default;
    virtual void OnGameContentStarted(const std::shared_ptr<IProfile>& profile, const std::string& content) = 0;
    virtual void OnGameContentEnded(const std::shared_ptr<IProfile>& profile, const std::string& content) = 0;
    virtual void OnProfilesSaved() = 0;
    virtual void OnProfileDeleted(const std::shared_ptr<IProfile>& profile) = 0;
    virtual void OnDeletingSave(const std::shared_ptr<IProfile>& profile, const std::string& content) = 0;
    virtual void OnActiveProfileChanged(const std::shared_ptr<IProfile>& profile) = 0;
    virtual void OnDifficultyChanged(const std::shared_ptr<IProfile>& profile, int32_t difficulty) = 0;
};

// A login service of one kind: Login starts signing the player in and
// answers whether it started; the callback then comes once.
class ILoginService {
public:
    using Callback = std::function<void(bool success, const std::string& error)>;
    virtual ~ILoginService() = default;
    virtual bool Login(Callback callback) = 0;
};

class IProfileManager {
public:
    virtual ~IProfileManager() = default;
    virtual bool LoadGlobalSettings() = 0;
    virtual bool LoadProfiles() = 0;
    virtual bool SaveProfiles() = 0;
    virtual void Reset() = 0;
    virtual std::shared_ptr<IProfile> CreateNewProfile(const std::string& name, bool isDefault) = 0;
    virtual void SetActiveProfile(const std::shared_ptr<IProfile>& profile) = 0;
    virtual int32_t GetProfileCount() const = 0;
    virtual int32_t GetMaxProfilesCount() const = 0;
    virtual std::shared_ptr<IProfile> FindProfile(const std::string& name) const = 0;
    virtual std::shared_ptr<IProfile> GetProfile(int32_t index) const = 0;
    virtual std::shared_ptr<IProfile> GetActiveProfile() const = 0;
    virtual bool IsValidProfileName(const std::string& name) const = 0;
    virtual bool DeleteProfile(const std::shared_ptr<IProfile>& profile) = 0;
    virtual bool DeleteSave(const std::shared_ptr<IProfile>& profile, const std::string& content) = 0;
    virtual bool IsFullscreen() const = 0;
    virtual bool IsAspectCorrection() const = 0;
    virtual std::string GetProfilesFolder() const = 0;
    virtual void SetProject(const std::weak_ptr<CProject>& project) = 0;
    virtual std::shared_ptr<CProject> GetProject() const = 0;
    virtual bool IsFirstRun() const = 0;
    virtual bool IsSoundScreenShown() const = 0;
    virtual void SetSoundScreenShown(bool shown) = 0;
    virtual bool IsHDEnabled() const = 0;
    virtual void SetHDEnabled(bool on) = 0;
    virtual void AuthenticatePlayer() = 0;
    virtual void AddMonitor(const std::shared_ptr<IProfileMonitor>& monitor) = 0;
    virtual void RemoveMonitor(const std::shared_ptr<IProfileMonitor>& monitor) = 0;
    virtual void ClearAchievementCompletion() = 0;
    virtual void SetAchievementCompletion(const std::string& name, bool completed) = 0;
    virtual bool IsAchievementCompleted(const std::string& name) const = 0;
    virtual const std::string& GetGlobalUserId() const = 0;
    virtual void SetSettingsValue(int32_t value) = 0;
    virtual bool AreBackupsEnabled() const = 0;
    // A game has been played on this installation ("Game_Played" of the
    // global settings).
    virtual void SetGamePlayed(bool played) = 0;
    virtual bool WasGamePlayed() const = 0;
    // The installation's global properties (flags): named value texts kept
    // with the local settings. Setting refuses an empty name; clearing
    // answers whether there was an entry.
    virtual bool SetGlobalProperty(const std::string& name, const std::string& value) = 0;
    virtual std::string GetGlobalProperty(const std::string& name) const = 0;
    virtual bool HasGlobalProperty(const std::string& name) const = 0;
    virtual bool ClearGlobalProperty(const std::string& name) = 0;
    // The game's and its maker's names, which name the profiles folder.
    virtual void SetGameName(const std::string& name) = 0;
    virtual void SetHostName(const std::string& name) = 0;
};

// The running engine's active profile; empty without a profile manager or
// without an active profile.
inline std::shared_ptr<IProfile> FindActiveProfile() {
    std::shared_ptr<IProfileManager> manager = GetProfileManager();
    return manager ? manager->GetActiveProfile() : nullptr;
}

}  // namespace zk
