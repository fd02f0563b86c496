#pragma once
// CIHOSInstance: one interactive hidden-object scene, in which the player
// collects a list of items that the IHOS inventory shows. This form drives
// the scene's life: it starts when its conditions hold (waiting for its
// location when another map is current), runs in the IHOS inventory, and
// finishes once with its events. The list of items, suspending on leaving
// the location, the final item, reports, the HUD modes and the cheat come
// with the rest of the item system.

#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"
#include "Include/Reference/ReferencePtr.h"

#include <cstdint>
#include <memory>

namespace zk {

class CIHOSInventory;

class CIHOSInstance : public CHierarchyObject {
    ZK_RTTI_CLASS(CIHOSInstance)

public:
    static constexpr uint32_t kAllConditionsBit = 0x20000000;

    CIHOSInstance() noexcept = default;

    // Ends the scene once: the inventory drops its list, then "OnFinishing"
    // and "OnFinished" fire.
    virtual void FinishInstance();
    // Starts the scene when it is neither finished nor running and its start
    // conditions hold; the start's answer.
    virtual bool TryStartInstance();
    // The start itself: false without an IHOS inventory; true when the start
    // waits for the location or the inventory was asked to run the scene.
    virtual bool DoStartInstance();
    virtual int32_t GetItemsCount() { return m_ItemsCount; }

    // False once finished; true for a start granted earlier; otherwise the
    // "Conditions" (all of them or any one, by the flag).
    bool CheckStartConditions();
    // A start waiting for the location is tried again.
    void EnterLocation() override;

    bool IsIHOSEnabled() const { return m_IHOSEnabled; }
    bool IsRunning() const { return m_Running; }
    bool IsFinished() const { return m_Finished; }

    int32_t m_ItemsCount = 4;                   // "Items Count"
    bool m_AutoStart = true;                    // "Auto Start"
    bool m_AutoLeave = true;                    // "Auto Leave"
    bool m_IHOSEnabled = false;                 // "IHOS Enabled"
    bool m_Running = false;                     // "Running"
    bool m_Finished = false;                    // "Finished"
    reference_ptr<CIHOSInventory> m_Inventory;  // "Inventory"

private:
    bool m_StartPending = false;
};

}  // namespace zk
