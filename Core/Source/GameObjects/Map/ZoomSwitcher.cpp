#include "Core/Source/GameObjects/Map/ZoomSwitcher.h"

#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CZoomSwitcher, CGameObject, 0)

bool CZoomSwitcher::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CZoomSwitcher;
    FieldTable<C> fields(type);
    fields.Plain("Events", "OnCloseUp", kFieldDropDown).DropDown(&ActionClassDropDownProvider);
    fields.Field("Target", &C::m_Target).Description("Select the ZoomContent object which this switcher should open.");
    DeclareFunction(type, "SwitchToTarget", &C::SwitchToTarget, kFunctionTextCallable);
    return true;
}

void CZoomSwitcher::SwitchToTarget() {
    std::shared_ptr<CWidget> content = m_Target.lock();
    if (!content || content->IsVisible()) return;
    content->Show();
    FireActions("OnCloseUp");
}

}  // namespace zk
