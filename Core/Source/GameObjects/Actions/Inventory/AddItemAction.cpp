#include "Core/Source/GameObjects/Actions/Inventory/AddItemAction.h"

#include "Core/Source/GameObjects/Inventory/Inventory.h"
#include "Core/Source/GameObjects/Inventory/Item.h"
#include "Core/Source/GameObjects/Inventory/ItemCollectRequest.h"
#include "Core/Source/GameObjects/Inventory/ItemObject.h"
#include "Core/Source/GameObjects/Inventory/NewObjectPanel.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FieldTable.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CAddItemAction, CActionLogic, 0)

bool CAddItemAction::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CAddItemAction;
    FieldTable<C> fields(type);
    fields.Field("Target", &C::m_Target);
    fields.Field("Instant Collect", &C::m_InstantCollect);
    fields.Field("Collect From Cursor Position", &C::m_CollectFromCursor);
    fields.Field("Custom Pick Tetxure", &C::m_CustomPickTexture, kFieldResourceName).FileFilter(kImageFileFilter);
    return true;
}

bool CAddItemAction::IsGameProgressionAction() { return m_Target.lock() != nullptr; }

void CAddItemAction::FillPickupInfo(SItemCollectRequest& request) {
    std::shared_ptr<CItem> item = rtti_pointer_cast<CItem>(m_Target.lock());
    if (!item) return;
    if (m_InstantCollect) request.flags |= SItemCollectRequest::kInstant;
    if (m_CollectFromCursor) request.flags |= SItemCollectRequest::kFromCursor;
    if (item->IsCollectable() && !m_InstantCollect && !m_CollectFromCursor)
        request.flags |= SItemCollectRequest::kShowOnItemPanel;
    if (!m_CustomPickTexture.empty()) request.flags |= SItemCollectRequest::kFlightTexture;
    request.text = m_CustomPickTexture;
}

bool CAddItemAction::DoFireAction() {
    std::shared_ptr<CGameObject> target = m_Target.lock();
    if (auto itemObject = rtti_pointer_cast<CItemObject>(target)) {
        std::shared_ptr<CItem> item = itemObject->GetInventoryItem();
        if (item && !item->IsCollectable()) return false;
        itemObject->PickUp(m_InstantCollect);
        return true;
    }
    auto item = rtti_pointer_cast<CItem>(target);
    if (!item || !item->IsCollectable()) return false;
    SItemCollectRequest request;
    FillPickupInfo(request);
    item->Collect(request);
    return true;
}

void CAddItemAction::GatherFontTexts(std::vector<std::pair<std::string, std::string>>& out) {
    CActionLogic::GatherFontTexts(out);
    std::shared_ptr<CItem> item = rtti_pointer_cast<CItem>(m_Target.lock());
    std::shared_ptr<CInventory> inventory = item ? CInventory::GetInstance() : nullptr;
    std::shared_ptr<CNewObjectPanel> panel = inventory ? inventory->GetItemPanel() : nullptr;
    std::string font;
    if (panel && panel->GetItemNameFont(font)) out.emplace_back(font, item->GetBaseName());
}

}  // namespace zk
