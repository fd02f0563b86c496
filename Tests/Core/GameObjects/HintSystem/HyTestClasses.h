#pragma once
// Reflected objects the hint system's tests place in their scenes, so that
// the real hint search finds hints of known kinds:
//   CHyPuzzle   a game object whose use is the next step while "Solvable"
//               (a use-object hint), or that can be picked up while
//               "Collectable" (a collect hint); "Relevant" is its answer
//               whether a hint on it counts as used up.
//   CHyHook     a hint hook asked before every built-in step (use priority
//               0) that offers its use while "Useful".

#include "Core/Source/GameObjects/GameObject.h"
#include "Core/Source/GameObjects/HintSystem/HintLogicObjectHook.h"

#include <cstdint>

namespace hysystem {

class CHyPuzzle : public zk::CGameObject {
    ZK_RTTI_CLASS(CHyPuzzle)
public:
    CHyPuzzle() noexcept = default;
    bool IsSolvedState() override { return m_Solvable; }
    bool IsHintRelevant() override { return m_Relevant; }
    bool HasCustomHint() override { return m_Collectable && IsActive(); }

    bool m_Solvable = true;      // "Solvable"
    bool m_Relevant = true;      // "Relevant"
    bool m_Collectable = false;  // "Collectable"
};

class CHyHook : public zk::CHintLogicObjectHook {
    ZK_RTTI_CLASS(CHyHook)
public:
    CHyHook() noexcept = default;
    bool CheckUseHint() override { return m_Useful; }
    int32_t GetUseHintPriority() override { return 0; }

    bool m_Useful = true;  // "Useful"
};

}  // namespace hysystem
