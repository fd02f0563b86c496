// The multi-target picker: steps through its targets, wrapping around at
// the ends when scrolling is on.

#include "Core/Source/InputObjects/GamepadPicker.h"

#include "Core/Source/Widgets/Widget.h"

namespace zk {

std::shared_ptr<CWidget> CGamepadMultiPicker::NextTarget() {
    const int32_t n = static_cast<int32_t>(m_Targets.size());
    if (n <= 0) return nullptr;
    if (!m_Scrolling && m_Index >= n - 1) return nullptr;
    ++m_Index;
    if (m_Index >= n) m_Index = 0;
    return m_Targets[m_Index].lock();
}

std::shared_ptr<CWidget> CGamepadMultiPicker::PreviousTarget() {
    const int32_t n = static_cast<int32_t>(m_Targets.size());
    if (n <= 0) return nullptr;
    if (!m_Scrolling && m_Index <= 0) return nullptr;
    --m_Index;
    if (m_Index < 0) m_Index = n - 1;
    return m_Targets[m_Index].lock();
}

void CGamepadMultiPicker::SelectAndPlaceCursor(const std::shared_ptr<CWidget>& target) {
    if (!target) return;
    if (std::shared_ptr<CWidget> cursor = GetCursorWidget()) cursor->SetPositionAbsolute(target->GetPositionAbsolute());
    Select(target);
}

void CGamepadMultiPicker::SelectNext() {
    std::shared_ptr<CRttiClass> keep = GetSelf();
    SelectAndPlaceCursor(NextTarget());
}

void CGamepadMultiPicker::SelectPrevious() {
    std::shared_ptr<CRttiClass> keep = GetSelf();
    SelectAndPlaceCursor(PreviousTarget());
}

void CGamepadMultiPicker::ActivateGamepadInput() {
    std::shared_ptr<CRttiClass> keep = GetSelf();
    CGamepadSelector::ActivateGamepadInput();
    std::shared_ptr<CWidget> first = m_Targets.empty() ? nullptr : m_Targets.front().lock();
    if (!first) return;
    if (std::shared_ptr<CWidget> cursor = GetCursorWidget()) {
        cursor->SetPositionAbsolute(first->GetPositionAbsolute());
        cursor->SetVisible(true);
    }
    Select(first);
    m_Index = 0;
}

void CGamepadMultiPicker::OnActionInvoked(std::shared_ptr<CHierarchyObject> action) {
    std::shared_ptr<CRttiClass> keep = GetSelf();
    CGamepadSelector::OnActionInvoked(std::move(action));
    const int32_t n = static_cast<int32_t>(m_Targets.size());
    if (m_Index <= 0 || m_Index >= n) return;
    std::shared_ptr<CWidget> target = m_Targets[m_Index].lock();
    if (!target) return;
    if (std::shared_ptr<CWidget> cursor = GetCursorWidget()) cursor->SetPositionAbsolute(target->GetPositionAbsolute());
    RefreshActions(target);
}

}  // namespace zk
