#pragma once
// A hierarchy of the minigames wing's tests: an owner of animators (a
// minigame or an interactive object) with 2D pieces under it, stepped by
// real hierarchy updates; and a probe animator that journals what reaches
// it.

#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject2D.h"
#include "Core/Source/Minigames/Core/AnimatorList.h"
#include "Core/Source/Minigames/Core/Forwarder.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace minigametest {

// The owner of an animator list, made from data by its class name.
template <class Owner>
class MinigameStage {
public:
    MinigameStage();
    ~MinigameStage();
    MinigameStage(const MinigameStage&) = delete;
    MinigameStage& operator=(const MinigameStage&) = delete;

    // A new 2D piece under the owner at the position, rotation 0, opaque.
    std::shared_ptr<zk::CHierarchyObject2D> Piece(const std::string& name, const zk::vec2& position = {});
    // One frame of the hierarchy.
    void Step(float seconds);
    // Destroys the piece through the hierarchy and drops the given pointer.
    void Destroy(std::shared_ptr<zk::CHierarchyObject2D>& piece);
    zk::CAnimatorList& Animators() { return owner->GetAnimators(); }

    std::shared_ptr<zk::CHierarchy> map;
    std::shared_ptr<Owner> owner;
};

// Journals "<name> <operation> <argument>" for each call, and finishes
// after the given number of updates (never with 0).
class ProbeAnimator : public zk::CForwarder {
public:
    ProbeAnimator(std::string name, std::vector<std::string>& journal, int updatesToFinish = 0);
    void Finish() override;
    bool IsFinished() override { return m_Finished; }
    void Update(float timeStep) override;

    int GetUpdates() const { return m_Updates; }
    // Runs inside each update (after journalling), to reach the list from
    // an animator.
    std::function<void()> onUpdate;

private:
    std::string m_Name;
    std::vector<std::string>& m_Journal;
    int m_UpdatesToFinish;
    int m_Updates = 0;
    bool m_Finished = false;
};

// The update steps a probe journalled, as "<name> <step>" with the step
// rounded to milliseconds.
std::string StepText(const std::string& name, float seconds);

}  // namespace minigametest
