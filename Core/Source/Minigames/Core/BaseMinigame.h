#pragma once
// CBaseMinigame: the base of every puzzle minigame. This form carries what
// the minigame's pieces are animated with (the animator list, served every
// frame and finished on fast-forward) and the core of its life cycle:
// launching (at once, or on the next entering of its location when another
// map is current), finishing once, and the reset that concrete games
// override. The HUD hand-over, play clock, skips, achievement events and
// reports come with the rest of the minigame framework.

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

    // Launches now when the minigame's map is the current one (or no project
    // says which is), else marks "StartOnEnter".
    virtual void LaunchGame();
    // The launch proper: nothing while "Active" or "Finished"; otherwise the
    // game runs, StartGame, "Minigame started" and the "OnStart" actions.
    virtual void DoLaunchGame();
    // Ends a running game once: "Finished" set, "Minigame finished" and the
    // "OnFinished" actions; nothing unless "Active" and not "Finished".
    virtual void FinishGame();
    // Games that can be reset override this; the base tells the player it
    // cannot through a minor comment.
    virtual void ResetGame();
    // A pending launch completes when the location is entered.
    void EnterLocation() override;

    // "Active": launched and neither paused nor ended. The game object's own
    // IsActive (visible and taking input) is left as it is.
    bool IsGameActive() const { return m_Active; }
    // "Finished": the game ended, solved or skipped (saved with it).
    bool IsFinished() const { return m_Finished; }
    void SetFinished(bool finished) { m_Finished = finished; }
    bool IsStartOnEnter() const { return m_StartOnEnter; }

    bool m_Active = false;           // "Active"
    bool m_FirstTimeStarted = true;  // "FirstTimeStarted"
    bool m_Finished = false;         // "Finished"
    bool m_StartOnEnter = false;     // "StartOnEnter"

protected:
    // The concrete game's start, run by every launch.
    virtual void StartGame() {}

private:
    CAnimatorList m_Animators;
};

}  // namespace zk
