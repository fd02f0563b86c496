#include "Core/Source/GameObjects/Switchers/HOSwitcher.h"

#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CHOSwitcher, CHierarchySwitcher, 0)

bool CHOSwitcher::DeclareFields(const ClassTypeInfoPtr&) { return true; }

void CHOSwitcher::SetMiniHoZoom(const std::shared_ptr<CZoomContent>& /*content*/) {  }
std::shared_ptr<CZoomContent> CHOSwitcher::GetMiniHoZoom() const { return nullptr; }
void CHOSwitcher::AddHoInstance(const std::shared_ptr<CHierarchyObject>& /*instance*/) {  }
const HoInstanceWrappers& CHOSwitcher::GetHoInstances() { static const HoInstanceWrappers kNone{}; return kNone; }
void CHOSwitcher::RefreshHoState() {  }
void CHOSwitcher::ExecuteCheat(const std::string& /*argument*/) {  }
void CHOSwitcher::Update(float /*timeStep*/) {  }
void CHOSwitcher::OnCreate(bool /*loading*/) {  }
void CHOSwitcher::OnLoad() {  }
void CHOSwitcher::MouseClick(int32_t /*kind*/, const vec2& /*position*/) {  }
bool CHOSwitcher::IsActive() { return false; }
void CHOSwitcher::CollectHoInstances() {  }
void CHOSwitcher::SetParticle(bool /*on*/) {  }

}  // namespace zk
