// CItemV2Appearance: the class definition and the hint target, a small
// child object that the copy an item widget shows carries along.

#include "Core/Source/GameObjects/Items/ItemV2Appearance.h"

#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject2D.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CItemV2Appearance, CWidget, 0)

namespace {

constexpr const char* kHintTargetName = "__HINT_TARGET";
// The hint target is a small square centred on the hint point.
constexpr float kHintTargetSide = 2.0f;

}  // namespace

bool CItemV2Appearance::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CItemV2Appearance;
    FieldTable<C> fields(type);
    fields.Field("Hint Offset", &C::m_HintOffset);
    fields.Field("Hotspot Offset", &C::m_HotspotOffset);
    fields.Field("Hint Target", &C::m_HintTarget);
    fields.Field("Override Owner Size", "Enable", &C::m_OverrideOwnerSize);
    fields.NestedField("Override Owner Size", "Width", &C::m_OwnerSize, &ItemOwnerSize::first);
    fields.NestedField("Override Owner Size", "Height", &C::m_OwnerSize, &ItemOwnerSize::second);
    for (const char* event : {"OnMouseEnter", "OnMouseLeave"})
        fields.Plain("Events", event, kFieldDropDown).DropDown(&ActionClassDropDownProvider);
    return true;
}

std::shared_ptr<CHierarchyObject2D> CItemV2Appearance::GetHintTarget() { return m_HintTarget.lock(); }

void CItemV2Appearance::EnsureHintTarget() {
    if (m_HintTarget.lock()) return;
    std::shared_ptr<CHierarchyObject2D> target = CreateChildAs<CHierarchyObject2D>(kHintTargetName);
    if (!target) return;
    target->SetPivotInCenter(true);
    target->SetWidth(kHintTargetSide);
    target->SetHeight(kHintTargetSide);
    // Child positions count from the appearance's pivot.
    target->SetPosition(m_HintOffset);
    m_HintTarget = target;
}

}  // namespace zk
