#pragma once
// A player profile record and its file: XML with one element per value,
// a backup copy beside it, and a 32-bit digest over the progress data that
// detects damage (it proves nothing about who wrote the file).

#include "Core/Source/Profile/IProfile.h"
#include "Core/Source/ProjectObjects/ProjectDifficultySettings.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace zk {

class IXMLNode;
class IStreamReader;
namespace ProfileFiles {
class CSaveTransaction;
}

class CProfile : public IProfile, public std::enable_shared_from_this<CProfile> {
public:
    // Defaults come from the project the profile manager knows.
    CProfile();

    std::string GetName() const override { return m_PlayerName; }
    void SetName(const std::string& name) { m_PlayerName = name; }
    float GetSoundVolume() const override { return m_SoundVolume; }
    float GetMusicVolume() const override { return m_MusicVolume; }
    float GetVoiceoversVolume() const override { return m_VoiceoversVolume; }
    bool IsCustomCursor() const override { return m_CustomCursor; }
    int32_t GetDifficulty() const override { return m_Difficulty; }
    std::shared_ptr<CPredefinedGameDifficulty> GetDifficultyPreset() const override;
    int32_t GetDifficultyPresetIndex() const override;
    float GetMinigameDifficulty() const override { return m_DifficultyParameters.MGDifficulty; }
    float GetHODifficulty() const override { return m_DifficultyParameters.HODifficulty; }
    void SetSoundVolume(float volume) override { m_SoundVolume = volume; }
    void SetMusicVolume(float volume) override { m_MusicVolume = volume; }
    void SetVoiceoversVolume(float volume) override { m_VoiceoversVolume = volume; }
    void SetCustomCursor(bool on) override { m_CustomCursor = on; }
    void SetDifficulty(int32_t difficulty) override;
    std::string GetSaveName(const std::string& base) const override;
    std::string GetBackupSaveName(const std::string& base) const override;
    bool IsCorrupted() const override { return m_Corrupted; }
    void GetStartedGameContents(std::vector<std::string>& out) const override;
    int32_t GetGameProgress(const std::string& content) const override;
    int32_t PushProgress(const std::string& content, float overall) override;
    void StartGameContent(const std::string& content) override;
    void EndGameContent(const std::string& content) override;
    bool IsGameContentStarted(const std::string& content) const override;
    bool HasCEContentBeenUnlocked() const override { return m_CEContentUnlocked; }
    bool HaveExtrasBeenUnlocked() const override { return m_ExtrasUnlocked; }
    void MarkCEContentUnlocked() override { m_CEContentUnlocked = true; }
    void MarkExtrasUnlocked() override { m_ExtrasUnlocked = true; }
    void EnableGameContent(const std::string& name) override;
    bool IsGameContentEnabled(const std::string& name) const override;
    bool IsCEContentNotifyShown() const override { return m_CEContentNotifyShown; }
    void SetCEContentNotifyShown() override { m_CEContentNotifyShown = true; }
    bool IsExtrasNotifyShown() const override { return m_ExtrasNotifyShown; }
    void SetExtrasNotifyShown() override { m_ExtrasNotifyShown = true; }
    // A change is reported to the game event reporter when there is one.
    void SetVoiceoversEnabled(bool on) override;
    bool AreVoiceoversEnabled() const override { return m_VoiceoversEnabled; }
    void SetTutorialEnabled(bool on) override { m_DifficultyParameters.TutorialEnabled = on; }
    bool IsTutorialEnabled() override;
    void SkipTutorialGroup(const std::string& group) override { SetTutorialGroup(group, true); }
    void UnskipTutorialGroup(const std::string& group) override { SetTutorialGroup(group, false); }
    bool IsTutorialGroupSkipped(const std::string& group) const override;
    bool SyncTutorialGroups() override;
    void SetLeftHandedMode(bool on) override;
    bool IsLeftHandedMode() const override { return m_LeftHandedMode; }
    int32_t GetGamePlayedTime(const std::string& content) const override;
    void SetGamePlayedTime(const std::string& content, int32_t time) override { m_GamePlayedTime[content] = time; }
    void AddLastObjective(CHierarchyObject* objective) override;
    void RemoveLastObjective(CHierarchyObject* objective) override;
    void ResetDifficultyParameters() override;
    SDifficultyParameters& GetDifficultyParameters() override { return m_DifficultyParameters; }
    float GetGamma() const override { return m_Gamma; }
    void SetGamma(float gamma) override { m_Gamma = gamma; }
    bool AreVibrationsEnabled() const override { return m_VibrationsEnabled; }
    void SetVibrationsEnabled(bool on) override { m_VibrationsEnabled = on; }
    bool IsTransient() const override { return m_Transient; }
    void SetTransient(bool transient) override { m_Transient = transient; }

    int32_t GetSaveDataIndex() const { return m_SaveDataIndex; }
    void SetSaveDataIndex(int32_t index) { m_SaveDataIndex = index; }
    void SetCorrupted(bool corrupted) { m_Corrupted = corrupted; }
    // The number of the profile file the record was read from or last saved
    // to (Profile_<n>.prf); 0 while it has none.
    int32_t GetFileNumber() const { return m_FileNumber; }
    void SetFileNumber(int32_t number) { m_FileNumber = number; }
    const std::vector<std::string>& GetLastObjectives() const { return m_LastObjectives; }

    // Reads the main file, falling back on the backup; see the manager for
    // the paths. False only when neither file exists.
    bool LoadProfile(const std::string& mainPath, const std::string& backupPath);
    // Reads the record from an XML profile; true when the digest matches.
    bool LoadFromFile(const std::shared_ptr<IStreamReader>& reader);
    bool LoadFromTree(const IXMLNode& root);
    // Writes the profile (and, with backups on, its backup copy) to folder +
    // the names. With a transaction the files land when it commits;
    // otherwise each is replaced at once. False for a transient profile or
    // when a write failed.
    bool SaveToFile(const std::string& fileName, const std::string& backupFileName, const std::string& folder,
                    ProfileFiles::CSaveTransaction* transaction = nullptr);
    // The record as profile XML (what SaveToFile writes).
    std::string ToXML();
    int32_t ComputeHash() const;
    // True when a started content's save and its backup both exist damaged.
    bool VerifySaves() const;

private:
    void SetDefaults();
    void SetTutorialGroup(const std::string& group, bool skipped);

    std::string m_PlayerName;
    float m_SoundVolume = 1.0f;
    float m_MusicVolume = 1.0f;
    float m_VoiceoversVolume = 1.0f;
    float m_Gamma = 1.0f;
    bool m_CustomCursor = true;
    int32_t m_Difficulty = 0;
    int32_t m_SaveDataIndex = -1;
    int32_t m_FileNumber = 0;
    bool m_Corrupted = false;
    float m_OverallProgress = 0.0f;
    std::map<std::string, int32_t> m_GamePlayedTime;
    std::map<std::string, int32_t> m_GameProgress;
    std::map<std::string, bool> m_GameStarted;
    std::vector<std::string> m_EnabledGameContents;
    bool m_CEContentUnlocked = false;
    bool m_ExtrasUnlocked = false;
    bool m_CEContentNotifyShown = false;
    bool m_ExtrasNotifyShown = false;
    bool m_VoiceoversEnabled = true;
    bool m_LeftHandedMode = false;
    bool m_VibrationsEnabled = true;
    std::vector<std::string> m_LastObjectives;
    SDifficultyParameters m_DifficultyParameters;
    std::map<std::string, bool> m_SkippedTutorialGroups;
    bool m_Transient = false;
};

}  // namespace zk
