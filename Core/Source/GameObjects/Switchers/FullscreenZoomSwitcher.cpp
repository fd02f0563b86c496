// CFullscreenZoomSwitcher: its declaration, its close-up cursor and the
// glimmering it turns off after the visit.

#include "Core/Source/GameObjects/Switchers/FullscreenZoomSwitcher.h"

#include "Core/Source/GameObjects/ItemTypeDesc.h"
#include "Core/Source/GameObjects/Switchers/SwitcherNames.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CFullscreenZoomSwitcher, CLocationSwitcher, 0)

namespace {

// The reflected "UseOnObject": the logic object's, which takes no item.
void UseFullscreenZoomSwitcherWithItem(CFullscreenZoomSwitcher* switcher, std::shared_ptr<CItem> item) {
    item.reset();
    if (switcher) switcher->CLogicObject::UseOnObject(nullptr);
}

}  // namespace

bool CFullscreenZoomSwitcher::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CFullscreenZoomSwitcher;
    FieldTable<C> fields(type);
    fields.Bit(switcher_names::kTurnOffGlimmeringAfterVisit, &C::m_BoolFields, kTurnOffGlimmeringAfterVisitBit);
    DeclareFunction(type, "UseOnObject", &UseFullscreenZoomSwitcherWithItem, 0);
    return true;
}

void CFullscreenZoomSwitcher::OnCreate(bool loading) {
    CLocationSwitcher::OnCreate(loading);
    // Made anew in the editor: the close-up cursor.
    if (!loading) SetCloseUpCursor();
}

void CFullscreenZoomSwitcher::DoSwitchTarget() {
    CLocationSwitcher::DoSwitchTarget();
    if (IsTurnOffGlimmeringAfterVisit()) SetGlimmeringEnabled(false);
}

}  // namespace zk
