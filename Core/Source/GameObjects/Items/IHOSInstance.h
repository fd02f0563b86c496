#pragma once
// CIHOSInstance: one interactive hidden-object scene, in which the player
// collects the list of items the IHOS inventory shows. It describes the
// scene (when it may start, how many slots its list gets, where its items
// lie, which item ends it, whether it leaves by itself) and drives its life:
// it starts on entering its location when its conditions hold, is suspended
// with its list when the location is left and resumes on return, and
// finishes once, with its events, a report and a save request. It draws
// nothing. Every created instance is listed (the hints read the list), and
// so is every running one.

#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"
#include "Include/Reference/ReferencePtr.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace zk {

class CIHOSInventory;
class CIHOSItemDef;
class CItemInvSlotsLayout;
class CItemV2Instance;
class CItemV2Pickup;

class CIHOSInstance : public CHierarchyObject {
    ZK_RTTI_CLASS(CIHOSInstance)

public:
    static constexpr uint32_t kAllConditionsBit = 0x20000000;
    // The input's key-table codes that finish a running scene in cheat mode.
    static constexpr int32_t kCheatKey = 82;
    static constexpr int32_t kCheatKeyAlternative = 18;
    // The HUD modes: the IHOS one while a scene runs, the inventory one
    // otherwise.
    static constexpr int kIHOSHudMode = 3;
    static constexpr int kInventoryHudMode = 0;
    // The mechanics sound of a finished scene.
    static constexpr char kFinishingSound[] = "IHOS_Finishing";
    // The cheat text that starts a scene when none runs.
    static constexpr char kStartCheat[] = "ho";

    CIHOSInstance() noexcept = default;

    void Update(float timeStep) override;
    // "ho" starts the scene when none runs.
    void ExecuteCheat(const std::string& command) override;
    void EnterLocation() override;
    void LeaveLocation() override;
    void Uninitialize() override;
    void OnCreate(bool loading) override;
    // A tap in a running or suspended scene shows the tap indicator.
    void OnTap(const std::shared_ptr<CWidget>& target, const vec2& position) override;

    // --- Own operations, in their order ---
    // The final item taken: the HUD is blocked until it lands.
    virtual void OnItemAdded(const std::shared_ptr<CItemV2Instance>& item);
    // The final item landed: the scene finishes.
    virtual void OnItemArrived(const std::shared_ptr<CItemV2Instance>& item);
    // Takes the list over (under the instance, hidden); false for none or
    // when one is kept already.
    virtual bool SuspendInstance(const std::shared_ptr<CItemInvSlotsLayout>& layout);
    virtual int32_t GetItemsCount() { return m_ItemsCount; }
    // The items of the kept list of an enabled, unfinished scene.
    virtual bool CollectSuspendedItems(std::vector<std::shared_ptr<CItemV2Instance>>& items);
    // Ends the scene once.
    virtual void FinishInstance();
    // Starts the scene when it may start; the start's answer.
    virtual bool TryStartInstance();
    // The start itself (waiting for the location when another map is
    // current).
    virtual bool DoStartInstance();

    // False once finished; true for a start granted earlier; otherwise the
    // "Conditions" (all of them or any one, by the flag).
    bool CheckStartConditions();
    bool IsIHOSEnabled() const { return m_IHOSEnabled; }
    bool IsRunning() const { return m_Running; }
    bool IsFinished() const { return m_Finished; }
    std::shared_ptr<CItemInvSlotsLayout> GetSlotsLayout() const;
    // Lets go of the kept list and hands it back (empty when none), so that
    // a newer list can be kept instead.
    std::shared_ptr<CItemInvSlotsLayout> ReleaseSlotsLayout();
    // The item pickups of the instance's subtree, then of each additional
    // root, depth first (a pickup below two roots comes twice).
    void CollectItemPickups(std::vector<std::shared_ptr<CItemV2Pickup>>& out);
    int32_t GetPlayTime() const { return m_PlayTime; }
    bool IsLeavePending() const { return m_LeavePending; }
    bool IsStartPending() const { return m_StartPending; }

    // Every created instance, in creation order.
    static std::shared_ptr<CIHOSInstance> GetInstanceAt(unsigned index);
    static unsigned GetInstanceCount();
    // The running instances (gone ones are skipped).
    static std::vector<std::shared_ptr<CIHOSInstance>> GetRunningInstances();
    // Whether the running list holds a live instance.
    static bool IsAnyInstanceRunning();

    int32_t m_ItemsCount = 4;                                             // "Items Count"
    bool m_AutoStart = true;                                              // "Auto Start"
    reference_ptr<CIHOSItemDef> m_FinalItem;                              // "Final Item"
    std::vector<reference_ptr<CHierarchyObject>> m_AdditionalItemsRoots;  // "Additional Items Roots"
    bool m_AutoLeave = true;                                              // "Auto Leave"
    bool m_IHOSEnabled = false;                                           // "IHOS Enabled"
    bool m_Running = false;                                               // "Running"
    bool m_Finished = false;                                              // "Finished"
    reference_ptr<CItemInvSlotsLayout> m_SlotsLayout;                     // "Slots Layout"
    reference_ptr<CIHOSInventory> m_Inventory;                            // "Inventory"

private:
    std::shared_ptr<CIHOSInstance> InstanceSelf();
    // A hierarchy made only to gather what it uses: nothing starts there.
    bool InGatheringHierarchy() const;
    // The item is one of the "Final Item" definition.
    bool IsFinalItem(const std::shared_ptr<CItemV2Instance>& item);
    // Registers with the widgets input manager for taps, or unregisters.
    void ListenForTaps(bool listen);
    // Drops this instance's first entry from the running list.
    void LeaveRunningList();
    // Adds the game time since the last start to the play time.
    void SumPlayTime(bool startWhenUnset);

    bool m_LeavePending = false;
    bool m_StartPending = false;
    int32_t m_PlayTime = 0;
    int32_t m_LastStartTime = 0;
};

}  // namespace zk
