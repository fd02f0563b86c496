#pragma once
// CIHOSInventory: the item inventory of kind 1, which shows the list of an
// interactive hidden-object scene. It runs one IHOS instance at a time:
// starting one gives it a list (the one the instance kept from an earlier
// visit, or a new generated row with a slot per item of the scene), which it
// fills with the listed items lying in the scene's pickups, first come first
// served. Leaving the location hands the list to the instance; finishing
// drops it.

#include "Core/Source/GameObjects/Items/ItemV2Inventory.h"

#include <memory>

namespace zk {

class CIHOSInstance;
class CIHOSItemDef;
class CItemInvSlotsLayout;

class CIHOSInventory : public CItemV2Inventory {
    ZK_RTTI_CLASS(CIHOSInventory)

public:
    CIHOSInventory() noexcept : CItemV2Inventory(kIHOSKind) {}

    void EnterLocation() override;
    void LeaveLocation() override;
    void OnItemArrived(const std::shared_ptr<CItemV2Instance>& item) override;
    // The item inventory's stretch, then initialized.
    void SetupLayout() override;
    // Only IHOS items.
    bool CanAcceptItem(const std::shared_ptr<CItemV2Instance>& item) override;
    bool AddItem(const std::shared_ptr<CItemV2Instance>& item, bool animate) override;
    // While an instance runs in it.
    bool IsInitialized() override;

    // --- Own operations, in their order ---
    // Makes the instance the current one and gives it a list; the running
    // instance again succeeds, any other is refused.
    virtual bool StartInstance(const std::shared_ptr<CIHOSInstance>& instance);
    // Gives every free slot the definition of one listed, unassigned item of
    // the scene's pickups.
    virtual void FillIHOSList();
    // The current instance's "Items Count"; 0 without one.
    virtual int32_t GetItemsCount();
    // Ends the current instance and drops its list.
    virtual void FinishCurrentInstance();
    // Puts the definition into the first free slot.
    virtual bool AddDefinitionToList(const std::shared_ptr<CIHOSItemDef>& definition);
    virtual float GetInsertFlightSpeed() { return m_InsertFlightSpeed; }
    virtual float GetDropFlightSpeed() { return m_DropFlightSpeed; }

    std::shared_ptr<CIHOSInstance> GetCurrentInstance() const;

    float m_InsertFlightSpeed = 500.0f;  // "Insert Flight Speed"
    float m_DropFlightSpeed = 500.0f;    // "Drop Flight Speed"

private:
    // The two ways of StartInstance: the list the instance kept, or a new
    // generated and filled one.
    bool RestoreList(const std::shared_ptr<CIHOSInstance>& instance,
                     const std::shared_ptr<CItemInvSlotsLayout>& layout);
    bool StartNewList(const std::shared_ptr<CIHOSInstance>& instance);
    // A new IHOS slot layout "__Layout" under the inventory; empty when none
    // is made.
    std::shared_ptr<CItemInvSlotsLayout> CreateListLayout();
    // A suspension refused because the instance still keeps an older list:
    // the older list goes and the latest one is kept instead.
    void KeepLatestList(const std::shared_ptr<CIHOSInstance>& instance,
                        const std::shared_ptr<CItemInvSlotsLayout>& layout);

    reference_ptr<CIHOSInstance> m_CurrentInstance;  // not saved
};

}  // namespace zk
