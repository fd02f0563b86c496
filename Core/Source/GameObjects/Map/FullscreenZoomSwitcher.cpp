// CFullscreenZoomSwitcher: its declaration.

#include "Core/Source/GameObjects/Map/FullscreenZoomSwitcher.h"

#include "Core/Source/RTTI/ClassField.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CFullscreenZoomSwitcher, CLocationSwitcher, 0)

bool CFullscreenZoomSwitcher::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CFullscreenZoomSwitcher> fields(type);
    fields.Field("Turn off glimmering after visit", &CFullscreenZoomSwitcher::m_TurnOffGlimmeringAfterVisit);
    return true;
}

}  // namespace zk
