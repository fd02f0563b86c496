#pragma once
// CRopeHintHook: the "HintHook" child through which the hint system reaches
// a rope: its name and path, whether carrying it to its target is the next
// step, the hint effects, and the attach when the step is performed for the
// player. A hook whose "Target" is empty or inactive answers false.

#include "Core/Source/GameObjects/HintSystem/HintLogicObjectHook.h"
#include "Include/Reference/ReferencePtr.h"

#include <memory>
#include <string>

namespace zk {

class CRopeObject;

class CRopeHintHook : public CHintLogicObjectHook {
    ZK_RTTI_CLASS(CRopeHintHook)

public:
    CRopeHintHook() noexcept = default;

    std::string GetHookName() override;
    std::string GetHookPath() override;
    bool CheckUseHint() override;
    bool ExecuteHint() override;
    bool ShowUseHint() override;

    std::shared_ptr<CRopeObject> GetTarget() const;

    reference_ptr<CRopeObject> m_Target;  // "Target"

private:
    // The target when it resolves and is active.
    std::shared_ptr<CRopeObject> ActiveTarget() const;
};

}  // namespace zk
