#include "Core/Source/GameObjects/Actions/Inventory/CompleteCompositeItemAction.h"

#include "Core/Source/GameObjects/Actions/Inventory/ActionOwner.h"
#include "Core/Source/GameObjects/Inventory/Item.h"
#include "Core/Source/RTTI/Property.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FieldTable.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CCompleteCompositeItemAction, CActionLogic, 0)

bool CCompleteCompositeItemAction::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CCompleteCompositeItemAction> fields(type);
    fields.Field("Target", &CCompleteCompositeItemAction::m_Targets);
    return true;
}

void CCompleteCompositeItemAction::OnCreate(bool loading) {
    CActionLogic::OnCreate(loading);
    // The editor shows a newly placed action with one target slot to fill.
    if (loading || !IsEditorMode()) return;
    if (std::shared_ptr<IProperty> targets = FindProperty("Target", "")) targets->Resize(1);
}

bool CCompleteCompositeItemAction::DoFireAction() {
    bool named = false;
    for (const reference_ptr<CItem>& target : m_Targets) {
        if (target.IsEmpty()) continue;
        named = true;
        if (std::shared_ptr<CItem> item = target.lock()) item->CompleteCompositeItem(true);
    }
    if (named) return true;
    std::shared_ptr<CItem> owner = FindActionOwnerAs<CItem>(*this);
    if (!owner) return false;
    owner->CompleteCompositeItem(true);
    return true;
}

}  // namespace zk
