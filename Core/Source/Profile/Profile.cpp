#include "Core/Source/Profile/Profile.h"

#include "Core/Source/EventReporter/IEventReporter.h"
#include "Core/Source/FileSystem/IFileSystem.h"
#include "Core/Source/FileSystem/PackageFormat.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"
#include "Core/Source/RTTI/Property.h"
#include "Core/Source/Profile/ProfileFiles.h"
#include "Core/Source/Profile/ProfileManager.h"
#include "Core/Source/Profile/ProfileXmlValues.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/Services/Services.h"
#include "Core/Source/XMLParser/XMLFactory.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"
#include "ZarnelKernel/Source/Utilities/TextUtils.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace zk {
namespace {

const char kDefaultGroup[] = "DEFAULT";
const char kListTrim[] = " \t\r\n";

std::shared_ptr<CProfileManager> Manager() { return CProfileManager::GetInstance(); }
std::shared_ptr<CProject> Project() {
    std::shared_ptr<CProfileManager> manager = Manager();
    return manager ? manager->GetProject() : nullptr;
}

// Splits at "|", trimming every piece.
std::vector<std::string> SplitList(const std::string& text, bool keepEmpty) {
    std::vector<std::string> pieces;
    size_t start = 0;
    for (;;) {
        const size_t bar = text.find('|', start);
        std::string piece =
            Trim(std::string_view(text).substr(start, bar == std::string::npos ? std::string::npos : bar - start),
                 kListTrim);
        if (keepEmpty || !piece.empty()) pieces.push_back(std::move(piece));
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
    // A trailing "|" ends the last entry; it does not start an empty one. A
    // text of blanks only has no last character to look at.
    const size_t last = text.find_last_not_of(kListTrim);
    if (keepEmpty && !pieces.empty() && pieces.back().empty() && last != std::string::npos && text[last] == '|')
        pieces.pop_back();
    return pieces;
}

std::string JoinList(const std::vector<std::string>& items) {
    std::string text;
    for (const std::string& item : items) text += item + "|";
    return text;
}

// Content names become parts of file names: only letters, digits, "_" and
// "-" are kept, so no name can reach outside the profiles folder.
std::string FileNameToken(const std::string& name) {
    std::string token = name;
    for (char& c : token) {
        const unsigned char u = static_cast<unsigned char>(c);
        const bool keep =
            (u >= '0' && u <= '9') || (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || c == '_' || c == '-';
        if (!keep) c = '_';
    }
    return token;
}

// The objective's fields, read by name: the profiles sit below the diary.
std::string ObjectiveText(CHierarchyObject& objective, const char* field) {
    std::shared_ptr<IProperty> property = objective.GetPropertyByName(field);
    return property ? property->GetString() : std::string();
}

bool IsLiveTileObjective(CHierarchyObject* objective) {
    std::shared_ptr<IProperty> property = objective ? objective->GetPropertyByName("Use in live tile") : nullptr;
    return property && property->GetBool();
}

std::string ObjectiveId(CHierarchyObject& objective) {
    std::string description = ObjectiveText(objective, "Description");
    return description.empty() ? ObjectiveText(objective, "Title") : description;
}

}  // namespace

CProfile::CProfile() { SetDefaults(); }

void CProfile::SetDefaults() {
    std::shared_ptr<CProject> project = Project();
    const float volume = project ? project->m_DefaultSoundVolume : 1.0f;
    m_PlayerName.clear();
    m_SoundVolume = m_MusicVolume = m_VoiceoversVolume = volume;
    m_Gamma = project ? project->GetDefaultGamma() : 1.0f;
    m_CustomCursor = true;
    m_Difficulty = 0;
    m_SaveDataIndex = -1;
    m_Corrupted = false;
    m_OverallProgress = 0.0f;
    m_GamePlayedTime.clear();
    m_GameProgress.clear();
    m_GameStarted.clear();
    m_EnabledGameContents.clear();
    m_CEContentUnlocked = m_ExtrasUnlocked = false;
    m_CEContentNotifyShown = m_ExtrasNotifyShown = false;
    m_VoiceoversEnabled = true;
    m_LeftHandedMode = false;
    m_VibrationsEnabled = true;
    m_LastObjectives.clear();
    m_DifficultyParameters = SDifficultyParameters();
    m_SkippedTutorialGroups.clear();
    if (std::shared_ptr<CProject_DifficultySettings> settings = project ? project->GetDifficultySettings() : nullptr) {
        ResetDifficultyParameters();
        for (const std::string& group : settings->GetTutorialGroupNames()) m_SkippedTutorialGroups[group] = false;
    }
    m_SkippedTutorialGroups[kDefaultGroup] = false;
}

std::shared_ptr<CPredefinedGameDifficulty> CProfile::GetDifficultyPreset() const {
    std::shared_ptr<CProject> project = Project();
    std::shared_ptr<CProject_DifficultySettings> settings = project ? project->GetDifficultySettings() : nullptr;
    if (!settings || m_DifficultyParameters.DifficultyLevel.empty()) return {};
    HierarchyObjectPtr level = FindObjectByGuid(StringToGuid(m_DifficultyParameters.DifficultyLevel));
    CHierarchyObject* object = CHierarchyObject::From(level);
    return object ? rtti_pointer_cast<CPredefinedGameDifficulty>(object->GetSelf()) : nullptr;
}

int32_t CProfile::GetDifficultyPresetIndex() const {
    std::shared_ptr<CPredefinedGameDifficulty> preset = GetDifficultyPreset();
    return preset ? preset->GetRank() : 0;
}

void CProfile::SetDifficulty(int32_t difficulty) {
    if (difficulty == m_Difficulty) return;
    m_Difficulty = difficulty;
    if (std::shared_ptr<CProfileManager> manager = Manager())
        manager->NotifyDifficultyChanged(shared_from_this(), difficulty);
    if (std::shared_ptr<IEventReporter> reporter = GetEventReporter()) reporter->ReportDifficultyChanged(difficulty);
}

void CProfile::SetVoiceoversEnabled(bool on) {
    if (on != m_VoiceoversEnabled) {
        if (std::shared_ptr<IEventReporter> reporter = GetEventReporter()) reporter->ReportVoiceOversEnabledChanged(on);
    }
    m_VoiceoversEnabled = on;
}

void CProfile::SetLeftHandedMode(bool on) {
    if (on != m_LeftHandedMode) {
        if (std::shared_ptr<IEventReporter> reporter = GetEventReporter()) reporter->ReportLeftHandedModeChanged(on);
    }
    m_LeftHandedMode = on;
}

std::string CProfile::GetSaveName(const std::string& base) const {
    if (m_SaveDataIndex < 0) return {};
    return "Save_" + FileNameToken(base) + (m_SaveDataIndex < 10 ? "0" : "") + std::to_string(m_SaveDataIndex);
}

std::string CProfile::GetBackupSaveName(const std::string& base) const {
    const std::string name = GetSaveName(base);
    return name.empty() ? name : name + "_bak";
}

void CProfile::GetStartedGameContents(std::vector<std::string>& out) const {
    for (const auto& entry : m_GameStarted) out.push_back(entry.first);
}

int32_t CProfile::GetGameProgress(const std::string& content) const {
    auto found = m_GameProgress.find(content);
    return found == m_GameProgress.end() ? 0 : found->second;
}

int32_t CProfile::PushProgress(const std::string& content, float overall) {
    const int32_t counter = ++m_GameProgress[content];
    LogMessage(__FILE__, __LINE__, "zk::CProfile::PushProgress", 0, "CProfile::PushProgress for game content %s: %d",
               content.c_str(), static_cast<int>(counter));
    if (overall > m_OverallProgress) m_OverallProgress = overall;
    return counter;
}

void CProfile::StartGameContent(const std::string& content) {
    auto found = m_GameStarted.find(content);
    if (found == m_GameStarted.end() || !found->second) {
        m_GameStarted[content] = true;
        if (std::shared_ptr<CProfileManager> manager = Manager())
            manager->NotifyGameContentStarted(shared_from_this(), content);
        m_GameProgress[content] = 0;
    }
    if (m_GameProgress[content] == 0 && !m_DifficultyParameters.TutorialEnabled) SkipTutorialGroup(kDefaultGroup);
}

void CProfile::EndGameContent(const std::string& content) {
    auto found = m_GameStarted.find(content);
    if (found == m_GameStarted.end() || !found->second) return;
    found->second = false;
    if (std::shared_ptr<CProfileManager> manager = Manager())
        manager->NotifyGameContentEnded(shared_from_this(), content);
}

bool CProfile::IsGameContentStarted(const std::string& content) const {
    auto found = m_GameStarted.find(content);
    return found != m_GameStarted.end() && found->second;
}

void CProfile::EnableGameContent(const std::string& name) {
    if (!IsGameContentEnabled(name)) m_EnabledGameContents.push_back(name);
}

bool CProfile::IsGameContentEnabled(const std::string& name) const {
    return std::find(m_EnabledGameContents.begin(), m_EnabledGameContents.end(), name) != m_EnabledGameContents.end();
}

bool CProfile::IsTutorialEnabled() {
    if (std::shared_ptr<CProject> project = Project()) {
        if (!m_DifficultyParameters.TutorialEnabled && !IsTutorialGroupSkipped(kDefaultGroup)) {
            std::shared_ptr<CProject_GameContent> content = project->GetGameContent();
            if (content && IsGameContentStarted(content->GetContentName())) SkipTutorialGroup(kDefaultGroup);
        }
    }
    return m_DifficultyParameters.TutorialEnabled;
}

void CProfile::SetTutorialGroup(const std::string& group, bool skipped) {
    std::shared_ptr<CProject> project = Project();
    if (!project || !project->GetDifficultySettings()) {
        m_SkippedTutorialGroups[kDefaultGroup] = skipped;
        return;
    }
    auto found = m_SkippedTutorialGroups.find(group);
    if (!group.empty() && found != m_SkippedTutorialGroups.end()) found->second = skipped;
}

bool CProfile::SyncTutorialGroups() {
    std::shared_ptr<CProject> project = Project();
    std::shared_ptr<CProject_DifficultySettings> settings = project ? project->GetDifficultySettings() : nullptr;
    if (!settings) return false;
    bool added = false;
    for (const std::string& group : settings->GetTutorialGroupNames())
        if (m_SkippedTutorialGroups.emplace(group, false).second) added = true;
    return added;
}

bool CProfile::IsTutorialGroupSkipped(const std::string& group) const {
    std::shared_ptr<CProject> project = Project();
    const std::string& key = (!project || !project->GetDifficultySettings()) ? std::string(kDefaultGroup) : group;
    auto found = m_SkippedTutorialGroups.find(key);
    return !key.empty() && found != m_SkippedTutorialGroups.end() && found->second;
}

int32_t CProfile::GetGamePlayedTime(const std::string& content) const {
    auto found = m_GamePlayedTime.find(content);
    return found == m_GamePlayedTime.end() ? 0 : found->second;
}

void CProfile::AddLastObjective(CHierarchyObject* objective) {
    if (!IsLiveTileObjective(objective)) return;
    m_LastObjectives.push_back(ObjectiveId(*objective) + ":" + ObjectiveText(*objective, "Associated live tile graphic"));
}

void CProfile::RemoveLastObjective(CHierarchyObject* objective) {
    if (!IsLiveTileObjective(objective)) return;
    const std::string id = ObjectiveId(*objective);
    auto found = std::find_if(m_LastObjectives.begin(), m_LastObjectives.end(),
                              [&](const std::string& entry) { return entry.find(id) != std::string::npos; });
    if (found != m_LastObjectives.end()) m_LastObjectives.erase(found);
}

void CProfile::ResetDifficultyParameters() {
    std::shared_ptr<CProject> project = Project();
    std::shared_ptr<CProject_DifficultySettings> settings = project ? project->GetDifficultySettings() : nullptr;
    std::shared_ptr<CPredefinedGameDifficulty> level = settings ? settings->GetDefaultDifficulty() : nullptr;
    if (!level) return;
    m_DifficultyParameters = level->GetParameters();
    // A level loaded for editing has not named its record yet.
    m_DifficultyParameters.DifficultyLevel = GuidToString(*level->GetGuid());
}

int32_t CProfile::ComputeHash() const {
    CPackageHash hash;
    hash.Reset();
    hash.UpdateString(m_PlayerName);
    hash.UpdateU32(static_cast<uint32_t>(m_SaveDataIndex));
    hash.UpdateU32(m_Corrupted ? 1u : 0u);
    uint32_t bits = 0;
    std::memcpy(&bits, &m_OverallProgress, sizeof bits);
    hash.UpdateU32(bits);
    for (const auto& [key, started] : m_GameStarted) {
        hash.UpdateString(key);
        hash.UpdateU32(started ? 1u : 0u);
    }
    // Progress and played time count for the started contents only, with 0
    // for a missing entry: that is exactly what the file keeps of them, so a
    // saved profile always reads back with a matching digest.
    for (const auto& entry : m_GameStarted) {
        hash.UpdateString(entry.first);
        hash.UpdateU32(static_cast<uint32_t>(GetGameProgress(entry.first)));
    }
    for (const auto& entry : m_GameStarted) {
        hash.UpdateString(entry.first);
        hash.UpdateU32(static_cast<uint32_t>(GetGamePlayedTime(entry.first)));
    }
    for (const std::string& name : m_EnabledGameContents) hash.UpdateString(name);
    return static_cast<int32_t>(hash.GetValue());
}

std::string CProfile::ToXML() {
    std::shared_ptr<IXMLNode> root = CreateXMLNode();
    root->SetName("root");
    IXMLNode& node = *root;
    profile_xml::AddValue(node, "Player_name", m_PlayerName);
    profile_xml::AddFloat(node, "Sound_volume", m_SoundVolume);
    profile_xml::AddFloat(node, "Music_volume", m_MusicVolume);
    profile_xml::AddFloat(node, "Voiceovers_volume", m_VoiceoversVolume);
    profile_xml::AddFloat(node, "Gamma", m_Gamma);
    profile_xml::AddBool(node, "Custom_cursor", m_CustomCursor);
    profile_xml::AddInt(node, "Difficulty", m_Difficulty);
    profile_xml::AddInt(node, "Save_data_index", m_SaveDataIndex);
    profile_xml::AddBool(node, "Corrupted", m_Corrupted);
    profile_xml::AddFloat(node, "OverallProgress", m_OverallProgress);
    profile_xml::AddBool(node, "Left_handed_mode", m_LeftHandedMode);
    profile_xml::AddBool(node, "CE_Content_Notify_Shown", m_CEContentNotifyShown);
    profile_xml::AddBool(node, "Extras_Notify_Shown", m_ExtrasNotifyShown);
    profile_xml::AddBool(node, "Voiceovers_Enabled", m_VoiceoversEnabled);
    profile_xml::AddBool(node, "Vibrations_Enabled", m_VibrationsEnabled);

    std::shared_ptr<IXMLNode> settings = node.AddChild();
    settings->SetName("Difficulty_Settings");
    const SDifficultyParameters& p = m_DifficultyParameters;
    profile_xml::AddFloat(*settings, "Glimmer_Interval", p.GlimmerInterval);
    profile_xml::AddFloat(*settings, "MG_Skip_Time", p.MGSkipTime);
    profile_xml::AddFloat(*settings, "HO_Hint_Time", p.HOHintTime);
    profile_xml::AddFloat(*settings, "Hint_Time", p.HintTime);
    profile_xml::AddFloat(*settings, "HO_Punish_Severity", p.HOPunishSeverity);
    profile_xml::AddFloat(*settings, "MG_Difficulty", p.MGDifficulty);
    profile_xml::AddFloat(*settings, "HO_Difficulty", p.HODifficulty);
    profile_xml::AddFloat(*settings, "Additional_Comments", p.AdditionalComments);
    profile_xml::AddInt(*settings, "HO_Clicks_To_Punish", p.HOClicksToPunish);
    profile_xml::AddFloat(*settings, "HO_Click_Time_To_Punish", p.HOClickTimeToPunish);
    profile_xml::AddFloat(*settings, "HO_Punishment_Time", p.HOPunishmentTime);
    profile_xml::AddBool(*settings, "Glimmering_Enabled", p.GlimmeringEnabled);
    profile_xml::AddBool(*settings, "HO_Sparkles", p.HOSparkles);
    profile_xml::AddBool(*settings, "Tutorial_Enabled", p.TutorialEnabled);
    profile_xml::AddBool(*settings, "Show_Avaliable_Actions", p.ShowAvailableActions);
    profile_xml::AddBool(*settings, "Hint_And_Skip_Enabled", p.HintAndSkipEnabled);
    profile_xml::AddBool(*settings, "HOPunishment_Enabled", p.HOPunishmentEnabled);
    profile_xml::AddValue(*settings, "Difficulty_Level", p.DifficultyLevel);

    std::shared_ptr<IXMLNode> groups = node.AddChild();
    groups->SetName("Skipped_Tutorial_Groups");
    for (const auto& [group, skipped] : m_SkippedTutorialGroups) profile_xml::AddBool(*groups, group, skipped);

    profile_xml::AddValue(node, "LastObjectives", JoinList(m_LastObjectives));
    profile_xml::AddValue(node, "EnabledGameContents", JoinList(m_EnabledGameContents));
    std::vector<std::string> contents;
    GetStartedGameContents(contents);
    for (const std::string& content : contents) {
        std::shared_ptr<IXMLNode> element = node.AddChild();
        element->SetName(content);
        profile_xml::AddBool(*element, "GameStarted", IsGameContentStarted(content));
        profile_xml::AddInt(*element, "GameProgress", GetGameProgress(content));
        profile_xml::AddInt(*element, "GamePlayedTime", GetGamePlayedTime(content));
    }
    profile_xml::AddValue(node, "GameContents", JoinList(contents));
    profile_xml::AddInt(node, "Hash", ComputeHash());
    return ProfileFiles::SerializeTree(node);
}

bool CProfile::SaveToFile(const std::string& fileName, const std::string& backupFileName, const std::string& folder,
                          ProfileFiles::CSaveTransaction* transaction) {
    if (m_Transient) return false;
    const std::string bytes = ToXML();
    if (bytes.empty()) return false;
    std::shared_ptr<CProfileManager> manager = Manager();
    const bool backups = !manager || manager->AreBackupsEnabled();
    // The backup is a copy of the file just written; a failed write leaves
    // both the previous file and the previous backup.
    if (transaction) {
        if (!transaction->Stage(fileName, bytes)) return false;
        if (!backups) {
            transaction->Delete(backupFileName);
            return true;
        }
        return transaction->Stage(backupFileName, bytes);
    }
    if (!ProfileFiles::WriteReplacing(folder + fileName, bytes)) return false;
    if (!backups) {
        ProfileFiles::Remove(folder + backupFileName);
        return true;
    }
    return ProfileFiles::WriteReplacing(folder + backupFileName, bytes);
}

bool CProfile::LoadFromFile(const std::shared_ptr<IStreamReader>& reader) {
    if (!reader) return false;
    std::shared_ptr<IXMLNode> root = LoadXMLNode(reader, 0);
    return root && LoadFromTree(*root);
}

bool CProfile::LoadFromTree(const IXMLNode& node) {
    std::shared_ptr<CProfileManager> manager = Manager();
    const std::string corruptedText = manager ? manager->Translate("CORRUPTED_DATA") : std::string("CORRUPTED_DATA");
    std::shared_ptr<CProject> project = Project();
    const float volume = project ? project->m_DefaultSoundVolume : 1.0f;

    m_PlayerName = corruptedText;
    profile_xml::ReadString(node, "Player_name", m_PlayerName);
    if (m_PlayerName.empty()) m_PlayerName = corruptedText;
    m_SoundVolume = m_MusicVolume = m_VoiceoversVolume = volume;
    profile_xml::ReadFloat(node, "Sound_volume", m_SoundVolume);
    profile_xml::ReadFloat(node, "Music_volume", m_MusicVolume);
    profile_xml::ReadFloat(node, "Voiceovers_volume", m_VoiceoversVolume);
    m_Gamma = project ? project->GetDefaultGamma() : 1.0f;
    profile_xml::ReadFloat(node, "Gamma", m_Gamma);
    m_CustomCursor = true;
    profile_xml::ReadBool(node, "Custom_cursor", m_CustomCursor);
    m_Difficulty = 0;
    profile_xml::ReadInt(node, "Difficulty", m_Difficulty);
    m_SaveDataIndex = -1;
    profile_xml::ReadInt(node, "Save_data_index", m_SaveDataIndex);
    m_Corrupted = true;  // a file without the key counts as damaged
    profile_xml::ReadBool(node, "Corrupted", m_Corrupted);
    m_OverallProgress = 0.0f;
    profile_xml::ReadFloat(node, "OverallProgress", m_OverallProgress);
    m_LeftHandedMode = false;
    profile_xml::ReadBool(node, "Left_handed_mode", m_LeftHandedMode);
    m_CEContentNotifyShown = false;
    profile_xml::ReadBool(node, "CE_Content_Notify_Shown", m_CEContentNotifyShown);
    m_ExtrasNotifyShown = false;
    profile_xml::ReadBool(node, "Extras_Notify_Shown", m_ExtrasNotifyShown);
    m_VoiceoversEnabled = true;
    profile_xml::ReadBool(node, "Voiceovers_Enabled", m_VoiceoversEnabled);
    m_VibrationsEnabled = true;
    profile_xml::ReadBool(node, "Vibrations_Enabled", m_VibrationsEnabled);

    LogMessage(__FILE__, __LINE__, "zk::CProfile::LoadFromFile", 0, "Loading Profile Difficulty Settings");
    if (std::shared_ptr<IXMLNode> settings = CProfileManager::FindChildByName(node, "Difficulty_Settings")) {
        SDifficultyParameters p;
        p.GlimmerInterval = p.MGSkipTime = p.HOHintTime = p.HintTime = 0.0f;
        p.HOPunishSeverity = p.MGDifficulty = p.HODifficulty = p.AdditionalComments = 0.0f;
        p.HOClicksToPunish = 0;
        p.HOClickTimeToPunish = p.HOPunishmentTime = 0.0f;
        profile_xml::ReadFloat(*settings, "Glimmer_Interval", p.GlimmerInterval);
        profile_xml::ReadFloat(*settings, "MG_Skip_Time", p.MGSkipTime);
        profile_xml::ReadFloat(*settings, "HO_Hint_Time", p.HOHintTime);
        profile_xml::ReadFloat(*settings, "Hint_Time", p.HintTime);
        profile_xml::ReadFloat(*settings, "HO_Punish_Severity", p.HOPunishSeverity);
        profile_xml::ReadFloat(*settings, "MG_Difficulty", p.MGDifficulty);
        profile_xml::ReadFloat(*settings, "HO_Difficulty", p.HODifficulty);
        profile_xml::ReadFloat(*settings, "Additional_Comments", p.AdditionalComments);
        profile_xml::ReadInt(*settings, "HO_Clicks_To_Punish", p.HOClicksToPunish);
        profile_xml::ReadFloat(*settings, "HO_Click_Time_To_Punish", p.HOClickTimeToPunish);
        profile_xml::ReadFloat(*settings, "HO_Punishment_Time", p.HOPunishmentTime);
        profile_xml::ReadBool(*settings, "Glimmering_Enabled", p.GlimmeringEnabled);
        profile_xml::ReadBool(*settings, "HO_Sparkles", p.HOSparkles);
        profile_xml::ReadBool(*settings, "Tutorial_Enabled", p.TutorialEnabled);
        profile_xml::ReadBool(*settings, "Show_Avaliable_Actions", p.ShowAvailableActions);
        profile_xml::ReadBool(*settings, "Hint_And_Skip_Enabled", p.HintAndSkipEnabled);
        profile_xml::ReadBool(*settings, "HOPunishment_Enabled", p.HOPunishmentEnabled);
        profile_xml::ReadString(*settings, "Difficulty_Level", p.DifficultyLevel);
        m_DifficultyParameters = p;
    }
    if (std::shared_ptr<IXMLNode> groups = CProfileManager::FindChildByName(node, "Skipped_Tutorial_Groups"))
        for (auto& [group, skipped] : m_SkippedTutorialGroups) profile_xml::ReadBool(*groups, group.c_str(), skipped);
    LogMessage(__FILE__, __LINE__, "zk::CProfile::LoadFromFile", 0, "Loading Profile Difficulty Settings - Finished.");

    std::string text;
    profile_xml::ReadString(node, "LastObjectives", text);
    for (std::string& piece : SplitList(text, false)) m_LastObjectives.push_back(std::move(piece));
    text.clear();
    profile_xml::ReadString(node, "EnabledGameContents", text);
    for (std::string& piece : SplitList(text, false)) m_EnabledGameContents.push_back(std::move(piece));
    text.clear();
    profile_xml::ReadString(node, "GameContents", text);
    for (const std::string& name : SplitList(text, true)) {
        if (name.empty()) continue;
        std::shared_ptr<IXMLNode> element = CProfileManager::FindChildByName(node, name);
        if (!element) continue;
        bool started = false;
        int32_t progress = 0;
        int32_t played = 0;
        profile_xml::ReadBool(*element, "GameStarted", started);
        profile_xml::ReadInt(*element, "GameProgress", progress);
        profile_xml::ReadInt(*element, "GamePlayedTime", played);
        m_GameStarted.emplace(name, started);
        m_GameProgress.emplace(name, progress);
        m_GamePlayedTime.emplace(name, played);
    }
    int32_t stored = 0;
    profile_xml::ReadInt(node, "Hash", stored);
    return stored == ComputeHash();
}

bool CProfile::LoadProfile(const std::string& mainPath, const std::string& backupPath) {
    const bool hasMain = ProfileFiles::Exists(mainPath);
    const bool hasBackup = ProfileFiles::Exists(backupPath);
    if (!hasMain && !hasBackup) return false;
    bool good = false;
    if (hasMain) {
        std::shared_ptr<IXMLNode> tree = ProfileFiles::LoadTree(mainPath);
        good = tree && LoadFromTree(*tree);
    }
    const bool mainDamaged = hasMain && !good;
    if (!good && hasBackup) {
        // Whatever the damaged main file left in the record must not mix
        // with the backup's values: start over from the defaults.
        SetDefaults();
        std::shared_ptr<IXMLNode> tree = ProfileFiles::LoadTree(backupPath);
        good = tree && LoadFromTree(*tree);
    }
    if (!good) m_Corrupted = true;
    if (VerifySaves()) m_Corrupted = true;
    // A damaged main file is reported even when its backup stood in.
    if (m_Corrupted || mainDamaged)
        LogWarning(__FILE__, __LINE__, "zk::CProfile::LoadProfile", 0, "Corrupted profile! fileName:%s name:%s",
                   mainPath.c_str(), m_PlayerName.c_str());
    return true;
}

bool CProfile::VerifySaves() const {
    std::shared_ptr<IFileSystem> fileSystem = GetFileSystem();
    std::shared_ptr<CProfileManager> manager = Manager();
    if (!fileSystem || !manager) return false;
    const std::string folder = manager->GetProfilesFolder();
    for (const auto& [content, started] : m_GameStarted) {
        if (!started) continue;
        bool mainOpened = false;
        if (fileSystem->VerifyPackage(folder + GetSaveName(content), mainOpened)) continue;
        bool backupOpened = false;
        if (fileSystem->VerifyPackage(folder + GetBackupSaveName(content), backupOpened)) continue;
        if (mainOpened || backupOpened) return true;
    }
    return false;
}

}  // namespace zk
