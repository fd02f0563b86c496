#include "Core/Source/GameObjects/Switchers/FullscreenZoomSwitcher.h"

#include "Core/Source/GameObjects/Switchers/LocationSwitcher.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CFullscreenZoomSwitcher, CLocationSwitcher, 0)

bool CFullscreenZoomSwitcher::DeclareFields(const ClassTypeInfoPtr&) { return true; }

void CFullscreenZoomSwitcher::OnCreate(bool /*loading*/) {  }
bool CFullscreenZoomSwitcher::CanGlimmer() { return false; }
void CFullscreenZoomSwitcher::DoSwitchTarget() {  }

}  // namespace zk

namespace zk {
CFullscreenZoomSwitcher::CFullscreenZoomSwitcher() noexcept = default;
}  // namespace zk
