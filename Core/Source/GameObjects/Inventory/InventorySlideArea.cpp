// CInventorySlideArea: the class definition, the pointer tracking that
// fires "OnMouseEnter" and "OnMouseLeave", and the taps and flicks that
// open and close the bar on touch devices. The area never takes input
// itself ("No Input" stays set): it sees the pointer only through its own
// test each frame, so the widgets under it keep their clicks.
#include "Core/Source/GameObjects/Inventory/InventorySlideArea.h"

#include "Core/Source/GameObjects/Inventory/Inventory.h"
#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Core/Source/Input/GestureRecognition.h"
#include "Core/Source/Input/Input.h"
#include "Core/Source/Input/WidgetsInputManager.h"
#include "Core/Source/ProjectObjects/CurrentProject.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Include/RTTI/ClassRegistration.h"

#include <cmath>

namespace zk {

ZK_RTTI_IMPLEMENT(CInventorySlideArea, CWidget, 0)

bool CInventorySlideArea::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CInventorySlideArea> fields(type);
    fields.Category("Events");
    for (const char* event : {"OnMouseEnter", "OnMouseLeave"})
        fields.Plain("Events", event, kFieldDropDown).DropDown(&ActionClassDropDownProvider);
    fields.Category("");
    fields.Field("UseDirtyHack", &CInventorySlideArea::m_UseDirtyHack);
    return true;
}

bool CInventorySlideArea::IsActiveInTree() {
    if (!IsVisible() || !IsEnabled()) return false;
    for (CHierarchyObject* parent = GetParentRaw(); parent; parent = parent->GetParentRaw()) {
        CWidget* widget = CWidget::From(parent);
        if (!widget) break;
        if (!widget->IsVisible() || !widget->IsEnabled()) return false;
    }
    return true;
}

bool CInventorySlideArea::IsPointerOver(const vec2& pointer, bool pointerPresent) {
    if (!IsActiveInTree()) return false;
    bool rectangleHit = false;
    if (m_UseDirtyHack) {
        // The strip at the bottom edge reaches down past its own height, so
        // the bar opens however far down the pointer goes.
        const vec2 local = GlobalToLocal(pointer, true);
        rectangleHit = local.x >= 0.0f && local.x <= GetWidth() && local.y >= 0.0f;
    }
    SetNoInput(false);
    const bool hover = rectangleHit || (HitTest(pointer) && pointerPresent);
    SetNoInput(true);
    return hover;
}

void CInventorySlideArea::Update(float timeStep) {
    CWidget::Update(timeStep);
    // The in-game menu holds the game: the hover stays as it was.
    std::shared_ptr<CProject> project = FindOwningProject(*this);
    if (project && project->IsInGameMenuActive()) return;
    std::shared_ptr<IInput> input = GetInput();
    if (!input) return;
    const vec2 pointer = input->GetPointerPosition();
    const bool hover = IsPointerOver(pointer, input->IsPointerInWindow());
    if (hover == m_Hover) {
        if (m_Hover) MouseMoveOver(pointer);
        return;
    }
    m_Hover = hover;
    if (hover) {
        MouseEnter(nullptr, pointer);
        FireActions("OnMouseEnter");
    } else {
        MouseLeave(nullptr, pointer);
        FireActions("OnMouseLeave");
    }
}

void CInventorySlideArea::EnterLocation() {
    CWidget::EnterLocation();
    std::shared_ptr<IInput> input = GetInput();
    std::shared_ptr<CWidgetsInputManager> manager = input ? input->GetWidgetsInputManager() : nullptr;
    if (!manager || !input->IsTouchAvailable()) return;
    std::shared_ptr<CHierarchyObject> self = rtti_pointer_cast<CHierarchyObject>(GetSelf());
    if (!self) return;
    // The manager keeps duplicates: an entry without a leave between would
    // open the bar twice for one tap.
    manager->RemoveInputListener(self);
    manager->AddInputListener(self, {EGestureType::Tap, EGestureType::Flick});
    m_GesturesRegistered = true;
}

void CInventorySlideArea::LeaveLocation() {
    CWidget::LeaveLocation();
    UnregisterGestures();
}

void CInventorySlideArea::Uninitialize() {
    UnregisterGestures();
    CWidget::Uninitialize();
}

void CInventorySlideArea::UnregisterGestures() {
    if (!m_GesturesRegistered) return;
    m_GesturesRegistered = false;
    std::shared_ptr<IInput> input = GetInput();
    std::shared_ptr<CWidgetsInputManager> manager = input ? input->GetWidgetsInputManager() : nullptr;
    std::shared_ptr<CHierarchyObject> self = rtti_pointer_cast<CHierarchyObject>(GetSelf());
    if (manager && self) manager->RemoveInputListener(self);
}

void CInventorySlideArea::OnTap(const std::shared_ptr<CWidget>&, const vec2& position) {
    if (!HitTest(position)) return;
    if (std::shared_ptr<CInventory> inventory = CInventory::GetInstance()) inventory->TimedOpen();
}

void CInventorySlideArea::OnGesturePerformed(const std::shared_ptr<CWidget>&, SGestureEventInfo* info) {
    if (!info || info->GestureType != EGestureType::Flick || !HitTest(info->Position)) return;
    std::shared_ptr<CInventory> inventory = CInventory::GetInstance();
    if (!inventory) return;
    const vec2 flick = static_cast<SFlickGestureEventInfo*>(info)->Velocity;
    // Only a flick steeper than 45 degrees counts; up opens, down closes.
    if (flick.y < 0.0f && std::fabs(flick.y) > std::fabs(flick.x))
        inventory->TimedOpen();
    else if (flick.y > 0.0f && flick.y > std::fabs(flick.x))
        inventory->Close();
}

}  // namespace zk
