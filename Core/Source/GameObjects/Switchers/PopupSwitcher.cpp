#include "Core/Source/GameObjects/Switchers/PopupSwitcher.h"

#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CPopupSwitcher, CZoomSwitcher, 0)

bool CPopupSwitcher::DeclareFields(const ClassTypeInfoPtr&) { return true; }

void CPopupSwitcher::SwitchToTarget() {  }
void CPopupSwitcher::OnCreate(bool /*loading*/) {  }
void CPopupSwitcher::OnPopupAnchorMoved(SZoomShowParams& /*params*/) {  }
void CPopupSwitcher::FireUseActions() {  }

}  // namespace zk
