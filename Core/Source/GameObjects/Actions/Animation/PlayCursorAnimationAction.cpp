// CPlayCursorAnimationAction's fields, firing, per-frame follow and the end
// of its animation.

#include "Core/Source/GameObjects/Actions/Animation/PlayCursorAnimationAction.h"

#include "Core/Source/Cursor/Cursor.h"
#include "Core/Source/FunctionInfo/FunctionDef.h"
#include "Core/Source/GameObjects/Inventory/Inventory.h"
#include "Core/Source/GameObjects/Inventory/Item.h"
#include "Core/Source/GameObjects/Items/ItemV2Widget.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject2D.h"
#include "Core/Source/Input/ActiveWidgetsFilter.h"
#include "Core/Source/Input/Input.h"
#include "Core/Source/Input/WidgetsInputManager.h"
#include "Core/Source/InputObjects/ProjectGamepadInput.h"
#include "Core/Source/Objects/Scenario.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/Services/Services.h"
#include "Core/Source/Widgets/Panel.h"
#include "Core/Source/Widgets/Widget.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"

#include <algorithm>

namespace zk {

ZK_RTTI_IMPLEMENT(CPlayCursorAnimationAction, CActionLogic, 0)

namespace {

void PauseGamepadController(bool pause) {
    if (std::shared_ptr<CProject_GamepadInput> gamepad = CProject_GamepadInput::GetInstance())
        gamepad->PauseActiveController(pause);
}

}  // namespace

bool CPlayCursorAnimationAction::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CPlayCursorAnimationAction;
    FieldTable<C> fields(type);
    fields.Field("Target", &C::m_Target);
    fields.Field("Cursor Following widget", &C::m_CursorFollowingWidget);
    fields.Field("Follow the cursor", &C::m_FollowTheCursor);
    fields.Field("Block Item Drop", &C::m_BlockItemDrop);
    fields.Field("Block screen", &C::m_BlockScreen);
    fields.Bit("Reverse Animation", &C::m_BoolFields, kReverseAnimationBit);
    fields.Field("Affected Objects", &C::m_AffectedObjects);
    fields.Field("Playing", &C::m_Playing, kFieldFlag1);
    DeclareFunction(type, "ShowCursor", &C::ShowCursor);
    return true;
}

bool CPlayCursorAnimationAction::StartTarget(const std::shared_ptr<CHierarchyObject>& target) {
    if (std::shared_ptr<CScenario> scenario = rtti_pointer_cast<CScenario>(target)) {
        if (IsReverseAnimation())
            scenario->PlayBackward();
        else
            scenario->PlayForward();
        m_Playing = scenario->IsPlaying();
    } else if (std::shared_ptr<CPanel> panel = rtti_pointer_cast<CPanel>(target)) {
        if (panel->IsPlaying()) return false;
        panel->Play();
        m_Playing = panel->IsPlaying();
    }
    return m_Playing;
}

bool CPlayCursorAnimationAction::DoFireAction() {
    std::shared_ptr<CHierarchyObject> target = m_Target.lock();
    if (!target || m_Playing) return false;
    if (!StartTarget(target)) return false;
    if (std::shared_ptr<ICursor> cursor = GetCursor()) cursor->SetCursorVisible(kCursorRequestKey, false);
    std::shared_ptr<CInventory> inventory = CInventory::GetInstance();
    HideItemInHand(inventory.get());
    target->ConnectUniqueTriggerTo("OnEnd", GetSelf(), "ShowCursor");
    CItemV2Widget::SetKeepLookWhileHeld(false);
    m_Playing = true;
    if (std::shared_ptr<CWidget> widget = m_CursorFollowingWidget.lock()) {
        widget->Show();
        if (MayFollowPointer(inventory.get())) MoveWidgetToPointer(*widget);
    }
    BlockInput(inventory.get());
    RaiseAffectedObjects();
    return true;
}

void CPlayCursorAnimationAction::HideItemInHand(CInventory* inventory) {
    if (!inventory) return;
    if (std::shared_ptr<CWidget> itemCursor = inventory->GetDragItemPanel()) {
        itemCursor->EndHighlighter(true);
        itemCursor->Hide();
        m_SavedItemCursorState = inventory->GetItemCursorState();
    }
    if (inventory->GetItemInHand()) inventory->SetCursorAnimationStarted(true);
}

void CPlayCursorAnimationAction::BlockInput(CInventory* inventory) {
    if (m_BlockItemDrop && inventory) {
        inventory->SetItemDropEnabled(false);
        PauseGamepadController(true);
    }
    if (m_BlockScreen)
        if (IActiveWidgetsFilter* filter = GetInputWidgetsFilter()) filter->AddBlockedClass("CWidget", kInputBlockId);
}

void CPlayCursorAnimationAction::RaiseAffectedObjects() {
    m_SavedRenderLayers.resize(m_AffectedObjects.size(), CHierarchyObject2D::kDefaultRenderLayer);
    for (size_t i = 0; i < m_AffectedObjects.size(); ++i) {
        std::shared_ptr<CHierarchyObject2D> object = m_AffectedObjects[i].lock();
        if (!object) continue;
        m_SavedRenderLayers[i] = object->GetRenderLayer();
        object->SetRenderLayer(kAffectedRenderLayer);
    }
}

bool CPlayCursorAnimationAction::MayFollowPointer(CInventory* inventory) {
    return !inventory || !inventory->GetItemInHand() || inventory->GetItemCursorState() == 1;
}

void CPlayCursorAnimationAction::MoveWidgetToPointer(CWidget& widget) {
    if (std::shared_ptr<IInput> input = GetInput()) widget.SetPositionAbsolute(input->GetPointerPosition());
}

void CPlayCursorAnimationAction::Update(float timeStep) {
    CActionLogic::Update(timeStep);
    if (!m_Playing || !m_FollowTheCursor) return;
    std::shared_ptr<CWidget> widget = m_CursorFollowingWidget.lock();
    if (!widget) return;
    std::shared_ptr<CInventory> inventory = CInventory::GetInstance();
    if (MayFollowPointer(inventory.get())) MoveWidgetToPointer(*widget);
}

void CPlayCursorAnimationAction::ShowCursor() {
    m_Playing = false;
    if (std::shared_ptr<ICursor> cursor = GetCursor()) cursor->RemoveCursor(kCursorRequestKey);
    CItemV2Widget::SetKeepLookWhileHeld(true);
    if (std::shared_ptr<CWidget> widget = m_CursorFollowingWidget.lock()) widget->Hide();
    if (m_BlockScreen)
        if (IActiveWidgetsFilter* filter = GetInputWidgetsFilter()) filter->ClearFilter(kInputBlockId);
    if (std::shared_ptr<CInventory> inventory = CInventory::GetInstance()) {
        if (m_BlockItemDrop) {
            inventory->SetItemDropEnabled(true);
            PauseGamepadController(false);
        }
        RestoreItemInHand(*inventory);
    }
    RestoreAffectedObjects();
    m_SavedItemCursorState = kIdleItemCursorState;
}

void CPlayCursorAnimationAction::RestoreItemInHand(CInventory& inventory) {
    // The hold taken at firing ends with the animation, so the item in hand
    // can be let go of again.
    inventory.SetCursorAnimationStarted(false);
    const int saved = m_SavedItemCursorState;
    const bool inHand = inventory.GetItemInHand() != nullptr;
    if (saved >= 0 && saved <= 3 && inHand) {
        if (std::shared_ptr<CWidget> itemCursor = inventory.GetDragItemPanel()) {
            itemCursor->Show();
            if (saved == 3) itemCursor->StartHighlighter(true);
        }
    }
    if ((saved == 0 || saved == 2) && inHand && !inventory.IsItemUseInProgress()) {
        inventory.DropSelected();
        m_SavedItemCursorState = kIdleItemCursorState;
    }
}

void CPlayCursorAnimationAction::RestoreAffectedObjects() {
    const size_t count = std::min(m_AffectedObjects.size(), m_SavedRenderLayers.size());
    for (size_t i = 0; i < count; ++i)
        if (std::shared_ptr<CHierarchyObject2D> object = m_AffectedObjects[i].lock())
            object->SetRenderLayer(static_cast<uint8_t>(m_SavedRenderLayers[i]));
}

bool CPlayCursorAnimationAction::DoFakeFireAction() {
    std::shared_ptr<CHierarchyObject> target = m_Target.lock();
    if (!target) return false;
    if (std::shared_ptr<CScenario> scenario = rtti_pointer_cast<CScenario>(target)) {
        scenario->FakePlay();
        return true;
    }
    if (std::shared_ptr<CPanel> panel = rtti_pointer_cast<CPanel>(target)) {
        if (panel->IsPlaying()) return true;
        panel->Play();
        return panel->IsPlaying();
    }
    return true;
}

}  // namespace zk
