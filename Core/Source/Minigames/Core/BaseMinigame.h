#pragma once
// CBaseMinigame: the base of every puzzle minigame. This form carries what
// the minigame's pieces are animated with: the animator list, served every
// frame and finished on fast-forward, and the operations that fill it. The
// game's life cycle, its saved progress and its events come with the rest
// of the minigame framework.

#include "Core/Source/GameObjects/GameObject.h"
#include "Core/Source/Minigames/Core/AnimatorList.h"

#include <memory>

namespace zk {

class CHierarchyObject2D;
class CLinePath;
class CPathWalker;
class CRotator;
class CSimpleFader;

class CBaseMinigame : public CGameObject {
    ZK_RTTI_CLASS(CBaseMinigame)

public:
    CBaseMinigame() noexcept = default;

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

    // Busy while an animator is pending.
    bool IsBusy(float& remainingTime) override;
    // Finishes every pending animator, the last made first.
    void FastForward() override;
    // The inherited update, then the animators.
    void Update(float timeStep) override;

    CAnimatorList& GetAnimators() { return m_Animators; }

    // "Finished": the player solved the game (saved with it).
    bool IsFinished() const { return m_Finished; }
    void SetFinished(bool finished) { m_Finished = finished; }

    bool m_Finished = false;  // "Finished"

private:
    CAnimatorList m_Animators;
};

}  // namespace zk
