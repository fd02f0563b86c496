#pragma once
// CIHOSItemDef: the definition of an item of an interactive hidden-object
// scene: whether it belongs on the scene's list ("Listed"); its instances are
// IHOS item instances and belong to the IHOS inventory (kind 1).

#include "Core/Source/GameObjects/Items/ItemV2Def.h"

namespace zk {

class CIHOSItemDef : public CItemV2Def {
    ZK_RTTI_CLASS(CIHOSItemDef)

public:
    CIHOSItemDef() = default;

    // The "Item Fly FX Template" of the inventory registered for kind 1.
    std::shared_ptr<CParticleEffect2D> GetFlyFxTemplate() override;
    // The inventory registered for kind 1 when it is an IHOS inventory.
    std::shared_ptr<CItemV2Inventory> GetInventory() override;
    std::shared_ptr<CItemV2Instance> CreateInstanceObject() override;

    virtual void SetListed(bool listed) { m_Listed = listed; }
    virtual bool IsListed() { return m_Listed; }

private:
    bool m_Listed = true;  // "Listed"
};

}  // namespace zk
