// CItem: composite items, built state by state inside their target zoom:
// the applied state, the zoom switcher their slot gets, completion and the
// action indicator that tells whether something can be done in the zoom.
#include "Core/Source/GameObjects/Inventory/Item.h"

#include "Core/Source/GameObjects/Actions/ActionLogic.h"
#include "Core/Source/GameObjects/Inventory/CompositeItemState.h"
#include "Core/Source/GameObjects/Inventory/InventoryNames.h"
#include "Core/Source/GameObjects/Inventory/InventorySlot.h"
#include "Core/Source/GameObjects/Switchers/CompositeItemZoomSwitcher.h"
#include "Core/Source/GameObjects/Zoom/ZoomContent.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObjectCollection.h"
#include "Core/Source/Profile/IProfileManager.h"
#include "Core/Source/ProjectObjects/ProjectSettings.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/RttiSystem.h"
#include "Core/Source/Services/Services.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <functional>

namespace zk {

namespace {

constexpr const char kIndicatorUpdate[] = "ScheduleActionIndicatorUpdate";

void ForEachDescendant(CHierarchyObject* root, const std::function<void(CHierarchyObject*)>& visit) {
    for (CHierarchyObject* child : root->GetChildren()) {
        visit(child);
        ForEachDescendant(child, visit);
    }
}

}  // namespace

std::vector<std::shared_ptr<CCompositeItemState>> CItem::GetCompositeStates() {
    std::vector<std::shared_ptr<CCompositeItemState>> states;
    std::shared_ptr<IHierarchyObjectCollection> listed = CollectFieldObjectsOfClass(
        GetObjectSelf(), s_CompositeStatesField.Get(), CCompositeItemState::GetStaticTypeInfo());
    for (int i = 0; listed && i < listed->GetCount(); ++i)
        if (auto state =
                rtti_pointer_cast<CCompositeItemState>(std::dynamic_pointer_cast<CRttiClass>(listed->GetObject(i))))
            states.push_back(std::move(state));
    return states;
}

std::vector<std::string> CItem::GetCompositeStateNames() {
    std::vector<std::string> names;
    for (const std::shared_ptr<CCompositeItemState>& state : GetCompositeStates()) names.push_back(state->m_StateName);
    return names;
}

void CItem::ReadCompositeState() {
    if (GetType() != EItemType::Composite) return;
    std::vector<std::shared_ptr<CCompositeItemState>> states = GetCompositeStates();
    // An index past the list keeps what was shown.
    if (m_CompositeState >= states.size()) return;
    m_StateName = states[m_CompositeState]->m_StateName;
    m_StateTexture = states[m_CompositeState]->m_StateTexture;
}

void CItem::ValidateCompositeItemStates() {
    if (GetType() != EItemType::Composite || !GetCompositeStates().empty()) return;
    ZK_LOG_WARNING(0, "Composite Item \"%s\" has no states defined! It will be converted to normal item!",
                   GetPath().c_str());
    CompleteCompositeItem(false);
}

void CItem::SetCompositeState(uint32_t state) {
    if (GetType() != EItemType::Composite) return;
    m_CompositeState = state;
    ReadCompositeState();
    if (std::shared_ptr<CInventorySlot> slot = GetOwnerSlot()) slot->RefreshDisplay();
}

void CItem::CompleteCompositeItem(bool notify) {
    if (m_IsComplete) return;
    m_IsComplete = true;
    // The item's full picture replaces the state texture shown so far.
    const std::string ownTexture = GetTextureName();
    SetTextureName(ownTexture);
    if (notify) {
        FireTrigger(inv_names::kOnItemCompleted);
        FireActions(inv_names::kOnItemCompleted);
    }
    if (std::shared_ptr<CInventorySlot> slot = GetOwnerSlot()) {
        slot->RefreshDisplay();
        slot->ScheduleActionIndicatorRefresh();
    }
}

void CItem::CreateCompositeZoomSwitcher() {
    std::shared_ptr<CInventorySlot> slot = GetOwnerSlot();
    CHierarchy* hierarchy = slot ? slot->GetHierarchyRaw() : nullptr;
    if (!hierarchy) return;
    const std::string name = "__" + GetName() + "_CompositeItemZoomSwitcher";
    HierarchyObjectPtr made =
        hierarchy->CreateObject(CCompositeItemZoomSwitcher::GetStaticTypeInfo(), name, slot->GetObjectSelf());
    auto switcher = rtti_pointer_cast<CCompositeItemZoomSwitcher>(std::dynamic_pointer_cast<CRttiClass>(made));
    if (!switcher) {
        ZK_LOG_WARNING(0, "Unable to create the zoom switcher %s in %s", name.c_str(), slot->GetPath().c_str());
        return;
    }
    switcher->SetWidth(0.0f);
    switcher->SetHeight(0.0f);
    switcher->SetPivot(slot->GetPivot());
    switcher->SetPosition(vec2{0.0f, 0.0f});
    std::shared_ptr<CItem> self = rtti_pointer_cast<CItem>(GetSelf());
    m_ZoomSwitcher = switcher;
    switcher->SetOwnerItem(self);
    if (std::shared_ptr<CZoomContent> zoom = GetTargetZoom()) {
        zoom->ConnectUniqueTriggerTo(inv_names::kOnExpired, self, "OnZoomExpired");
        switcher->m_Target = zoom;
        ConnectActionIndicatorTriggers();
    }
    ReadCompositeState();
    slot->UpdateCompItemIndicator();
}

void CItem::OpenCompositeView() {
    if (std::shared_ptr<CCompositeItemZoomSwitcher> switcher = GetZoomSwitcher()) switcher->SwitchToTarget();
}

void CItem::CloseTargetZoom() {
    if (std::shared_ptr<CZoomContent> zoom = GetTargetZoom()) zoom->Hide();
}

void CItem::OnZoomExpired() {
    DisconnectActionIndicatorTriggers();
    CompleteCompositeItem(true);
}

void CItem::ScheduleActionIndicatorUpdate() {
    if (std::shared_ptr<CInventorySlot> slot = GetOwnerSlot()) slot->ScheduleActionIndicatorRefresh();
}

void CItem::ConnectActionIndicatorTriggers() { LinkActionIndicatorTriggers(true); }

void CItem::DisconnectActionIndicatorTriggers() { LinkActionIndicatorTriggers(false); }

void CItem::LinkActionIndicatorTriggers(bool connect) {
    std::shared_ptr<CZoomContent> zoom = GetTargetZoom();
    if (!zoom) return;
    std::shared_ptr<CRttiClass> self = GetSelf();
    // The use-item action lives in a wing above the inventory's: it is
    // recognised by its class name.
    const ClassTypeInfoPtr useItem = CRTTISystem::FindType("CUseItemAction", false);
    auto link = [&](CHierarchyObject* source, const std::string& trigger) {
        if (connect)
            source->TryConnectUniqueTriggerTo(trigger, self, kIndicatorUpdate);
        else
            source->DisconnectTrigger(trigger, self, kIndicatorUpdate);
    };
    ForEachDescendant(zoom.get(), [&](CHierarchyObject* object) {
        if (object->IsKindOf(CActionLogic::s_classTypeInfoRaw)) {
            auto* action = static_cast<CActionLogic*>(object);
            const bool usesItem = connect && useItem && object->IsKindOf(useItem.get());
            if (action->IsGameProgressionAction() || usesItem) link(object, inv_names::kOnFired);
        }
        if (object->IsKindOf(CGameObject::s_classTypeInfoRaw)) {
            link(object, "OnActivated");
            link(object, "OnDeactivated");
        }
    });
}

bool CItem::UpdateActionAvailable() {
    // The hint system cannot yet say whether a hint-worthy action waits in a
    // zoom, so the flag keeps its last value.
    return m_ActionAvailable;
}

bool CItem::IsActionIndicatorActive() {
    std::shared_ptr<IProfile> profile = FindActiveProfile();
    if (!profile || !profile->GetDifficultyParameters().ShowAvailableActions) return true;
    return UpdateActionAvailable();
}

std::shared_ptr<CZoomContent> CItem::GetTargetZoom() { return m_TargetZoom.lock(); }

void CItem::SetZoomSwitcher(const std::shared_ptr<CCompositeItemZoomSwitcher>& switcher) { m_ZoomSwitcher = switcher; }

std::shared_ptr<CCompositeItemZoomSwitcher> CItem::GetZoomSwitcher() { return m_ZoomSwitcher.lock(); }

}  // namespace zk
