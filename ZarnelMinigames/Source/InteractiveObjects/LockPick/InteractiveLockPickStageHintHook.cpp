// The lock-pick stage's hint hook: its answers for the owner stage.

#include "ZarnelMinigames/Source/InteractiveObjects/LockPick/InteractiveLockPickStageHintHook.h"

#include "Core/Source/GameObjects/HintSystem/HintSystem.h"
#include "Core/Source/Minigames/Core/MinigameObject.h"
#include "Core/Source/Widgets/Widget.h"
#include "Include/RTTI/ClassRegistration.h"
#include "ZarnelMinigames/Source/InteractiveObjects/LockPick/InteractiveLockPickStage.h"

#include <vector>

namespace zk {

ZK_RTTI_IMPLEMENT_NO_FIELDS(CInteractiveLockPickStageHintHook, CHintLogicObjectHook, 0)

CInteractiveLockPickStageHintHook::~CInteractiveLockPickStageHintHook() = default;

std::shared_ptr<CInteractiveLockPickStage> CInteractiveLockPickStageHintHook::GetOwnerStage() {
    return HierarchyObjectAs<CInteractiveLockPickStage>(FindAncestor(CInteractiveLockPickStage::GetStaticTypeInfo()));
}

HierarchyObjectPtr CInteractiveLockPickStageHintHook::GetHookedObject() {
    const std::shared_ptr<CInteractiveLockPickStage> stage = GetOwnerStage();
    const std::shared_ptr<CMinigameObject> area = stage ? stage->GetDragArea() : nullptr;
    return area ? area->GetObjectSelf() : HierarchyObjectPtr();
}

bool CInteractiveLockPickStageHintHook::ExecuteHint() {
    const std::shared_ptr<CInteractiveLockPickStage> stage = GetOwnerStage();
    if (!stage) return false;
    stage->SolveStage();
    return true;
}

bool CInteractiveLockPickStageHintHook::ShowUseHint() {
    const std::shared_ptr<CHintSystem> hints = CHintSystem::GetInstance();
    const std::shared_ptr<CInteractiveLockPickStage> stage = GetOwnerStage();
    const std::shared_ptr<CMinigameObject> area = stage ? stage->GetDragArea() : nullptr;
    // Without a hint button the effect has no start: no hint is shown.
    const std::shared_ptr<CWidget> button = hints ? hints->GetHintButton() : nullptr;
    if (!button || !area) return false;
    hints->ShowHintEffects(std::vector<vec2>{button->GetPositionAbsolute(), area->GetPositionAbsolute()});
    return true;
}

}  // namespace zk
