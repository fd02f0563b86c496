// CRopeObject: what the hint system asks of a rope (through its hook), the
// hint effects at both ends of the carry, and the attach a performed hint
// makes.

#include "Core/Source/GameObjects/HintSystem/HintSystem.h"
#include "Core/Source/GameObjects/Rope/RopeObject.h"

#include <vector>

namespace zk {

bool CRopeObject::IsHintAvailable() {
    if (!IsActive() || !m_Hint) return false;
    std::shared_ptr<CWidget> target = m_TargetWidget.lock();
    if (!target || !target->IsVisible() || !target->IsInputEnabled()) return false;
    std::shared_ptr<CGameObject> gameObject = rtti_pointer_cast<CGameObject>(target);
    return !gameObject || gameObject->IsActive();
}

bool CRopeObject::ShowHint() {
    std::vector<vec2> points{GetPositionAbsolute()};
    if (std::shared_ptr<CWidget> target = m_TargetWidget.lock()) points.push_back(target->GetPositionAbsolute());
    if (std::shared_ptr<CHintSystem> hints = CHintSystem::GetInstance()) hints->ShowHintEffects(points);
    return true;
}

bool CRopeObject::Attach() {
    if (!IsActive()) return false;
    FireActions("OnRopeAttached");
    // Attached by a hint, the rope takes no more input; the player's own
    // attach leaves it as it is.
    SetNoInput(true);
    SetEnabled(false);
    return true;
}

}  // namespace zk
