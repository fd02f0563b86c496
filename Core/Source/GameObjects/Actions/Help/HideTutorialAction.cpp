// CHideTutorialAction: its fields and its firing.

#include "Core/Source/GameObjects/Actions/Help/HideTutorialAction.h"

#include "Core/Source/GameObjects/Tutorials/TutorialObject.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FieldTable.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CHideTutorialAction, CActionLogic, 0)

bool CHideTutorialAction::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CHideTutorialAction;
    FieldTable<C> fields(type);
    fields.Field("Tutorial", &C::m_Tutorial);
    fields.Field("Finish", &C::m_Finish);
    return true;
}

namespace {

// The log channel of a broken entry.
constexpr int kInvalidTargetChannel = 1;

}  // namespace

bool CHideTutorialAction::DoFireAction() {
    // A copy: closing a tutorial runs its actions, which may edit this list.
    const std::vector<reference_ptr<CTutorialObject>> tutorials = m_Tutorial;
    for (size_t i = 0; i < tutorials.size(); ++i) {
        if (std::shared_ptr<CTutorialObject> tutorial = tutorials[i].lock()) {
            tutorial->CloseTutorial(m_Finish);
            continue;
        }
        LogError(__FILE__, __LINE__, "zk::CHideTutorialAction::DoFireAction", kInvalidTargetChannel,
                 "HideTutorialAction (%s) has invalid target #%d!", GetPath().c_str(), static_cast<int>(i));
    }
    return true;
}

}  // namespace zk
