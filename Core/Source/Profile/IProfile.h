#pragma once
// One player's persistent state as the rest of the engine sees it: name,
// audio and display preferences, difficulty, per-content progress, tutorial
// and objective state, and the index that names the player's save files.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zk {

class CHierarchyObject;
class CPredefinedGameDifficulty;
struct SDifficultyParameters;

class IProfile {
public:
    virtual ~IProfile() = default;

    virtual std::string GetName() const = 0;
    virtual float GetSoundVolume() const = 0;
    virtual float GetMusicVolume() const = 0;
    virtual float GetVoiceoversVolume() const = 0;
    virtual bool IsCustomCursor() const = 0;
    virtual int32_t GetDifficulty() const = 0;
    virtual std::shared_ptr<CPredefinedGameDifficulty> GetDifficultyPreset() const = 0;
    virtual int32_t GetDifficultyPresetIndex() const = 0;
    virtual float GetMinigameDifficulty() const = 0;
    virtual float GetHODifficulty() const = 0;
    virtual void SetSoundVolume(float volume) = 0;
    virtual void SetMusicVolume(float volume) = 0;
    virtual void SetVoiceoversVolume(float volume) = 0;
    virtual void SetCustomCursor(bool on) = 0;
    virtual void SetDifficulty(int32_t difficulty) = 0;
    virtual std::string GetSaveName(const std::string& base) const = 0;
    virtual std::string GetBackupSaveName(const std::string& base) const = 0;
    virtual bool IsCorrupted() const = 0;
    virtual void GetStartedGameContents(std::vector<std::string>& out) const = 0;
    virtual int32_t GetGameProgress(const std::string& content) const = 0;
    virtual int32_t PushProgress(const std::string& content, float overall) = 0;
    virtual void StartGameContent(const std::string& content) = 0;
    virtual void EndGameContent(const std::string& content) = 0;
    virtual bool IsGameContentStarted(const std::string& content) const = 0;
    virtual bool HasCEContentBeenUnlocked() const = 0;
    virtual bool HaveExtrasBeenUnlocked() const = 0;
    virtual void MarkCEContentUnlocked() = 0;
    virtual void MarkExtrasUnlocked() = 0;
    virtual void EnableGameContent(const std::string& name) = 0;
    virtual bool IsGameContentEnabled(const std::string& name) const = 0;
    virtual bool IsCEContentNotifyShown() const = 0;
    virtual void SetCEContentNotifyShown() = 0;
    virtual bool IsExtrasNotifyShown() const = 0;
    virtual void SetExtrasNotifyShown() = 0;
    virtual void SetVoiceoversEnabled(bool on) = 0;
    virtual bool AreVoiceoversEnabled() const = 0;
    virtual void SetTutorialEnabled(bool on) = 0;
    virtual bool IsTutorialEnabled() = 0;
    virtual void SkipTutorialGroup(const std::string& group) = 0;
    virtual void UnskipTutorialGroup(const std::string& group) = 0;
    virtual bool IsTutorialGroupSkipped(const std::string& group) const = 0;
    // Brings the record of skipped tutorial groups up to date with the
    // project's groups: a group added since is recorded as not skipped.
    // True when a group was added.
    virtual bool SyncTutorialGroups() = 0;
    virtual void SetLeftHandedMode(bool on) = 0;
    virtual bool IsLeftHandedMode() const = 0;
    virtual int32_t GetGamePlayedTime(const std::string& content) const = 0;
    virtual void SetGamePlayedTime(const std::string& content, int32_t time) = 0;
    // The diary's objectives, read through their reflected fields ("Title",
    // "Description", "Use in live tile", "Associated live tile graphic").
    virtual void AddLastObjective(CHierarchyObject* objective) = 0;
    virtual void RemoveLastObjective(CHierarchyObject* objective) = 0;
    virtual void ResetDifficultyParameters() = 0;
    virtual SDifficultyParameters& GetDifficultyParameters() = 0;
    virtual float GetGamma() const = 0;
    virtual void SetGamma(float gamma) = 0;
    virtual bool AreVibrationsEnabled() const = 0;
    virtual void SetVibrationsEnabled(bool on) = 0;
    virtual bool IsTransient() const = 0;
    virtual void SetTransient(bool transient) = 0;
};

}  // namespace zk
