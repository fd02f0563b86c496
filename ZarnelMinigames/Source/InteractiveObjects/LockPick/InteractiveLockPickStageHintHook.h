#pragma once
// CInteractiveLockPickStageHintHook: the "hint_hook" child an active lock
// pick stage makes for itself. It answers the hint system for its owner
// stage (its nearest CInteractiveLockPickStage ancestor): the hint points at
// the stage's drag area, is always available while the hook lives, shows a
// hint effect from the hint button to the drag area, and solves the stage.

#include "Core/Source/GameObjects/HintSystem/HintLogicObjectHook.h"

#include <memory>

namespace zk {

class CInteractiveLockPickStage;

class CInteractiveLockPickStageHintHook : public CHintLogicObjectHook {
    ZK_RTTI_CLASS(CInteractiveLockPickStageHintHook)

public:
    CInteractiveLockPickStageHintHook() noexcept = default;
    ~CInteractiveLockPickStageHintHook() override;

    // The owner stage's "Drag Area"; empty without owner stage.
    HierarchyObjectPtr GetHookedObject() override;
    // The hook exists only while its stage is active.
    bool CheckUseHint() override { return true; }
    // The owner stage solves itself; false without owner stage.
    bool ExecuteHint() override;
    // The hint effect along the hint button's and the drag area's absolute
    // positions; false without hint system, hint button, owner stage or
    // drag area.
    bool ShowUseHint() override;

    std::shared_ptr<CInteractiveLockPickStage> GetOwnerStage();
};

}  // namespace zk
