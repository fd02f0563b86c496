// The mechanics components: when a full-screen or mini game counts as on
// screen, what the end of a game does around it (the inventory hidden and
// the back switcher used, or the zoom of a mini game closed) and the
// standard game's step when a found item has reached the inventory.

#include "Core/Source/GameObjects/HO/HOMechanics.h"

#include "Core/Source/GameObjects/HO/HOEffects.h"
#include "Core/Source/GameObjects/HO/HOInstance.h"
#include "Core/Source/GameObjects/HO/HOInventory.h"
#include "Core/Source/GameObjects/HUD.h"
#include "Core/Source/GameObjects/Inventory/Inventory.h"
#include "Core/Source/GameObjects/Map/ZoomContent.h"
#include "Core/Source/GameObjects/Map/ZoomScene.h"
#include "Core/Source/Objects/HierarchySwitcher.h"

namespace zk {

CHOSizeMechanics::~CHOSizeMechanics() = default;

std::shared_ptr<CHOInstance> CHOSizeMechanics::GetCurrentInstance() const {
    std::shared_ptr<CHOInventory> inventory = GetInventory();
    return inventory ? inventory->GetCurrentHoInstance() : nullptr;
}

bool CHOFullscreenMechanics::IsHoActive() {
    std::shared_ptr<CHOInstance> instance = GetCurrentInstance();
    std::shared_ptr<CHOInventory> inventory = GetInventory();
    return instance && instance->IsActive() && inventory && instance->GetHierarchyRaw() == inventory->GetHierarchyRaw();
}

std::shared_ptr<CBackSwitcher> CHOFullscreenMechanics::FindBackSwitcher() {
    if (std::shared_ptr<CBackSwitcher> known = m_BackSwitcher.lock()) return known;
    std::shared_ptr<CHOInventory> inventory = GetInventory();
    if (!inventory) return nullptr;
    std::vector<std::shared_ptr<CBackSwitcher>> switchers;
    inventory->CollectDescendants<CBackSwitcher>(switchers);
    if (switchers.empty()) return nullptr;
    m_BackSwitcher = switchers.front();
    return switchers.front();
}

std::shared_ptr<CInventory> CHOFullscreenMechanics::RegularBarToTouch() {
    std::shared_ptr<CInventory> bar = CInventory::GetInstance();
    if (!bar) return nullptr;
    std::shared_ptr<CHUD> hud = GetActiveHUD();
    if (!hud) return bar;
    std::vector<std::shared_ptr<CHOInventory>> inventories;
    hud->CollectDescendants<CHOInventory>(inventories);
    return inventories.empty() ? nullptr : bar;
}

void CHOFullscreenMechanics::OnGameStarted() {
    if (std::shared_ptr<CInventory> bar = RegularBarToTouch()) bar->HideInventory();
}

void CHOFullscreenMechanics::OnGameStopped() {
    if (std::shared_ptr<CInventory> bar = RegularBarToTouch()) bar->RevealInventory();
}

void CHOFullscreenMechanics::OnGameFinished() {
    std::shared_ptr<CHOInventory> inventory = GetInventory();
    if (!inventory) return;
    inventory->SetVisible(false);
    if (std::shared_ptr<CInventory> bar = RegularBarToTouch()) bar->RevealInventory();
    if (std::shared_ptr<CBackSwitcher> back = FindBackSwitcher()) back->SwitchToTarget();
}

bool CHOMiniMechanics::IsHoActive() {
    std::shared_ptr<CHOInstance> instance = GetCurrentInstance();
    if (!instance || !instance->IsActive()) return false;
    std::shared_ptr<CZoomContent> zoom = instance->FindZoomContent();
    return zoom && zoom->IsVisible();
}

void CHOMiniMechanics::OnGameFinished() {
    std::shared_ptr<CHOInstance> instance = GetCurrentInstance();
    std::shared_ptr<CZoomContent> zoom = instance ? instance->FindZoomContent() : nullptr;
    if (!zoom || !zoom->IsVisible()) return;
    for (const std::shared_ptr<CZoomScene>& zooms : CZoomScene::GetRegisteredZoomScenes())
        if (zooms && CHierarchyObject::From(zooms->GetCurrentContent()) == zoom.get()) zooms->CloseOpenedZoom(false);
}

CHOTypeMechanics::~CHOTypeMechanics() = default;

void CHOStandardMechanics::OnItemReachedInventory(const std::shared_ptr<CHOItemBase>& item) {
    std::shared_ptr<CHOInventory> inventory = GetInventory();
    if (!inventory) return;
    if (const std::shared_ptr<CHOEffects>& effects = inventory->GetEffects())
        effects->ActualizeInventoryElementsPositions(inventory->GetItemList(), item, inventory->GetLabelSettings(),
                                                     std::string());
    inventory->InventoryEffectsOnItemFoundFinished();
}

void CHOFrogMechanics::OnItemReachedInventory(const std::shared_ptr<CHOItemBase>&) {
    // The frog element's completion comes with the frog effects; until then
    // the item counts like a standard one.
    if (std::shared_ptr<CHOInventory> inventory = GetInventory()) inventory->InventoryEffectsOnItemFoundFinished();
}

void CHOFrogMechanics::OnGameFinished() {}

}  // namespace zk
