// CInventoryBase: the slot row. The designer places a slot or two inside the
// slots panel; the first entry turns them into a row of twenty clones of a
// hidden reference slot. The panel works as a window over that row: the row
// slides left and right in steps of "Slots distance" (requests made while it
// moves wait in a short queue), slots outside the window are hidden, and a
// window change lays the row out again between the two snap objects. The
// bar's frame update calls the row's share of it from here.
#include "Core/Source/GameObjects/Inventory/InventoryBase.h"

#include "Core/Source/GameObjects/Inventory/InventorySlot.h"
#include "Core/Source/GameObjects/Inventory/SlotBase.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/ProjectObjects/CurrentProject.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/Widgets/Panel.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace zk {

namespace {

// How far the reference slot is put out of the way, on both axes.
constexpr float kRefSlotParking = 10000.0f;
// The slack of the window's intersection test.
constexpr float kSlotViewMargin = 0.1f;

// The key the row is ordered by: where the slot is heading, less its pivot.
float RowSortKey(CSlotBase& slot) { return slot.GetTargetPosition().x - slot.GetPivot().x; }

}  // namespace

void CInventoryBase::EnterLocation() {
    CLogicObject::EnterLocation();
    if (IsEditorMode()) return;
    m_MouseOver = false;
    if (!m_RefSlot.lock() && !m_Slots.empty()) BuildSlotRow();
    m_FirstEnter = false;
    RefreshResizing();
}

// The designer's first slot becomes the hidden template; its clones make up
// a row of twenty. A clone that never joins the list (a template lying
// outside the bar) must not keep the loop going, so the attempts are counted.
void CInventoryBase::BuildSlotRow() {
    SortSlots();
    std::shared_ptr<CSlotBase> first = m_Slots.front();
    m_SlotsOffset =
        m_Slots.size() == 1 ? vec2{first->GetWidth(), 0.0f} : m_Slots[1]->GetPosition() - first->GetPosition();
    CHierarchy* hierarchy = GetHierarchyRaw();
    HierarchyObjectPtr parent = first->GetParent();
    // The template copies the designer's slot without what that slot holds:
    // an item there would otherwise sit in the template and in every clone,
    // and the template's entry would claim the item for itself.
    const std::shared_ptr<CInventorySlot> firstHolder = rtti_pointer_cast<CInventorySlot>(first);
    const std::shared_ptr<CItem> held = firstHolder ? firstHolder->m_Item.lock() : nullptr;
    if (firstHolder) firstHolder->m_Item = nullptr;
    HierarchyObjectPtr made = hierarchy && parent ? hierarchy->CloneObject(first->GetObjectSelf(), parent) : nullptr;
    if (firstHolder) firstHolder->m_Item = held;
    CHierarchyObject* madeObject = CHierarchyObject::From(made);
    std::shared_ptr<CSlotBase> reference = madeObject ? rtti_pointer_cast<CSlotBase>(madeObject->GetSelf()) : nullptr;
    if (!reference) {
        ZK_LOG_WARNING(0, "Inventory %s: could not copy slot %s; the slot row is not built", GetName().c_str(),
                       first->GetName().c_str());
        return;
    }
    m_RefSlot = reference;
    reference->SetName(kRefSlotName);
    reference->SetPosition(vec2{kRefSlotParking, kRefSlotParking});
    for (uint32_t guard = madeObject->GetParentRaw() ? madeObject->GetParentRaw()->GetChildCount() : 0; guard > 0;
         --guard)
        if (!reference->MoveUp()) break;
    RemoveSlot(reference);
    for (int attempt = 0; attempt < kRowSlotCount && m_Slots.size() < static_cast<size_t>(kRowSlotCount); ++attempt)
        if (!CreateSlot()) break;
    if (m_Slots.size() < static_cast<size_t>(kRowSlotCount))
        ZK_LOG_WARNING(0, "Inventory %s: the slot row holds %d slots instead of %d", GetName().c_str(),
                       static_cast<int>(m_Slots.size()), kRowSlotCount);
}

std::shared_ptr<CHierarchyObject> CInventoryBase::CreateSlot() {
    std::shared_ptr<CSlotBase> reference = m_RefSlot.lock();
    CHierarchy* hierarchy = GetHierarchyRaw();
    if (!reference || !hierarchy) return nullptr;
    const vec2 target = m_Slots.empty() ? vec2{0.0f, 0.0f} : m_Slots.back()->GetPosition() + m_SlotsOffset;
    // The new slot is numbered by its place in the row.
    const std::string name = kSlotNamePrefix + std::to_string(m_Slots.size()) + "_";
    HierarchyObjectPtr parent = reference->GetParent();
    HierarchyObjectPtr made = parent ? hierarchy->CloneObject(reference->GetObjectSelf(), parent) : nullptr;
    CHierarchyObject* madeObject = CHierarchyObject::From(made);
    if (!madeObject) return nullptr;
    if (auto* placed = dynamic_cast<CHierarchyObject2D*>(madeObject)) placed->SetPosition(target);
    madeObject->SetName(name);
    return std::static_pointer_cast<CHierarchyObject>(madeObject->GetSelf());
}

bool CInventoryBase::CanSlideForward() {
    std::shared_ptr<CPanel> panel = m_SlotsPanel.lock();
    if (!panel || m_Slots.empty() || IsAnySlotMoving()) return false;
    std::shared_ptr<CSlotBase> last = GetLastOccupiedSlot();
    if (!last) return false;
    const float slotRight = last->GetPosition().x + last->GetWidth() * 0.5f;
    const float windowRight = panel->GetWidth() - panel->GetPivot().x;
    return !(windowRight > slotRight);
}

bool CInventoryBase::CanSlideBackward() {
    std::shared_ptr<CPanel> panel = m_SlotsPanel.lock();
    if (!panel || m_Slots.empty() || IsAnySlotMoving()) return false;
    SortSlots();
    const std::shared_ptr<CSlotBase>& first = m_Slots.front();
    return first->GetPosition().x - first->GetWidth() * 0.5f < -panel->GetPivot().x;
}

// A negative speed is taken as its size (the sign cannot mean anything for
// a move whose direction the slide already gives), with one line per bar.
float CInventoryBase::GetSlideSpeed(int steps) {
    if (m_SlotsSlideSpeed < 0.0f && !m_SlideSpeedWarned) {
        m_SlideSpeedWarned = true;
        ZK_LOG_WARNING(0, "Inventory %s: \"Slots slide speed\" %g is negative; the slots slide at %g",
                       GetName().c_str(), m_SlotsSlideSpeed, -m_SlotsSlideSpeed);
    }
    return std::fabs(m_SlotsSlideSpeed) * static_cast<float>(steps);
}

void CInventoryBase::MoveSlotRow(size_t first, size_t last, float shift, int steps) {
    if (m_Slots.empty() || first > last) return;
    last = std::min(last, m_Slots.size() - 1);
    const float speed = GetSlideSpeed(steps);
    for (size_t i = first; i <= last; ++i) m_Slots[i]->MoveTo(vec2{shift, 0.0f}, speed, true);
}

void CInventoryBase::MoveSlotsForward(size_t first, size_t last, int steps) {
    MoveSlotRow(first, last, -m_SlotsDistance * static_cast<float>(steps), steps);
}

void CInventoryBase::MoveSlotsBackward(size_t first, size_t last, int steps) {
    MoveSlotRow(first, last, m_SlotsDistance * static_cast<float>(steps), steps);
}

void CInventoryBase::SlideForward() {
    if (IsAnySlotMoving()) {
        if (m_SlideQueue.size() < static_cast<size_t>(kSlideQueueLimit)) m_SlideQueue.push_back(-1);
        return;
    }
    if (!CanSlideForward()) return;
    TimedOpen();
    int steps = 1;
    if (!m_SlideByOne) steps = std::min(CountVisibleSlots(), FindLastOccupiedSlot() - FindLastSlotInView(true));
    // Nothing lies beyond the window: a slide of no steps would only start
    // moves of length 0.
    if (steps <= 0 || m_Slots.empty()) return;
    MoveSlotsForward(0, m_Slots.size() - 1, steps);
}

void CInventoryBase::SlideBackward() {
    if (IsAnySlotMoving()) {
        if (m_SlideQueue.size() < static_cast<size_t>(kSlideQueueLimit)) m_SlideQueue.push_back(1);
        return;
    }
    if (!CanSlideBackward()) return;
    TimedOpen();
    int steps = 1;
    if (!m_SlideByOne) steps = std::min(CountVisibleSlots(), FindFirstSlotInView(true));
    if (steps <= 0 || m_Slots.empty()) return;
    MoveSlotsBackward(0, m_Slots.size() - 1, steps);
}

void CInventoryBase::RunQueuedSlide() {
    if (m_SlideQueue.empty()) return;
    const int request = m_SlideQueue.front();
    m_SlideQueue.erase(m_SlideQueue.begin());
    if (request <= 0)
        SlideForward();
    else
        SlideBackward();
}

void CInventoryBase::AddSlot(const std::shared_ptr<CSlotBase>& slot) {
    if (!slot || slot == m_RefSlot.lock()) return;
    m_Slots.push_back(slot);
    m_SlotsUnsorted = true;
}

void CInventoryBase::RemoveSlot(const std::shared_ptr<CSlotBase>& slot) {
    auto found = std::find(m_Slots.begin(), m_Slots.end(), slot);
    if (found != m_Slots.end()) m_Slots.erase(found);
}

void CInventoryBase::SortSlots() {
    if (!m_SlotsUnsorted) return;
    std::sort(m_Slots.begin(), m_Slots.end(),
              [](const std::shared_ptr<CSlotBase>& a, const std::shared_ptr<CSlotBase>& b) {
                  return RowSortKey(*a) < RowSortKey(*b);
              });
    m_SlotsUnsorted = false;
}

bool CInventoryBase::IsSlotVisible(const std::shared_ptr<CSlotBase>& slot, bool whole) {
    std::shared_ptr<CPanel> panel = m_SlotsPanel.lock();
    if (!panel || !slot) return true;
    return panel->IntersectsWith(slot, whole, kSlotViewMargin);
}

void CInventoryBase::UpdateSlotsVisibility(bool whole) {
    for (const std::shared_ptr<CSlotBase>& slot : m_Slots) {
        const bool inView = IsSlotVisible(slot, whole);
        if (inView != slot->IsVisibleLocal()) slot->SetVisible(inView);
    }
}

void CInventoryBase::ShowSlot(const std::shared_ptr<CSlotBase>& slot, float blockTime) {
    TimedOpen();
    SortSlots();
    auto found = std::find(m_Slots.begin(), m_Slots.end(), slot);
    if (!slot || found == m_Slots.end()) return;
    const int index = static_cast<int>(found - m_Slots.begin());
    const int count = static_cast<int>(m_Slots.size());
    m_CloseBlockTime = blockTime;
    if (IsSlotVisible(slot, true)) return;
    for (int k = index - 1; k >= 0; --k) {
        if (!IsSlotVisible(m_Slots[k], true)) continue;
        MoveSlotsForward(0, m_Slots.size() - 1, index - k);
        return;
    }
    for (int k = index + 1; k < count; ++k) {
        if (!IsSlotVisible(m_Slots[k], true)) continue;
        MoveSlotsBackward(0, m_Slots.size() - 1, k - index);
        return;
    }
}

std::shared_ptr<CSlotBase> CInventoryBase::GetLastOccupiedSlot() {
    const int index = FindLastOccupiedSlot();
    return index >= 0 ? m_Slots[index] : nullptr;
}

std::shared_ptr<CSlotBase> CInventoryBase::GetLastEmptySlot() {
    SortSlots();
    for (auto slot = m_Slots.rbegin(); slot != m_Slots.rend(); ++slot)
        if (!(*slot)->HasItem()) return *slot;
    return nullptr;
}

std::shared_ptr<CSlotBase> CInventoryBase::GetLastSlotInView() {
    const int index = FindLastSlotInView(true);
    return index >= 0 ? m_Slots[index] : nullptr;
}

int CInventoryBase::FindFirstSlotInView(bool whole) {
    SortSlots();
    for (size_t i = 0; i < m_Slots.size(); ++i)
        if (IsSlotVisible(m_Slots[i], whole)) return static_cast<int>(i);
    return -1;
}

int CInventoryBase::FindLastSlotInView(bool whole) {
    SortSlots();
    for (size_t i = m_Slots.size(); i > 0; --i)
        if (IsSlotVisible(m_Slots[i - 1], whole)) return static_cast<int>(i - 1);
    return -1;
}

int CInventoryBase::FindLastOccupiedSlot() {
    SortSlots();
    for (size_t i = m_Slots.size(); i > 0; --i)
        if (m_Slots[i - 1]->HasItem()) return static_cast<int>(i - 1);
    return -1;
}

int CInventoryBase::CountVisibleSlots() {
    int count = 0;
    for (const std::shared_ptr<CSlotBase>& slot : m_Slots)
        if (slot->IsVisibleLocal()) ++count;
    return count;
}

bool CInventoryBase::IsAnySlotMoving() {
    for (const std::shared_ptr<CSlotBase>& slot : m_Slots)
        if (slot->IsMoving()) return true;
    return false;
}

std::shared_ptr<CSlotBase> CInventoryBase::GetSlotAt(int index) const {
    return index >= 0 && static_cast<size_t>(index) < m_Slots.size() ? m_Slots[index] : nullptr;
}

bool CInventoryBase::SlotHoldsItem(int index) const {
    std::shared_ptr<CSlotBase> slot = GetSlotAt(index);
    return slot && slot->HasItem();
}

void CInventoryBase::FixFocusedSlot() {
    int index = m_GamepadSelection;
    const int count = static_cast<int>(m_Slots.size());
    if (index < 0 || index >= count) return;
    bool visibleBefore = false;
    for (int k = index - 1; k >= 0 && !visibleBefore; --k) visibleBefore = IsSlotVisible(m_Slots[k], true);
    while (index >= 0 && index < count) {
        if (IsSlotVisible(m_Slots[index], true)) break;
        index += visibleBefore ? -1 : 1;
        m_GamepadSelection = index;
    }
}

void CInventoryBase::SetSlotsColor(const color& colour) {
    for (const std::shared_ptr<CSlotBase>& slot : m_Slots)
        if (std::shared_ptr<CPanel> display = slot->GetDisplayPanel()) display->SetColor(colour);
}

void CInventoryBase::SlotsFadeEffect(float progress) {
    const float c = 1.0f - 0.5f * progress;
    SetSlotsColor(color{c, c, c, 1.0f});
}

void CInventoryBase::SlotsDelayedFadeEffect(float progress) {
    const float c = 1.0f - 0.5f * progress * progress;
    SetSlotsColor(color{c, c, c, 1.0f});
}

// Each window change asks for one layout: the request connects the
// project's trigger once, and the layout removes that connection again.
void CInventoryBase::OnWindowChanged(vec2i&) {
    if (std::shared_ptr<CProject> project = FindOwningProject(*this))
        project->TryConnectUniqueTriggerTo("OnWindowChanged", GetSelf(), "RefreshResizing");
}

void CInventoryBase::RefreshResizing() {
    if (std::shared_ptr<CProject> project = FindOwningProject(*this))
        project->DisconnectTrigger("OnWindowChanged", GetSelf(), "RefreshResizing");
    std::shared_ptr<CHierarchyObject2D> left = m_SnapToObjectLeft.lock();
    std::shared_ptr<CHierarchyObject2D> right = m_SnapToObjectRight.lock();
    if (m_Slots.empty() || !left || !right) return;
    CHierarchyObject2D* row = m_Slots.front()->GetParent2D();
    CHierarchyObject2D* frame = row ? row->GetParent2D() : nullptr;
    if (!frame) return;
    SortSlots();
    const int first = std::max(FindFirstSlotInView(true), 0);
    const vec2 leftAt = frame->GlobalToLocal(left->GetPositionAbsolute(), false);
    const vec2 rightAt = frame->GlobalToLocal(right->GetPositionAbsolute(), false);
    const float width = std::trunc(std::fabs(rightAt.x - leftAt.x));
    row->SetWidth(width);
    row->SetPosition(vec2{row->GetPivot().x + leftAt.x, row->GetPosition().y});
    const float step = std::max(m_Slots.front()->GetWidth() + 1.0f, 1.0f);
    const float perRow = std::max(std::trunc(width / step), 1.0f);
    const float spacing = width / perRow;
    m_SlotsOffset = vec2{spacing, 0.0f};
    m_SlotsDistance = spacing;
    const float pivotX = row->GetPivot().x;
    for (size_t k = 0; k < m_Slots.size(); ++k) {
        CSlotBase& slot = *m_Slots[k];
        const float x = (static_cast<float>(k) - static_cast<float>(first)) * spacing - pivotX + step * 0.5f;
        slot.SetPosition(vec2{x, slot.GetPosition().y});
    }
}

// --- The row's share of the frame update ---

void CInventoryBase::RefreshSlideButtons() {
    SortSlots();
    if (std::shared_ptr<CWidget> button = m_SlideLeftButton.lock()) {
        const bool show = CanSlideForward();
        if (button->IsVisibleLocal() != show) button->SetVisible(show);
    }
    if (std::shared_ptr<CWidget> button = m_SlideRightButton.lock()) {
        const bool show = CanSlideBackward();
        if (button->IsVisibleLocal() != show) button->SetVisible(show);
    }
}

void CInventoryBase::CountDownKeepOpenTime(float timeStep) {
    if (m_CloseBlockTime > 0.0f) m_CloseBlockTime = std::max(m_CloseBlockTime - timeStep, 0.0f);
}

// A scrolled row must not end in an empty slot: when the window has left the
// row's start behind and its last slot in view is empty, the row slides back.
bool CInventoryBase::UpdateSlotRowMotion() {
    const bool moving = IsAnySlotMoving();
    UpdateSlotsVisibility(!moving);
    if (moving) return true;
    if (!m_SlideQueue.empty()) RunQueuedSlide();
    if (!m_Slots.empty() && !IsSlotVisible(m_Slots.front(), true)) {
        std::shared_ptr<CSlotBase> lastInView = GetLastSlotInView();
        if (lastInView && !lastInView->HasItem()) SlideBackward();
    }
    return false;
}

void CInventoryBase::FollowSelectionWhileMoving(bool moving) {
    if (moving) UpdateGamepadContextWidget();
}

void CInventoryBase::UpdateSlotRow(float timeStep) {
    RefreshSlideButtons();
    CountDownKeepOpenTime(timeStep);
    FollowSelectionWhileMoving(UpdateSlotRowMotion());
}

}  // namespace zk
