// The frog effects: the frog elements of the item list laid out in the
// "Labels area", the looks of their pieces, the completion of the elements
// whose pieces are all in, and the hiding of the elements when the game
// ends. A callback name given with a found item is the inventory's method
// that goes on with the find: it runs exactly once, at the end of the
// completion scenario when the find completed its element, else at once.

#include "Core/Source/GameObjects/HO/HOEffects.h"

#include "Core/Source/GameObjects/Actions/ReflectedMethodCall.h"
#include "Core/Source/GameObjects/HO/FrogElement.h"
#include "Core/Source/GameObjects/HO/FrogItem.h"
#include "Core/Source/GameObjects/HO/HOInstance.h"
#include "Core/Source/GameObjects/HO/HOInventory.h"
#include "Core/Source/GameObjects/HO/HOItemBase.h"
#include "Core/Source/Objects/Scenario.h"
#include "Core/Source/Widgets/Panel.h"
#include "Core/Source/Widgets/Widget.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace zk {

namespace {

// The element of a frog item; empty for other items and pieces without one.
std::shared_ptr<CFrogElement> ElementOf(const std::shared_ptr<CHOItemBase>& item) {
    std::shared_ptr<CFrogItem> frog = item ? rtti_pointer_cast<CFrogItem>(item->GetSelf()) : nullptr;
    return frog ? frog->GetFrogElement() : nullptr;
}

}  // namespace

void CHOFrogEffects::ActualizeInventoryElementsPositions(const ItemList& items,
                                                         const std::shared_ptr<CHOItemBase>& found,
                                                         const SHOLabelSettings&, const std::string& callbackName) {
    std::shared_ptr<CHOInventory> inventory = GetInventory();
    if (!inventory) return;
    HighlightLabel(nullptr);
    FinishRunningClones();
    ClearTempObjects();

    std::vector<std::shared_ptr<CFrogElement>> elements;
    for (const std::shared_ptr<CHOItemBase>& item : items) {
        std::shared_ptr<CFrogElement> element = ElementOf(item);
        if (!element) {
            LogError(__FILE__, __LINE__, "zk::CHOFrogEffects::ActualizeInventoryElementsPositions", 0,
                     "Unable to ling FrogItem with FrogElement: %s", item ? item->GetPath().c_str() : "");
            continue;
        }
        if (std::find(elements.begin(), elements.end(), element) == elements.end()) elements.push_back(element);
    }
    const std::shared_ptr<CFrogElement> foundElement = ElementOf(found);

    LayoutFrogElements(elements);
    // Hidden since they loaded; the running game shows its elements.
    for (const std::shared_ptr<CFrogElement>& element : elements) element->SetVisible(true);
    DressPieces(items, found);
    ShowBackgroundFor(elements.size());

    // Whether the callback went to a completion, which then runs it.
    bool callbackHandedOn = false;
    std::shared_ptr<CHOInstance> instance = inventory->GetCurrentHoInstance();
    if (instance && instance->m_SuperFrog) {
        if (foundElement && foundElement->IsCompleted()) {
            CompleteFrogElement(foundElement, false, callbackName);
            callbackHandedOn = true;
        }
    } else {
        for (const std::shared_ptr<CFrogElement>& element : elements) {
            if (element->IsCompleted()) {
                const bool justCompleted = element == foundElement;
                CompleteFrogElement(element, !justCompleted, justCompleted ? callbackName : std::string());
                callbackHandedOn = callbackHandedOn || justCompleted;
                continue;
            }
            if (std::shared_ptr<CPanel> completed = element->GetCompletedImage()) completed->SetVisible(false);
            element->FireActions("OnCompletedImageHide");
        }
    }
    if (!callbackHandedOn) CallInventoryMethod(callbackName);
}

void CHOFrogEffects::DressPieces(const ItemList& items, const std::shared_ptr<CHOItemBase>& found) {
    std::shared_ptr<CHOInventory> inventory = GetInventory();
    for (const std::shared_ptr<CHOItemBase>& item : items) {
        std::shared_ptr<CFrogElement> element = ElementOf(item);
        if (!element || element->IsCompleted()) continue;
        std::shared_ptr<CWidget> label = item->GetLabel();
        if (!label) continue;
        if (item->IsItemFound() && item->IsItemInInventory()) {
            PlayScenarioOnTarget(inventory->m_InvItemFoundScenario.lock(), label, item == found);
        } else if (!item->IsItemFound()) {
            label->SetColor(color{1.0f, 1.0f, 1.0f, 1.0f});
            if (!item->IsItemActive())
                PlayScenarioOnTarget(inventory->m_ItemDeactivatedLabelScenario.lock(), label, false);
        }
    }
}

void CHOFrogEffects::ShowBackgroundFor(size_t elementCount) {
    std::shared_ptr<CHOInventory> inventory = GetInventory();
    const std::vector<reference_ptr<CWidget>>& backgrounds = inventory->m_SuperFrogBackgrounds;
    for (size_t index = 0; index < backgrounds.size(); ++index)
        if (std::shared_ptr<CWidget> background = backgrounds[index].lock())
            background->SetVisible(elementCount > 0 && index == elementCount - 1);
}

void CHOFrogEffects::FinishRunningClones() {
    if (m_FinishingClones) return;
    std::shared_ptr<CHierarchyObject> parent = GetTempObjectsParent();
    if (!parent) return;
    m_FinishingClones = true;
    // Taken first: a finished clone deletes itself from the list walked.
    std::vector<std::shared_ptr<CScenario>> running;
    for (CHierarchyObject* child : parent->GetChildren())
        if (std::shared_ptr<CScenario> scenario = rtti_pointer_cast<CScenario>(child->GetSelf()))
            if (scenario->IsPlaying()) running.push_back(scenario);
    // An end may reach the inventory and place the elements again, which
    // removes the clones: only those still under the parent and playing run.
    for (const std::shared_ptr<CScenario>& scenario : running)
        if (scenario->IsPlaying() && CHierarchyObject::From(scenario->GetParent()) == parent.get())
            scenario->FastForward();
    m_FinishingClones = false;
}

void CHOFrogEffects::CallInventoryMethod(const std::string& name) {
    std::shared_ptr<CHOInventory> inventory = GetInventory();
    if (inventory && !name.empty()) CallReflectedWithSender(inventory->GetSelf(), name, nullptr);
}

void CHOFrogEffects::OnGameFinished(const ItemList& items) {
    for (const std::shared_ptr<CHOItemBase>& item : items)
        if (std::shared_ptr<CFrogElement> element = ElementOf(item)) element->SetVisible(false);
}

}  // namespace zk
