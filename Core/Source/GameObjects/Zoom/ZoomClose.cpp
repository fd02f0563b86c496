// Closing a zoom from one of its widgets, the dwell time of an item over a
// zoom widget, and whether an item belongs to the zoom that is shown.

#include "Core/Source/GameObjects/Zoom/ZoomClose.h"

#include "Core/Source/GameObjects/InventoryItemUse.h"
#include "Core/Source/GameObjects/Zoom/ZoomContent.h"
#include "Core/Source/GameObjects/Zoom/ZoomScene.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObjectCollection.h"
#include "Core/Source/HierarchyAndObjects/InstanceRegistry.h"
#include "Core/Source/RTTI/ClassTypeInfo.h"
#include "Core/Source/RTTI/Trigger.h"
#include "Core/Source/Widgets/Widget.h"

#include <utility>
#include <vector>

namespace zk {

namespace {

// Without an inventory an item waits a second over a zoom widget.
constexpr float kDefaultItemDragOpenDelay = 1.0f;

}  // namespace

std::shared_ptr<CZoomScene> FindWidgetZoomScene(const std::shared_ptr<CWidget>& widget) {
    if (!widget) return nullptr;
    CHierarchyObject* scene = CHierarchyObject::From(widget->FindAncestor(CZoomScene::GetStaticTypeInfo()));
    return scene ? rtti_pointer_cast<CZoomScene>(scene->GetSelf()) : nullptr;
}

void CloseWidgetZoom(const std::shared_ptr<CWidget>& widget) {
    std::shared_ptr<CZoomScene> scene = FindWidgetZoomScene(widget);
    if (!scene) scene = CZoomScene::GetVisibleZoomScene();
    if (scene) scene->Hide();
}

void DiscardDesignerEvents(CWidget& widget) {
    const uint32_t triggers = widget.GetTriggerCount();
    for (uint32_t i = 0; i < triggers; ++i)
        if (std::shared_ptr<CTrigger> trigger = widget.GetTrigger(i)) trigger->DisconnectAll();
    ClassTypeInfoPtr type = widget.GetClassTypeInfo();
    std::shared_ptr<CClassField> field = type ? type->FindPrefixedField("OnClick", "Events") : nullptr;
    std::shared_ptr<IHierarchyObjectCollection> listed = CollectFieldObjects(widget.GetObjectSelf(), field);
    // Gathered first: each destruction changes the children being listed.
    std::vector<HierarchyObjectPtr> actions;
    for (int i = 0; listed && i < listed->GetCount(); ++i)
        if (HierarchyObjectPtr action = listed->GetObject(i)) actions.push_back(std::move(action));
    if (std::shared_ptr<CHierarchy> hierarchy = widget.GetOwnerHierarchy())
        for (const HierarchyObjectPtr& action : actions) hierarchy->DestroyObject(action);
    widget.SetNoInput(false);
}

std::shared_ptr<IInventoryItemUse> FindWidgetInventory(const CWidget& widget) {
    std::shared_ptr<CInstanceRegistry> registry = GetProjectRegistryOf(widget.GetHierarchyRaw());
    if (!registry) registry = GetCurrentProjectRegistry();
    return registry ? registry->Find<IInventoryItemUse>() : nullptr;
}

float GetItemDragOpenDelay(const CWidget& widget) {
    std::shared_ptr<IInventoryItemUse> inventory = FindWidgetInventory(widget);
    return inventory ? inventory->GetItemDragTimeOverZS() : kDefaultItemDragOpenDelay;
}

bool IsItemOfShownZoom(const std::shared_ptr<CWidget>& widget, const std::shared_ptr<CItem>& item) {
    if (!widget || !item) return false;
    std::shared_ptr<CZoomScene> scene = FindWidgetZoomScene(widget);
    // The item's flag and scene object are the inventory's to read.
    std::shared_ptr<IInventoryItemUse> inventory = FindWidgetInventory(*widget);
    if (!scene || !inventory || inventory->IsItemCollectable(item)) return false;
    std::shared_ptr<CHierarchyObject> object = inventory->GetItemObjectOf(item);
    std::shared_ptr<CZoomContent> holder = object ? object->FindZoomContent() : nullptr;
    return holder && holder == scene->GetCurrentContent();
}

}  // namespace zk
