// The frog effects: the frog elements of the item list laid out in a row
// inside the "Labels area", the found pieces' looks, the completion of an
// element and the hiding of the elements when the game ends.

#include "Core/Source/GameObjects/HO/HOEffects.h"

#include "Core/Source/GameObjects/Actions/ReflectedMethodCall.h"
#include "Core/Source/GameObjects/HO/FrogElement.h"
#include "Core/Source/GameObjects/HO/HOInventory.h"
#include "Core/Source/GameObjects/HO/HOItemBase.h"

namespace zk {

void CHOFrogEffects::ActualizeInventoryElementsPositions(const ItemList&, const std::shared_ptr<CHOItemBase>&,
                                                         const SHOLabelSettings&, const std::string& callbackName) {
    HighlightLabel(nullptr);
    // Least form: nothing plays, so the found item's sequence goes on now.
    std::shared_ptr<CHOInventory> inventory = GetInventory();
    if (inventory && !callbackName.empty()) CallReflectedWithSender(inventory->GetSelf(), callbackName, nullptr);
}

void CHOFrogEffects::OnGameFinished(const ItemList&) {}

void CHOFrogEffects::LayoutFrogElements(const std::vector<std::shared_ptr<CFrogElement>>&) {}

void CHOFrogEffects::CompleteFrogElement(const std::shared_ptr<CFrogElement>&, bool, const std::string&) {}

}  // namespace zk
