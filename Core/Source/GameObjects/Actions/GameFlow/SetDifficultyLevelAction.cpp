#include "Core/Source/GameObjects/Actions/GameFlow/SetDifficultyLevelAction.h"

#include "Core/Source/GameObjects/Actions/GameFlow/GameFlowLookups.h"
#include "Core/Source/GameObjects/HintSystem/HintSystem.h"
#include "Core/Source/Profile/IProfile.h"
#include "Core/Source/Profile/IProfileManager.h"
#include "Core/Source/ProjectObjects/CurrentProject.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/ProjectObjects/ProjectDifficultySettings.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CSetDifficultyLevelAction, CActionLogic, 0)

bool CSetDifficultyLevelAction::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CSetDifficultyLevelAction> fields(type);
    fields.Field("Difficulty Level", &CSetDifficultyLevelAction::m_DifficultyLevel, kFieldNamedValues);
    return true;
}

bool CSetDifficultyLevelAction::DoFireAction() {
    std::shared_ptr<IProfile> profile = FindActiveProfile();
    std::shared_ptr<CPredefinedGameDifficulty> level = m_DifficultyLevel.lock();
    if (!profile || !level) return false;
    profile->GetDifficultyParameters() = level->GetParameters();
    if (std::shared_ptr<CProject> project = FindOwningProject(*this))
        if (std::shared_ptr<CProject_DifficultySettings> settings = project->GetDifficultySettings())
            settings->NotifyDifficultySettingsChanged();
    if (std::shared_ptr<CHintSystem> hints = CHintSystem::GetInstance()) hints->OnDifficultySettingsUpdate();
    return true;
}

}  // namespace zk
