#include "Core/Source/GameObjects/Actions/Elements/ChangeAETypeAction.h"

#include "Core/Source/GameObjects/ActiveElement.h"
#include "Include/RTTI/ClassRegistration.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CChangeAETypeAction, CActionLogic, kClassFlag8)

bool CChangeAETypeAction::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CChangeAETypeAction> fields(type);
    fields.Field("Active Element", &CChangeAETypeAction::m_ActiveElement, kFieldFlag1);
    fields.Field("Cursor type", &CChangeAETypeAction::m_CursorType, kFieldFlag1);
    return true;
}

bool CChangeAETypeAction::DoFireAction() {
    for (const char* line : {"**", "**", "CChangeAETypeAction::DoFireAction called !", "**", "**"})
        ZK_LOG_ERROR(0, "%s", line);
    return true;
}

}  // namespace zk
