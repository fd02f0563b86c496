#pragma once
// CItem: an inventory item; its picture is the panel's "Texture Name". This
// form keeps its names, whether it can be collected, its kind and object
// state, the slot holding it, the completion of composite items with their
// applied state, collecting it and the slot's action-indicator refresh;
// flights, counters, composite states and hints come with the rest of the
// class.

#include "Core/Source/GameObjects/GameObject.h"

#include "Include/Reference/ReferencePtr.h"

#include <cstdint>
#include <memory>
#include <string>

namespace zk {

class CHierarchyObject2D;
class CInventorySlot;
struct SItemCollectRequest;

enum class EItemType : int32_t { Normal = 0, Parts = 1, Multiple = 2, Composite = 3 };
enum class EItemObjectState : int32_t { Gone = -1, OnMap = 0, InInventory = 1, TakenOut = 2 };

class CItem : public CGameObject {
    ZK_RTTI_CLASS(CItem)

public:
    CItem() noexcept = default;

    // Into the inventory as the request asks; false without an inventory or
    // for an item that is gone.
    virtual bool Collect(const SItemCollectRequest& request);

    virtual bool IsCollectable() { return m_Collectable; }
    virtual EItemType GetType() { return static_cast<EItemType>(m_Type); }
    virtual void SetType(EItemType type) { m_Type = static_cast<int32_t>(type); }
    virtual EItemObjectState GetObjectState() { return static_cast<EItemObjectState>(m_ObjectState); }
    virtual void SetObjectState(EItemObjectState state) { m_ObjectState = static_cast<int32_t>(state); }
    // Composite items answer "Is Complete", every other kind true.
    virtual bool IsComplete();
    // Once: marks the item complete and, when asked, fires "OnItemCompleted"
    // (trigger and actions); the slot refreshes its indicator.
    virtual void CompleteCompositeItem(bool notify);
    // Composite items only: stores the applied state.
    void SetCompositeState(uint32_t state);
    uint32_t GetCompositeState() const { return m_CompositeState; }
    virtual const std::string& GetDisplayName() { return m_ItemName; }

    virtual void SetOwnerSlot(const std::shared_ptr<CHierarchyObject2D>& slot);
    // The holder when it is an inventory slot.
    virtual std::shared_ptr<CInventorySlot> GetOwnerSlot();
    // The holder, slot or item box.
    virtual std::shared_ptr<CHierarchyObject2D> GetOwnerSlotObject();

    // Marks the holding slot for an indicator refresh in its next update.
    void ScheduleActionIndicatorUpdate();

private:
    bool m_Collectable = true;                      // "Collectable"
    std::string m_ItemName;                         // "Item name"
    std::string m_MultipleName;                     // "Item name (multiple instances)"
    std::string m_TextureName;                      // "Texture Name"
    int32_t m_Type = 0;                             // "Type"
    int32_t m_ObjectState = 0;                      // "Object state"
    reference_ptr<CHierarchyObject2D> m_OwnerSlot;  // "Owner Slot"
    bool m_IsComplete = false;                      // "Is Complete"
    uint32_t m_CompositeState = 0;                  // "Composite State"
};

}  // namespace zk
