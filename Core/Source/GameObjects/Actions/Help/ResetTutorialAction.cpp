// CResetTutorialAction: its field and its firing.

#include "Core/Source/GameObjects/Actions/Help/ResetTutorialAction.h"

#include "Core/Source/Profile/IProfile.h"
#include "Core/Source/Profile/IProfileManager.h"
#include "Core/Source/Services/Services.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FieldTable.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CResetTutorialAction, CActionLogic, 0)

bool CResetTutorialAction::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CResetTutorialAction> fields(type);
    fields.Field("Tutorial Group", &CResetTutorialAction::m_TutorialGroup, kFieldNamedValues).DropDown(nullptr);
    return true;
}

bool CResetTutorialAction::DoFireAction() {
    std::shared_ptr<IProfile> profile = FindActiveProfile();
    if (!profile) return false;
    profile->UnskipTutorialGroup(m_TutorialGroup);
    return true;
}

}  // namespace zk
