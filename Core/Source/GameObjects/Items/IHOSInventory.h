#pragma once
// CIHOSInventory: the item inventory that shows the list of an interactive
// hidden-object scene; it runs one IHOS instance at a time. This form keeps
// the running instance, shows itself while one runs, and finishes it with
// "OnInstanceFinish"; the slot layout, filling the list and the items'
// flights come with the rest of the item system. The first live IHOS
// inventory (of the instance's own map first) serves the instances that name
// none.

#include "Core/Source/GameObjects/Items/ItemV2Inventory.h"

#include <memory>

namespace zk {

class CIHOSInstance;

class CIHOSInventory : public CItemV2Inventory {
    ZK_RTTI_CLASS(CIHOSInventory)

public:
    CIHOSInventory() noexcept = default;

    // The first live IHOS inventory created, one in the preferred hierarchy
    // (the map of the instance that asks) before any other; empty when none.
    static std::shared_ptr<CIHOSInventory> GetRegistered(const CHierarchy* preferred = nullptr);
    void OnCreate(bool loading) override;
    // Not the inventory of plain items: it stays out of that registration.
    void Initialize(CHierarchy* hierarchy) override;
    void Uninitialize() override;

    // Makes the instance the current one and shows the inventory; starting
    // the current instance again succeeds, any other is refused while one
    // runs.
    virtual bool StartInstance(const std::shared_ptr<CIHOSInstance>& instance);
    // Ends the current instance: it is cleared, told to finish, the
    // inventory hides and "OnInstanceFinish" fires. Nothing without one.
    virtual void FinishCurrentInstance();
    std::shared_ptr<CIHOSInstance> GetCurrentInstance() const { return m_CurrentInstance.lock(); }

    float m_InsertFlightSpeed = 500.0f;  // "Insert Flight Speed"
    float m_DropFlightSpeed = 500.0f;    // "Drop Flight Speed"

private:
    std::weak_ptr<CIHOSInstance> m_CurrentInstance;
};

}  // namespace zk
