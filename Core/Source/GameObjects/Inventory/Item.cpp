// CItem: the class definition, collecting and the holder links.
#include "Core/Source/GameObjects/Inventory/Item.h"

#include "Core/Source/GameObjects/ActiveElement.h"
#include "Core/Source/GameObjects/Inventory/Inventory.h"
#include "Core/Source/GameObjects/Inventory/InventorySlot.h"
#include "Core/Source/GameObjects/Inventory/InventoryWorldDefinition.h"
#include "Core/Source/GameObjects/Inventory/ItemCollectRequest.h"
#include "Core/Source/GameObjects/Inventory/ItemObject.h"
#include "Core/Source/GameObjects/Inventory/NewObjectPanel.h"
#include "Core/Source/GameObjects/Map/CompositeItemZoomSwitcher.h"
#include "Core/Source/GameObjects/Map/ZoomContent.h"
#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/TriggerImpl.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CItem, CGameObject, 0)

CFieldRef CItem::s_HotspotOffsetField;
CFieldRef CItem::s_CompositeStatesField;

bool CItem::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CItem;
    FieldTable<C> fields(type);
    fields.Field("Collectable", &C::m_Collectable)
        .Description("Flag that indicates whether object can be in the inventory.");
    fields.Field("Item name", &C::m_ItemName);
    fields.Field("Item name (multiple instances)", &C::m_MultipleName);
    fields.Field("Type", &C::m_Type, kFieldNamedValues).DropDown(nullptr);
    fields.Field("Object state", &C::m_ObjectState, kFieldFlag1);
    fields.Field("Owner Slot", &C::m_OwnerSlot, kFieldFlag1);
    fields.Field("Is Complete", &C::m_IsComplete, kFieldFlag1);
    fields.Field("Composite State", &C::m_CompositeState, kFieldFlag1);
    for (const char* event : {"OnPickedFromLocation", "OnItemDrop"})
        fields.Plain("Events", event, kFieldDropDown).DropDown(&ActionClassDropDownProvider);
    fields.Plain("Events", "OnItemCompleted", kFieldDropDown)
        .DropDown(&ActionClassDropDownProvider)
        .Category("Composite Item")
        .Description("Is triggered when item of type Composite is completed");
    DeclareTrigger<void (*)()>(type, "OnPickedFromLocation");
    DeclareTrigger<void (*)()>(type, "OnItemCompleted");
    DeclareFunction(type, "ScheduleActionIndicatorUpdate", &C::ScheduleActionIndicatorUpdate);
    return true;
}

const std::string& CItem::NoTexture() {
    static const std::string kNoTexture = "__NO_TEX__";
    return kNoTexture;
}

CItem::CItem() noexcept = default;

bool CItem::Collect(const SItemCollectRequest& request) {
    std::shared_ptr<CInventory> inventory = CInventory::GetInstance();
    if (!inventory || GetObjectState() == EItemObjectState::Gone) return false;
    if (!IsCollectable()) {
        if (auto hidden = rtti_pointer_cast<CHierarchyObject2D>(request.objectToHide)) hidden->SetVisible(false);
    } else if (!inventory->AddItem(rtti_pointer_cast<CItem>(GetSelf()))) {
        return false;
    }
    if (request.flags & SItemCollectRequest::kShowOnItemPanel) {
        if (std::shared_ptr<CNewObjectPanel> panel = inventory->GetItemPanel()) panel->ShowPanel();
    }
    NotifyPickedFromLocation(false);
    return true;
}

void CItem::CheatCollect() {}
void CItem::IncrementItemCounter() { ++m_ItemCounter; }
void CItem::OnReturnedToMap() {}
void CItem::OnFlightStart() { ++m_FlightsInProgress; }
void CItem::OnFlightEnd() {
    if (m_FlightsInProgress > 0) --m_FlightsInProgress;
}
void CItem::SetOwnerSlot(const std::shared_ptr<CHierarchyObject2D>& slot) { m_OwnerSlot = slot; }
void CItem::SetItemObject(const std::shared_ptr<CItemObject>& object) { m_ItemObject = object; }
bool CItem::IsCollected() { return m_InstancesCollected > 0; }
std::shared_ptr<CInventorySlot> CItem::GetOwnerSlot() { return rtti_pointer_cast<CInventorySlot>(m_OwnerSlot.lock()); }
std::shared_ptr<CHierarchyObject2D> CItem::GetOwnerSlotObject() { return m_OwnerSlot.lock(); }
std::shared_ptr<CHierarchyObject2D> CItem::GetHolder() {
    if (std::shared_ptr<CHierarchyObject2D> owner = m_OwnerSlot.lock()) return owner;
    return m_ItemObject.lock();
}
const std::string& CItem::GetOnPanelImage() { return m_OnPanelImage.empty() ? GetTextureName() : m_OnPanelImage; }
const std::string& CItem::GetSlotIconImage() { return m_IconImage.empty() ? NoTexture() : m_IconImage; }
const std::string& CItem::GetItemBoxIconImage() { return GetSlotIconImage(); }
const std::string& CItem::GetIconImage() { return m_IconImage.empty() ? GetTextureName() : m_IconImage; }
const std::string& CItem::GetDisplayName() { return m_ItemName; }
const std::string& CItem::GetBaseName() { return m_ItemName; }
std::string CItem::GetCounterText() { return std::to_string(m_InstancesCollected); }
bool CItem::IsTakeable() { return !IsFlying(); }
bool CItem::IsCounterShown() { return false; }
void CItem::SetZoomSwitcher(const std::shared_ptr<CCompositeItemZoomSwitcher>& switcher) { m_ZoomSwitcher = switcher; }
std::shared_ptr<CCompositeItemZoomSwitcher> CItem::GetZoomSwitcher() { return m_ZoomSwitcher.lock(); }
void CItem::OpenCompositeView() {}
void CItem::CloseTargetZoom() {}
bool CItem::IsActionIndicatorActive() { return true; }
bool CItem::UpdateActionAvailable() { return m_ActionAvailable; }
std::shared_ptr<CZoomContent> CItem::GetTargetZoom() { return m_TargetZoom.lock(); }

void CItem::CompleteCompositeItem(bool notify) {
    if (m_IsComplete) return;
    m_IsComplete = true;
    if (notify) {
        FireTrigger("OnItemCompleted");
        FireActions("OnItemCompleted");
    }
    ScheduleActionIndicatorUpdate();
}

void CItem::SetCompositeState(uint32_t state) {
    if (GetType() != EItemType::Composite) return;
    m_CompositeState = state;
    ScheduleActionIndicatorUpdate();
}

bool CItem::IsComplete() { return GetType() != EItemType::Composite || m_IsComplete; }
void CItem::GetInventoryWorlds(std::vector<std::shared_ptr<CInventoryWorldDefinition>>&) {}
bool CItem::BelongsToInventoryWorld(const std::shared_ptr<CInventoryWorldDefinition>&) { return false; }
void CItem::SpawnDockParticle() {}

void CItem::NotifyPickedFromLocation(bool) {
    FireTrigger("OnPickedFromLocation");
    FireActions("OnPickedFromLocation");
}

int32_t CItem::ConsumeInstance() { return m_InstancesCollected; }
void CItem::OnCreate(bool loading) { CGameObject::OnCreate(loading); }
void CItem::OnLoad() { CGameObject::OnLoad(); }
void CItem::OnPropertyChange(const std::shared_ptr<CClassField>& field) { CGameObject::OnPropertyChange(field); }
bool CItem::GetTextFontName(const std::string& fieldName, int contentKind, std::vector<std::string>& fontNames,
                            std::string& extraChars) {
    return CGameObject::GetTextFontName(fieldName, contentKind, fontNames, extraChars);
}
void CItem::GatherFontTexts(std::vector<std::pair<std::string, std::string>>& out) {
    CGameObject::GatherFontTexts(out);
}
bool CItem::IsActive() { return CGameObject::IsActive(); }
bool CItem::Validate(const HierarchyObjectPtr& object) { return CGameObject::Validate(object); }

void CItem::ScheduleActionIndicatorUpdate() {
    if (std::shared_ptr<CInventorySlot> slot = GetOwnerSlot()) slot->ScheduleActionIndicatorRefresh();
}

void CItem::OnZoomExpired() {}
void CItem::ConnectActionIndicatorTriggers() {}
void CItem::DisconnectActionIndicatorTriggers() {}
std::vector<std::string> CItem::GetCompositeStateNames() { return {}; }
void CItem::ValidateCompositeItemStates() {}
void CItem::ReadCompositeState() {}
std::shared_ptr<CItemObject> CItem::GetItemObject() { return m_ItemObject.lock(); }
void CItem::CreateCompositeZoomSwitcher() {}

}  // namespace zk
