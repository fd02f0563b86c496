// CFullscreenZoomLogic: its declaration and the expiry counter.

#include "Core/Source/GameObjects/Zoom/FullscreenZoomLogic.h"

#include "Core/Source/GameObjects/Switchers/BackSwitcher.h"
#include "Core/Source/GameObjects/Switchers/FullscreenZoomSwitcher.h"
#include "Core/Source/GameObjects/Zoom/ZoomNames.h"
#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Include/RTTI/ClassRegistration.h"

#include <vector>

namespace zk {

ZK_RTTI_IMPLEMENT(CFullscreenZoomLogic, CHierarchyObject, 0)

bool CFullscreenZoomLogic::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CFullscreenZoomLogic;
    FieldTable<C> fields(type);
    fields.Field("Switcher", &C::m_Switcher);
    fields.Field(zoom_names::kExpiredCounter, &C::m_ExpiredCounter);
    fields.Plain("Events", "OnExpired", kFieldDropDown).DropDown(&ActionClassDropDownProvider).Description("");
    return true;
}

void CFullscreenZoomLogic::DecExpiredCounter() {
    if (m_ExpiredCounter <= 0) return;
    if (--m_ExpiredCounter != 0) return;
    FireActions("OnExpired");
    if (std::shared_ptr<CFullscreenZoomSwitcher> switcher = m_Switcher.lock()) switcher->Deactivate();
    // The hierarchy's first back switcher, from its root down (none is made).
    std::vector<std::shared_ptr<CBackSwitcher>> backs;
    CollectInHierarchy(backs);
    if (!backs.empty()) backs.front()->SwitchToTarget();
}

void CFullscreenZoomLogic::FakeDecExpiredCounter() {
    if (m_ExpiredCounter == 1) FireActions("OnExpired");
}

}  // namespace zk
