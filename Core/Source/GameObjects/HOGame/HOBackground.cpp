// CHOBackground: its item list and its exclusion map.

#include "Core/Source/GameObjects/HOGame/HOBackground.h"

#include "Core/Source/GameObjects/HOGame/HOGameItem.h"
#include "Core/Source/GameObjects/HOGame/HOItemExclusionMap.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CHOBackground, CWidget, 0)

bool CHOBackground::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CHOBackground;
    FieldTable<C> fields(type);
    fields.Field("Exclusion map", &C::m_ExclusionMap, kFieldFlag1);
    return true;
}

CHOBackground::CHOBackground() noexcept = default;
CHOBackground::~CHOBackground() = default;

void CHOBackground::OnLoad() {
    CWidget::OnLoad();
    // A hierarchy made for the tools (first construction flag) leaves the
    // map as saved, unless it also forces the binary form (the second).
    CHierarchy* hierarchy = GetHierarchyRaw();
    if (hierarchy && hierarchy->IsEditorMode() && !hierarchy->IsForceBinary()) return;
    CollectItems();
    // A saved map is used as it was loaded.
    if (m_ExclusionMap.empty()) CHOItemExclusionMap(m_ExclusionMap).Build(*this, m_Items);
}
void CHOBackground::CollectItems() {
    m_Items.clear();
    CollectDescendants<CHOGameItem>(m_Items);
}

void CHOBackground::GetExcludedItems(const std::shared_ptr<CHOGameItem>& item,
                                     std::vector<std::shared_ptr<CHOGameItem>>& out) {
    if (!item) return;
    if (m_Items.empty()) CollectItems();
    CHOItemExclusionMap map(m_ExclusionMap);
    if (m_ExclusionMap.empty()) map.Build(*this, m_Items);
    map.GetExcludedItems(*item, m_Items, out);
}

}  // namespace zk
