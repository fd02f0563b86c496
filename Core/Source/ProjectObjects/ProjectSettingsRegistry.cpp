// The settings objects of the project tree register with the project when
// they load; the project keeps a weak reference to the first live one.

#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/ProjectObjects/ProjectConfigObjects.h"
#include "Core/Source/ProjectObjects/ProjectDifficultySettings.h"
#include "Core/Source/ProjectObjects/ProjectTapSettings.h"
#include "Core/Source/RTTI/Console/CmdLine.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

namespace zk {

void CProject::RegisterDifficultySettings(const std::shared_ptr<CProject_DifficultySettings>& settings) {
    if (m_DifficultySettingsRef.lock()) {
        LogError(__FILE__, __LINE__, "zk::CProject::RegisterDifficultySettings", 0,
                 "DifficultySettings already registered! Skipping!");
        return;
    }
    m_DifficultySettingsRef = settings;
}

std::shared_ptr<CProject_DifficultySettings> CProject::GetDifficultySettings() const {
    return m_DifficultySettingsRef.lock();
}

void CProject::RegisterTapSettings(const std::shared_ptr<CProject_TapSettings>& settings) {
    if (m_TapSettingsRef.lock()) {
        LogError(__FILE__, __LINE__, "zk::CProject::RegisterTapSettings", 0,
                 "TapSettings already registered! Skipping!");
        return;
    }
    m_TapSettingsRef = settings;
}

std::shared_ptr<CTutorialGroup> CProject::FindTutorialGroup(const std::string& name) const {
    std::shared_ptr<CProject_DifficultySettings> settings = GetDifficultySettings();
    return settings ? settings->FindTutorialGroup(name) : nullptr;
}

void CProject::ExecuteCommandLine(const char* line) {
    if (!line || !GetCurrentProject()) return;
    CRttiCmdLine::ExecuteCommand(line, GetSelf());
}

}  // namespace zk
