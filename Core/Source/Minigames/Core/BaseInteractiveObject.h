#pragma once
// CBaseInteractiveObject: the base of the puzzles placed directly in a scene.
// This form carries what its parts are animated with: the animator list,
// served every frame and finished on fast-forward, and the operations that
// fill it, the same as a minigame's. The life cycle, its events and the hint
// hook come with the rest of the minigame framework.

#include "Core/Source/GameObjects/GameObject.h"
#include "Core/Source/Minigames/Core/AnimatorList.h"

#include <memory>

namespace zk {

class CHierarchyObject2D;
class CLinePath;
class CPathWalker;
class CRotator;
class CSimpleFader;

class CBaseInteractiveObject : public CGameObject {
    ZK_RTTI_CLASS(CBaseInteractiveObject)

public:
    CBaseInteractiveObject() noexcept = default;

    // Fade the target in or out over the duration, move it along a copy of
    // the path, or turn it by the angle over the duration, each once the
    // start delay (seconds) has run out; the animator runs from the next
    // frame on and is returned to watch or finish it.
    std::shared_ptr<CSimpleFader> FadeObject(std::shared_ptr<CHierarchyObject2D> target, bool fadeIn, float duration,
                                             float delay);
    std::shared_ptr<CPathWalker> MoveObjectAlongPath(std::shared_ptr<CHierarchyObject2D> target, const CLinePath& path,
                                                     float delay);
    std::shared_ptr<CRotator> RotateObject(std::shared_ptr<CHierarchyObject2D> target, float angle, float duration,
                                           float delay);
    // A walk of the element to the position (parent coordinates, or
    // absolute ones turned into this object's frame); with a time of 0 or
    // less the element is placed at once and nothing is returned.
    std::shared_ptr<CPathWalker> MoveElementOnLinePath(const std::shared_ptr<CHierarchyObject2D>& element,
                                                       const vec2& target, float time);
    std::shared_ptr<CPathWalker> MoveElementOnLinePathAbsolute(const std::shared_ptr<CHierarchyObject2D>& element,
                                                               const vec2& target, float time);
    bool AreTimedTasksDone() const { return m_Animators.IsEmpty(); }

    // Busy while an animator is pending.
    bool IsBusy(float& remainingTime) override;
    // Finishes every pending animator, the last made first.
    void FastForward() override;
    // The inherited update, then the animators.
    void Update(float timeStep) override;

    CAnimatorList& GetAnimators() { return m_Animators; }

private:
    CAnimatorList m_Animators;
};

}  // namespace zk
