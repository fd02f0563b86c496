#include "Core/Source/GameObjects/Actions/LogDebugInfoAction.h"

#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FieldTable.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CLogDebugInfoAction, CActionLogic, 0)

bool CLogDebugInfoAction::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CLogDebugInfoAction> fields(type);
    fields.Field("Log level", &CLogDebugInfoAction::m_LogLevel)
        .Description("An arbitrary number to be associated with the log message.");
    fields.Field("Log text", &CLogDebugInfoAction::m_LogText)
        .Description("Message text to be logged, when this action is invoked.");
    return true;
}

bool CLogDebugInfoAction::DoFireAction() {
    ZK_LOG_MESSAGE(m_LogLevel, "%s", m_LogText.c_str());
    return true;
}

}  // namespace zk
