// Scaffold: the survey in least form until its own work lands.
#include "Core/Source/GameObjects/HO/HOSurvey.h"

#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT_NO_FIELDS(CHOSurvey, CPanel, 0)

namespace {
std::weak_ptr<CHOSurvey>& ActiveSurvey() {
    static std::weak_ptr<CHOSurvey> survey;
    return survey;
}
}  // namespace

void CHOSurvey::OnLoad() {
    CPanel::OnLoad();
    ActiveSurvey() = rtti_pointer_cast<CHOSurvey>(GetSelf());
}
std::shared_ptr<CHOSurvey> CHOSurvey::GetActiveSurvey() { return ActiveSurvey().lock(); }

}  // namespace zk
