#pragma once
// CHideAction: hides its "Target" widgets, or its owner when no target is
// set; with "Do fade" it fades them out on its own hierarchy.

#include "Core/Source/GameObjects/Actions/ActionLogic.h"
#include "Include/Reference/ReferencePtr.h"

#include <vector>

namespace zk {

class CWidget;

class CHideAction : public CActionLogic {
    ZK_RTTI_CLASS(CHideAction)

public:
    static constexpr uint32_t kDoFadeBit = 0x2000000;

    CHideAction() = default;

    void OnCreate(bool loading) override;

    bool IsFadeOn() const { return (m_BoolFields & kDoFadeBit) != 0; }

    std::vector<reference_ptr<CWidget>> m_Target;  // "Target"
    float m_FadeTime = 1.0f;                       // "Fade time"

protected:
    // False only when no target is set and there is no owner; set targets
    // that all fail to resolve still answer true.
    bool DoFireAction() override;

private:
    void HideWidget(CWidget& widget);
};

}  // namespace zk
