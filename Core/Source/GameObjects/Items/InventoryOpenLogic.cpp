// CInventoryOpenLogic: the field table and registered methods, opening and
// closing with the hide countdown, the frame update that animates the open
// progress, the jump to a progress, the remote drag along the move
// behaviour's path, the item hooks, and the open behaviours collected at
// load.
#include "Core/Source/GameObjects/Items/InventoryOpenLogic.h"

#include "Core/Source/GameObjects/Inventory/InvOpenBehavior.h"
#include "Core/Source/GameObjects/Inventory/InvOpenBehaviorMove.h"
#include "Core/Source/GameObjects/Items/ItemV2Inventory.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Input/GestureRecognition.h"
#include "Core/Source/ProjectObjects/CurrentProject.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/ClassTypeInfo.h"
#include "Core/Source/Widgets/Widget.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"

#include <algorithm>

namespace zk {

ZK_RTTI_IMPLEMENT(CInventoryOpenLogic, CInventoryEventHandler, 0)

namespace {

const char kOpenLogicSoundUp[] = "Inventory_up";
const char kOpenLogicSoundDown[] = "Inventory_down";
const char kOpenLogicBehaviorField[] = "Open Behavior";
// A remote drag released beyond this progress finishes opening.
constexpr float kOpenLogicDragOpenThreshold = 0.5f;

void DeclareOpenLogicFunctions(const ClassTypeInfoPtr& type) {
    using C = CInventoryOpenLogic;
    DeclareFunction(type, "Open", &C::Open);
    DeclareFunction(type, "Close", &C::Close);
    DeclareFunction(type, "TimedOpen", &C::TimedOpen);
    DeclareFunction(type, "NotifyOnMouseEnter", &C::NotifyOnMouseEnter);
    DeclareFunction(type, "NotifyOnMouseLeave", &C::NotifyOnMouseLeave);
    DeclareFunction(type, "GetOpenProgress", &C::GetOpenProgress);
    DeclareFunction(type, "RemoteDragStart", &C::RemoteDragStart);
    DeclareFunction(type, "RemoteDragUpdate", &C::RemoteDragUpdate);
    DeclareFunction(type, "RemoteDragEnd", &C::RemoteDragEnd);
}

}  // namespace

bool CInventoryOpenLogic::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CInventoryOpenLogic;
    FieldTable<C> fields(type);
    fields.Field("Progress Speed", &C::m_ProgressSpeed);
    fields.Field("Hide Delay", &C::m_HideDelay);
    fields.Field("Inventory", &C::m_Inventory);
    fields.Plain("", kOpenLogicBehaviorField, kFieldDropDown).DropDown(&CInvOpenBehavior::CreateClassDropDown);
    DeclareOpenLogicFunctions(type);
    return true;
}

// --- Guards ---

bool CInventoryOpenLogic::IsBlocked() {
    CHierarchy* hierarchy = GetHierarchyRaw();
    if (hierarchy && hierarchy->IsFastForwarding()) return true;
    std::shared_ptr<CProject> project = FindOwningProject(*this);
    return project && project->IsInGameMenuActive();
}

bool CInventoryOpenLogic::CanHide() { return !m_Holding && !m_PointerOver; }

// --- Opening and closing ---

void CInventoryOpenLogic::Open() {
    if (IsBlocked()) return;
    if (m_Animating && m_Speed > 0.0f) return;
    m_HidePending = false;
    m_HideTimer = 0.0f;
    if (m_Progress >= 1.0f) return;
    m_Speed = m_ProgressSpeed;
    m_Animating = true;
    PlayMechanicsSound(kOpenLogicSoundUp);
}

void CInventoryOpenLogic::Close() {
    if (IsBlocked()) return;
    if (m_Animating && m_Speed < 0.0f) return;
    if (!CanHide()) {
        // An item held or the pointer over the inventory: the close waits
        // for the countdown, which runs once neither holds.
        m_HidePending = true;
        m_HideTimer = m_HideDelay;
        return;
    }
    m_Animating = false;
    m_HidePending = false;
    m_HideTimer = 0.0f;
    if (m_Progress <= 0.0f) return;
    m_Speed = -m_ProgressSpeed;
    m_Animating = true;
    PlayMechanicsSound(kOpenLogicSoundDown);
}

void CInventoryOpenLogic::TimedOpen() {
    if (IsBlocked()) return;
    if (m_Progress < 1.0f) Open();
    m_HidePending = true;
    m_HideTimer = m_HideDelay;
}

void CInventoryOpenLogic::NotifyOnMouseEnter() {
    m_PointerOver = true;
    Open();
}

void CInventoryOpenLogic::NotifyOnMouseLeave() {
    m_PointerOver = false;
    Close();
}

// --- Progress ---

void CInventoryOpenLogic::Update(float timeStep) {
    CInventoryEventHandler::Update(timeStep);
    if (m_Animating) {
        // Not clamped: the last step may pass either end; the behaviours
        // clamp what they show.
        m_Progress += m_Speed * timeStep;
        if (m_Speed > 0.0f)
            m_Animating = m_Progress < 1.0f;
        else if (m_Speed < 0.0f)
            m_Animating = m_Progress > 0.0f;
        ApplyOpenProgress(m_Inventory.lock(), m_Progress);
        return;
    }
    // The countdown pauses while an item is held or the pointer is over.
    if (!m_HidePending || !CanHide()) return;
    m_HideTimer -= timeStep;
    if (m_HideTimer > 0.0f) return;
    Close();
    m_HidePending = false;
    m_HideTimer = 0.0f;
}

void CInventoryOpenLogic::ApplyOpenProgress(const std::shared_ptr<CItemV2Inventory>& inventory, float progress) {
    if (!inventory) return;
    m_Progress = progress;
    inventory->SetNotFullyOpen(progress < 1.0f);
    // By index: a behaviour that reloads this logic may refill the list.
    for (size_t i = 0; i < m_Behaviors.size(); ++i) {
        std::shared_ptr<CInvOpenBehavior> behaviour = m_Behaviors[i];
        if (behaviour) behaviour->Apply(progress, inventory);
    }
}

float CInventoryOpenLogic::SetOpenProgress(float target) {
    if (IsBlocked()) return m_Progress;
    m_Animating = false;
    target = std::clamp(target, 0.0f, 1.0f);
    if (target == m_Progress) return m_Progress;
    m_Speed = target > m_Progress ? m_ProgressSpeed : -m_ProgressSpeed;
    // Leaving either end is heard; a jump between two inner values is not.
    if (m_Progress <= 0.0f)
        PlayMechanicsSound(kOpenLogicSoundUp);
    else if (m_Progress >= 1.0f)
        PlayMechanicsSound(kOpenLogicSoundDown);
    m_HidePending = false;
    m_HideTimer = 0.0f;
    ApplyOpenProgress(m_Inventory.lock(), target);
    return m_Progress;
}

void CInventoryOpenLogic::StartProgressAnimation() { m_Animating = true; }

// --- Remote drag ---

bool CInventoryOpenLogic::RemoteDragProgress(SDragGestureEventInfo* info, const std::shared_ptr<CWidget>& dragged,
                                             std::shared_ptr<CItemV2Inventory>& inventory, float& progress) {
    if (!m_MoveBehavior || IsBlocked() || !CanHide()) return false;
    inventory = m_Inventory.lock();
    // Without the gesture and the dragged widget there is no displacement
    // to follow.
    if (!inventory || !info || !dragged) return false;
    // Where the dragged widget would stand (the widget drag rule), and the
    // inventory moved by the same displacement.
    const vec2 placed{info->Position.x + info->Offset.x, info->Position.y + info->Offset.y};
    const vec2& inventoryAt = inventory->GetPositionAbsolute();
    const vec2& draggedAt = dragged->GetPositionAbsolute();
    const vec2 target{placed.x + inventoryAt.x - draggedAt.x, placed.y + inventoryAt.y - draggedAt.y};
    progress = m_MoveBehavior->GetProgressAt(target, inventory);
    return true;
}

void CInventoryOpenLogic::RemoteDragStart(SDragGestureEventInfo* info, const std::shared_ptr<CWidget>& dragged) {
    std::shared_ptr<CItemV2Inventory> inventory;
    float progress = 0.0f;
    if (!RemoteDragProgress(info, dragged, inventory, progress)) return;
    m_Animating = false;
    m_HidePending = false;
    m_HideTimer = 0.0f;
    ApplyOpenProgress(inventory, progress);
}

void CInventoryOpenLogic::RemoteDragUpdate(SDragGestureEventInfo* info, const std::shared_ptr<CWidget>& dragged) {
    std::shared_ptr<CItemV2Inventory> inventory;
    float progress = 0.0f;
    if (!RemoteDragProgress(info, dragged, inventory, progress)) return;
    m_Animating = false;
    ApplyOpenProgress(inventory, progress);
}

void CInventoryOpenLogic::RemoteDragEnd(SDragGestureEventInfo* info, const std::shared_ptr<CWidget>& dragged) {
    std::shared_ptr<CItemV2Inventory> inventory;
    float progress = 0.0f;
    if (!RemoteDragProgress(info, dragged, inventory, progress)) return;
    ApplyOpenProgress(inventory, progress);
    // The release finishes the motion toward the nearer end, silently; an
    // inventory let go open closes again after the delay.
    if (progress > kOpenLogicDragOpenThreshold) {
        m_HideTimer = m_HideDelay;
        m_HidePending = true;
        m_Speed = m_ProgressSpeed;
    } else {
        m_HidePending = false;
        m_HideTimer = 0.0f;
        m_Speed = -m_ProgressSpeed;
    }
    m_Animating = true;
}

// --- Item events ---

void CInventoryOpenLogic::OnItemWidgetPicked(const InventoryPtr&, const SlotPtr&, const WidgetPtr&) {
    m_Holding = true;
    Open();
}

void CInventoryOpenLogic::OnItemWidgetAnimationStart(const InventoryPtr&, const SlotPtr&, const WidgetPtr&) { Open(); }

void CInventoryOpenLogic::OnItemWidgetAnimationEnd(const InventoryPtr&, const SlotPtr&, const WidgetPtr&) {
    TimedOpen();
}

void CInventoryOpenLogic::OnItemInserted(const InventoryPtr&, const SlotPtr&, const ItemPtr&) { TimedOpen(); }

void CInventoryOpenLogic::OnItemChanged(const InventoryPtr&, const SlotPtr&, const ItemPtr&) { TimedOpen(); }

// A dropped item no longer keeps the inventory open; a close that waited
// may now run.
void CInventoryOpenLogic::OnItemWidgetDropped(const InventoryPtr&, const SlotPtr&, const WidgetPtr&) {
    m_Holding = false;
}

// --- Loading and life cycle ---

void CInventoryOpenLogic::OnLoad() {
    CInventoryEventHandler::OnLoad();
    CClassTypeInfo* type = GetClassTypeInfoRaw();
    std::shared_ptr<CClassField> field = type ? type->FindPrefixedField(kOpenLogicBehaviorField, "") : nullptr;
    if (!field) return;
    // The active behaviours only, in order; the last move among them pulls
    // the inventory along for the remote drags.
    CInvOpenBehavior::CollectActive(GetObjectSelf(), field, m_Behaviors);
    m_MoveBehavior.reset();
    for (const std::shared_ptr<CInvOpenBehavior>& behaviour : m_Behaviors)
        if (auto move = rtti_pointer_cast<CInvOpenBehaviorMove>(behaviour)) m_MoveBehavior = move;
}

void CInventoryOpenLogic::Uninitialize() {
    CInventoryEventHandler::Uninitialize();
    m_Behaviors.clear();
    m_MoveBehavior.reset();
}

}  // namespace zk
