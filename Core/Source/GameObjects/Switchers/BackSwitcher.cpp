// CBackSwitcher: its two filters, the target the project hands it at every
// map switch (refused for the node kinds the filters keep out), and the
// "Nav Back" cursor it shows while active.

#include "Core/Source/GameObjects/Switchers/BackSwitcher.h"

#include "Core/Source/Cursor/Cursor.h"
#include "Core/Source/Cursor/CursorDescription.h"
#include "Core/Source/ProjectObjects/ProjectHierarchyNode.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/Services/Services.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CBackSwitcher, CLocationSwitcher, 0)

namespace {

constexpr int kBackSwitcherNavBackCursorType = 11;
constexpr const char kBackSwitcherHOGameNode[] = "CProject_HOGame";
constexpr const char kBackSwitcherMiniGameNode[] = "CProject_MiniGame";

}  // namespace

bool CBackSwitcher::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CBackSwitcher;
    FieldTable<C> fields(type);
    fields.Field("Can back to HO", &C::m_CanBackToHO).Description("Allow back to HO");
    fields.Field("Can back to Minigame", &C::m_CanBackToMinigame).Description("Allow back to Minigame");
    return true;
}

void CBackSwitcher::SetTarget(const std::shared_ptr<CProject_Hierarchy>& target) {
    if (!target) return;
    const std::string& kind = target->GetClassName();
    if (!m_CanBackToHO && kind == kBackSwitcherHOGameNode) return;
    if (!m_CanBackToMinigame && kind == kBackSwitcherMiniGameNode) return;
    CLocationSwitcher::SetTarget(target);
}

void CBackSwitcher::MouseEnter(const std::shared_ptr<CWidget>& previous, const vec2& position) {
    CLocationSwitcher::MouseEnter(previous, position);
    if (!IsActive()) return;
    if (std::shared_ptr<ICursor> cursor = GetCursor())
        cursor->SetCursor(kCursorLayer, GetCursorTypeName(kBackSwitcherNavBackCursorType));
}

void CBackSwitcher::MouseLeave(const HierarchyObjectPtr& next, const vec2& position) {
    CLocationSwitcher::MouseLeave(next, position);
    if (std::shared_ptr<ICursor> cursor = GetCursor()) cursor->SetCursor(kCursorLayer, std::string());
}

}  // namespace zk
