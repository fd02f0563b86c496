#pragma once
// CInteractiveLockPick: a lock opened in a fixed sequence of stages
// (CInteractiveLockPickStage). Each stage turns one element of the scene
// until it lies within a tolerance of its target angle; the lock pick starts
// the first stage, moves on to the next when a stage has ended and finishes
// after the last. It offers no hint of its own: the active stage's
// "hint_hook" child answers the hint system. A skip sets "Solving", after
// which every stage that becomes active solves itself.

#include "Core/Source/Minigames/Core/BaseInteractiveObject.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace zk {

class CInteractiveLockPickStage;

class CInteractiveLockPick : public CBaseInteractiveObject {
    ZK_RTTI_CLASS(CInteractiveLockPick)

public:
    using StageList = std::vector<std::shared_ptr<CInteractiveLockPickStage>>;

    CInteractiveLockPick() noexcept = default;
    ~CInteractiveLockPick() override;

    // --- Inherited operations ---
    // The lock pick itself never offers a hint; its stages' hooks do.
    bool HasHintToShow() override { return false; }
    // Sets "Solving" and solves the active stage; with no stage active the
    // lock pick finishes at once.
    void Skip() override;
    // The first launch prepares every stage and activates the first; a
    // later launch (a resume after a pause, or after a load) prepares again
    // only the stages that have not ended and activates nothing.
    void Start() override;
    // The base's pause; a paused lock takes no input: every drag area's
    // "No Input" is set until the resume prepares the open stages again.
    void Stop() override;

    // --- Stages ---
    // The objects of "Stages" that are stages, in the entry's order.
    StageList CollectStages();
    // The stage has ended: the next one becomes active (and solves itself
    // while "Solving"), or the lock pick finishes after the last.
    void OnStageEnded(const std::shared_ptr<CInteractiveLockPickStage>& stage);
    bool IsSolving() const { return m_Solving; }

    // --- Fields ---
    bool m_Solving = false;  // "Solving"

private:
    // Where a resumed lock pick stands, as the index of the first stage to
    // prepare again: the active stage, or the one after a stage whose end
    // delay still runs (the list's size after the last); -1 when no stage
    // has started.
    std::ptrdiff_t FindResumeIndex(const StageList& stages) const;
};

}  // namespace zk
