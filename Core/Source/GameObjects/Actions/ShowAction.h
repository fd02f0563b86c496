#pragma once
// CShowAction: shows its "Target" widgets, or its owner when no target is
// set; with "Do fade" it fades them in on its own hierarchy.

#include "Core/Source/GameObjects/Actions/ActionLogic.h"
#include "Include/Reference/ReferencePtr.h"

#include <vector>

namespace zk {

class CWidget;

class CShowAction : public CActionLogic {
    ZK_RTTI_CLASS(CShowAction)

public:
    static constexpr uint32_t kDoFadeBit = 0x2000000;
    static constexpr uint32_t kSetAlphaToOneBit = 0x40000000;

    CShowAction() = default;

    // Whether a target or the owner resolves.
    bool IsGameProgressionAction() override;
    void OnCreate(bool loading) override;

    bool IsFadeOn() const { return (m_BoolFields & kDoFadeBit) != 0; }
    bool IsSetAlphaToOne() const { return (m_BoolFields & kSetAlphaToOneBit) != 0; }

    std::vector<reference_ptr<CWidget>> m_Target;  // "Target"
    float m_FadeTime = 1.0f;                       // "Fade time"

protected:
    // False when nothing resolves, also when every set target failed (the
    // hint system would otherwise point at an action that shows nothing).
    bool DoFireAction() override;

private:
    void ShowWidget(CWidget& widget);
};

}  // namespace zk
