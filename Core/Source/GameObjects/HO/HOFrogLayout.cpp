// The row of frog elements in the inventory's "Labels area": a gapless
// centred row for a "Super Frog" scene, otherwise elements spread with a
// gap of at least "Item name spacing" times the mean width. Positions are
// snapped to whole pixels.

#include "Core/Source/GameObjects/HO/HOEffects.h"

#include "Core/Source/GameObjects/HO/FrogElement.h"
#include "Core/Source/GameObjects/HO/HOInstance.h"
#include "Core/Source/GameObjects/HO/HOInventory.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject2D.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace zk {

namespace {

// Rounds half up for the positive values of a layout, as truncation of
// p + 0.5 does.
vec2 Snap(float x, float y) { return vec2{std::trunc(x + 0.5f), std::trunc(y + 0.5f)}; }

// Under the area, unless it is there already; across maps as well, since a
// HUD's inventory holds the elements of the location's scene.
void MoveUnder(const std::shared_ptr<CFrogElement>& element, const std::shared_ptr<CHierarchyObject2D>& area) {
    CHierarchyObject* parent = CHierarchyObject::From(element->GetParent());
    if (parent == area.get()) return;
    std::shared_ptr<CHierarchy> hierarchy = element->GetOwnerHierarchy();
    if (hierarchy) hierarchy->MoveObject(element->GetObjectSelf(), area->GetObjectSelf(), false);
}

}  // namespace

void CHOFrogEffects::LayoutFrogElements(const std::vector<std::shared_ptr<CFrogElement>>& elements) {
    std::shared_ptr<CHOInventory> inventory = GetInventory();
    if (!inventory || elements.empty()) return;
    // Without a "Labels area" the inventory itself holds the row.
    std::shared_ptr<CHierarchyObject2D> area = inventory->m_LabelsArea.lock();
    if (!area) area = rtti_pointer_cast<CHierarchyObject2D>(inventory->GetSelf());
    if (!area) return;
    const float width = inventory->GetLabelsAreaWidth();
    const float height = inventory->GetLabelsAreaHeight();
    const vec2 areaPivot = area->GetPivot();

    float sum = 0.0f;
    for (const std::shared_ptr<CFrogElement>& element : elements) {
        MoveUnder(element, area);
        sum += element->GetWidth();
    }
    std::shared_ptr<CHOInstance> instance = inventory->GetCurrentHoInstance();
    if (instance && instance->m_SuperFrog) {
        float x = (width - sum) / 2.0f;
        for (const std::shared_ptr<CFrogElement>& element : elements) {
            const float w = element->GetWidth();
            float px = x + w / 2.0f;
            float py = height / 2.0f - element->GetHeight() / 2.0f + element->GetPivot().y;
            x += w;
            // This row takes the area's pivot off twice.
            px -= 2.0f * areaPivot.x;
            py -= 2.0f * areaPivot.y;
            element->SetPosition(Snap(px, py));
        }
        return;
    }
    const float n = static_cast<float>(elements.size());
    const float gap = std::max((width - sum) / n, inventory->m_ItemNameSpacing * sum / n);
    // Each element takes its width and one gap; the row is centred on that.
    float x = (width - ((n - 1.0f) * gap + sum)) / 2.0f;
    for (const std::shared_ptr<CFrogElement>& element : elements) {
        const vec2 pivot = element->GetPivot();
        const float px = x + pivot.x - areaPivot.x;
        const float py = height / 2.0f - element->GetHeight() / 2.0f + pivot.y - areaPivot.y;
        element->SetPosition(Snap(px, py));
        x += element->GetWidth() + gap;
    }
}

}  // namespace zk
