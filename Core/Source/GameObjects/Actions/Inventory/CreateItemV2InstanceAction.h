#pragma once
// CCreateItemV2InstanceAction: makes an instance of "New Item Definition"
// and hands it to "Item Owner" (an item owner or an item inventory, else the
// definition's inventory), flying from "Fly From" when it is set. An
// instance nobody takes is destroyed again.

#include "Core/Source/GameObjects/Actions/ActionLogic.h"

namespace zk {

class CHierarchyObject2D;
class CItemV2Def;
class CItemV2Instance;

class CCreateItemV2InstanceAction : public CActionLogic {
    ZK_RTTI_CLASS(CCreateItemV2InstanceAction)

public:
    CCreateItemV2InstanceAction() = default;

protected:
    bool DoFireAction() override;

private:
    // The instance's widget starts on the "Fly From" object.
    static void PlaceOnFlyFrom(CItemV2Instance& instance, const std::shared_ptr<CHierarchyObject2D>& flyFrom);

    reference_ptr<CWidget> m_ItemOwner;             // "Item Owner"
    reference_ptr<CItemV2Def> m_NewItemDefinition;  // "New Item Definition"
    reference_ptr<CHierarchyObject2D> m_FlyFrom;    // "Fly From"
};

}  // namespace zk
