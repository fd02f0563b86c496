#pragma once
// CRedefineItemV2InstanceAction: gives an item of the second item system
// "New Item Definition": the item of "Item Owner", of the inventory slot
// that already holds that definition, or of the owner of the held item.

#include "Core/Source/GameObjects/Actions/ActionLogic.h"

namespace zk {

class CItemV2Def;
class CItemV2Owner;

class CRedefineItemV2InstanceAction : public CActionLogic {
    ZK_RTTI_CLASS(CRedefineItemV2InstanceAction)

public:
    CRedefineItemV2InstanceAction() = default;

protected:
    bool DoFireAction() override;

private:
    std::shared_ptr<CItemV2Owner> FindOwnerToRedefine(const std::shared_ptr<CItemV2Def>& definition);

    reference_ptr<CWidget> m_ItemOwner;             // "Item Owner"
    reference_ptr<CItemV2Def> m_NewItemDefinition;  // "New Item Definition"
};

}  // namespace zk
