// The mechanics components: when a full-screen or mini game counts as on
// screen, what happens around the game at its start, its finds, its stop
// and its end (the item bar, the HUD, the back switcher, the zoom), and the
// standard and frog steps of an item that reached the inventory.

#include "Core/Source/GameObjects/HO/HOMechanics.h"

#include "Core/Source/GameObjects/HO/FrogElement.h"
#include "Core/Source/GameObjects/HO/FrogItem.h"
#include "Core/Source/GameObjects/HO/HOEffects.h"
#include "Core/Source/GameObjects/HO/HOInstance.h"
#include "Core/Source/GameObjects/HO/HOInventory.h"
#include "Core/Source/GameObjects/HO/HOItemBase.h"
#include "Core/Source/GameObjects/HUD.h"
#include "Core/Source/GameObjects/Inventory/Inventory.h"
#include "Core/Source/GameObjects/Switchers/BackSwitcher.h"
#include "Core/Source/GameObjects/Zoom/ZoomContent.h"
#include "Core/Source/GameObjects/Zoom/ZoomScene.h"
#include "Core/Source/Objects/HierarchySwitcher.h"

#include <string>
#include <vector>

namespace zk {

namespace {

constexpr const char kItemFoundFinishedMethod[] = "InventoryEffectsOnItemFoundFinished";

// The HUD among the object's ancestors; empty when it lies in none.
std::shared_ptr<CHUD> FindEnclosingHud(CHierarchyObject* object) {
    CHierarchyObject* hud = object ? CHierarchyObject::From(object->FindAncestor(CHUD::GetStaticTypeInfo())) : nullptr;
    return hud ? rtti_pointer_cast<CHUD>(hud->GetSelf()) : nullptr;
}

// The find just handed over is the last one: the scene's target, less the
// picked items still on their way, equals the finds already counted.
bool IsLastFind(const CHOInstance& instance, const std::vector<std::shared_ptr<CHOItemBase>>& items) {
    int32_t picked = 0;
    for (const std::shared_ptr<CHOItemBase>& item : items)
        if (item && item->IsItemFound()) ++picked;
    const int32_t pending = picked > instance.m_FoundItems ? picked - instance.m_FoundItems : 0;
    return static_cast<int64_t>(instance.GetRealItemsToFind()) - pending == instance.m_FoundItems;
}

}  // namespace

CHOSizeMechanics::~CHOSizeMechanics() = default;

std::shared_ptr<CHOInstance> CHOSizeMechanics::GetCurrentInstance() const {
    std::shared_ptr<CHOInventory> inventory = GetInventory();
    return inventory ? inventory->GetCurrentHoInstance() : nullptr;
}

// --- Full screen ---

CHOFullscreenMechanics::CHOFullscreenMechanics(const std::weak_ptr<CHOInventory>& inventory)
    : CHOSizeMechanics(inventory) {
    if (std::shared_ptr<CHOInventory> owner = inventory.lock())
        if (std::shared_ptr<CHUD> hud = FindEnclosingHud(owner.get())) hud->SetCarriesHoInventory(true);
}

CHOFullscreenMechanics::~CHOFullscreenMechanics() = default;

bool CHOFullscreenMechanics::IsHoActive() {
    std::shared_ptr<CHOInstance> instance = GetCurrentInstance();
    if (!instance || !instance->IsActive()) return false;
    std::shared_ptr<CHOInventory> inventory = GetInventory();
    return inventory && instance->GetHierarchyRaw() == inventory->GetHierarchyRaw();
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

std::shared_ptr<CInventory> CHOFullscreenMechanics::ItemBarToTouch() {
    std::shared_ptr<CInventory> bar = CInventory::GetInstance();
    if (!bar) return nullptr;
    std::shared_ptr<CHUD> hud = GetActiveHUD();
    return !hud || hud->CarriesHoInventory() ? bar : nullptr;
}

void CHOFullscreenMechanics::OnGameStarted() {
    if (std::shared_ptr<CInventory> bar = ItemBarToTouch()) bar->HideInventory();
}

void CHOFullscreenMechanics::OnItemFound() {
    std::shared_ptr<CHOInstance> instance = GetCurrentInstance();
    std::shared_ptr<CHOInventory> inventory = GetInventory();
    if (!instance || !inventory || !IsLastFind(*instance, inventory->GetItemList())) return;
    // Nothing of the HUD may interrupt the scene's end; the instance's
    // finished events hand the game back to it.
    if (std::shared_ptr<CHUD> hud = GetActiveHUD()) hud->Deactivate();
}

void CHOFullscreenMechanics::OnGameStopped() {
    if (std::shared_ptr<CInventory> bar = ItemBarToTouch()) bar->RevealInventory();
}

void CHOFullscreenMechanics::OnGameFinished() {
    std::shared_ptr<CHOInventory> inventory = GetInventory();
    if (!inventory) return;
    inventory->SetVisible(false);
    if (std::shared_ptr<CInventory> bar = ItemBarToTouch()) bar->RevealInventory();
    std::shared_ptr<CHOInstance> instance = inventory->GetCurrentHoInstance();
    // A scene built into its location stays there when it is solved.
    if (!instance || instance->IsBuiltInLocation()) return;
    if (std::shared_ptr<CBackSwitcher> back = FindBackSwitcher()) back->SwitchToTarget();
}

// --- Mini ---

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
    // Closed through the zoom scene that shows it, so that the scene's state
    // follows; the scene's own objects stay as they are for a replay.
    std::shared_ptr<CZoomScene> zooms = CZoomScene::FindZoomScene(zoom->GetOwnerHierarchy(), true);
    if (zooms && zooms->GetCurrentContent() == zoom) zooms->CloseOpenedZoom(false);
}

// --- Kinds ---

CHOTypeMechanics::~CHOTypeMechanics() = default;

void CHOStandardMechanics::OnItemReachedInventory(const std::shared_ptr<CHOItemBase>& item) {
    std::shared_ptr<CHOInventory> inventory = GetInventory();
    if (!inventory) return;
    if (const std::shared_ptr<CHOEffects>& effects = inventory->GetEffects())
        effects->ActualizeInventoryElementsPositions(inventory->GetItemList(), item, inventory->GetLabelSettings(),
                                                     std::string());
    inventory->InventoryEffectsOnItemFoundFinished();
}

void CHOFrogMechanics::OnItemReachedInventory(const std::shared_ptr<CHOItemBase>& item) {
    std::shared_ptr<CHOInventory> inventory = GetInventory();
    if (!inventory) return;
    // The effects call the inventory back by name once the element's
    // animation has ended; the find counts from there.
    if (const std::shared_ptr<CHOEffects>& effects = inventory->GetEffects())
        effects->ActualizeInventoryElementsPositions(inventory->GetItemList(), item, inventory->GetLabelSettings(),
                                                     kItemFoundFinishedMethod);
    else
        inventory->InventoryEffectsOnItemFoundFinished();
}

void CHOFrogMechanics::OnGameFinished() {
    std::shared_ptr<CHOInventory> inventory = GetInventory();
    if (!inventory) return;
    for (const std::shared_ptr<CHOItemBase>& item : inventory->GetItemList())
        if (std::shared_ptr<CFrogItem> frog = rtti_pointer_cast<CFrogItem>(item))
            if (std::shared_ptr<CFrogElement> element = frog->GetFrogElement()) element->ReturnToParent();
}

}  // namespace zk
