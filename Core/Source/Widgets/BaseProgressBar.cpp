#include "Core/Source/Widgets/BaseProgressBar.h"

#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Include/RTTI/ClassRegistration.h"

#include <algorithm>

namespace zk {

ZK_RTTI_IMPLEMENT(CBaseProgressBar, CWidget, 0)

bool CBaseProgressBar::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CBaseProgressBar;
    FieldTable<C> fields(type);
    fields.Field("Value", &C::m_Value).Description("Current progress value.");
    fields.Plain("Events", "OnDone", kFieldDropDown).DropDown(&ActionClassDropDownProvider);
    return true;
}

void CBaseProgressBar::SetValue(float value) {
    // NaN reads as no progress.
    m_Value = value > 0.0f ? std::min(value, 1.0f) : 0.0f;
    RefreshProgress();
}

}  // namespace zk
