// CPopupSwitcher: registered so that data can name it (the HUD's guidelines
// pop-up switcher); it adds no fields to the zoom switcher yet.

#include "Core/Source/GameObjects/Map/PopupSwitcher.h"

#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CPopupSwitcher, CZoomSwitcher, 0)

bool CPopupSwitcher::DeclareFields(const ClassTypeInfoPtr&) { return true; }

}  // namespace zk
