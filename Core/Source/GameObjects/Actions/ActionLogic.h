#pragma once
// CActionLogic: the base of every logic action. An object fires the actions
// listed under one of its events through FireAction: the action checks its
// "Conditions" (all or any, by its flag), runs its own work and, on success,
// fires "OnFired". In fake-fire mode (the hint system and the inventory
// asking whether a use would progress the game) the work is only simulated.
// The fake-fire state is process-wide and touched on the main thread only.

#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"
#include "Include/Reference/ReferencePtr.h"

#include <cstdint>
#include <memory>

namespace zk {

class CBaseMinigame;
class CFieldRef;
class CLogicObject;
class CWidget;

class CActionLogic : public CHierarchyObject {
    ZK_RTTI_CLASS(CActionLogic)

public:
    // Flag word bit "All conditions must be true".
    static constexpr uint32_t kAllConditionsBit = 0x20000000;

    CActionLogic();
    ~CActionLogic() override;

    // Conditions, then the work (real or simulated), then "OnFired" after a
    // real success.
    bool FireAction();
    // The action's own answer, overruled by its conditions' statuses: 1
    // makes it progression, 2 makes it none, both together are an error.
    bool IsGameProgressionActionLow();
    virtual bool IsGameProgressionAction();
    using CHierarchyObject::CheckConditions;
    // "Conditions", requiring all when the flag is set.
    virtual bool CheckConditions();
    // The nearest logic object above, passing folders and actions; none
    // above a widget that is not a logic object.
    virtual std::shared_ptr<CLogicObject> FindOwnerObject();
    // The widget the reference names; the owner when its GUID is all zero.
    // A reference to a deleted object names nothing, never the owner.
    std::shared_ptr<CWidget> ResolveTargetOrOwner(const reference_ptr<CWidget>& target);
    // The minigame the reference names, or the owning one when it is empty
    // (defined by the minigames wing, which owns the class).
    std::shared_ptr<CBaseMinigame> GetOwnerMinigame(const reference_ptr<CBaseMinigame>& minigame);
    bool IsAllConditionsRequired() const { return (m_BoolFields & kAllConditionsBit) != 0; }

    // Actions draw nothing and pass nothing on to their children.
    void PreRender() override {}
    // Actions are never hit by pointer tests.
    HierarchyObjectPtr FindObjectAt(const vec2& position, bool force, bool& hit) override;

    // The fake-fire state.
    static bool IsFakeFireMode();
    // Answers the mode now stored.
    static bool SetFakeFireMode(bool on);
    // Empties the visit counts and clears the progression flag; the mode
    // stays as it is.
    static void ResetFakeFireState();
    static bool WasGameProgressionActionFired();
    // The delay's cycle guard: 0 the first time an action is counted since the
    // last reset, then 1, 2, ... (one more each call).
    static int CountFakeFireVisit(const std::shared_ptr<CActionLogic>& action);

    // The field "Conditions" of every action.
    static const CFieldRef& GetConditionsField();

protected:
    virtual bool DoFireAction();
    virtual bool DoFakeFireAction();

private:
    static void MarkGameProgressionReached();
};

}  // namespace zk
