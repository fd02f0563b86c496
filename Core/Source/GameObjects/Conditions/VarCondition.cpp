// CVarCondition: its fields and its test.

#include "Core/Source/GameObjects/Conditions/VarCondition.h"

#include "Core/Source/JSON/JSONManager.h"
#include "Core/Source/Services/Services.h"
#include "Include/RTTI/ClassRegistration.h"
#include "ZarnelKernel/Source/Utilities/ValueParse.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CVarCondition, CCondition, kClassCondition)

bool CVarCondition::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CVarCondition> fields(type);
    fields.Field("Var name", &CVarCondition::m_VarName)
        .Description("Provide a name for the var in game.json to be checked.");
    fields.Field("Check if var is set", &CVarCondition::m_CheckIfVarIsSet)
        .Description("If marked variable is tested only for empty/not empty - ignores Value field");
    fields.Field("Value", &CVarCondition::m_Value).Description("Variable value is compared with it.");
    return true;
}

bool CVarCondition::CheckCondition() {
    std::shared_ptr<IJSONManager> json = GetJSONManager();
    const std::string text = json ? json->GetString(m_VarName) : std::string();
    if (m_CheckIfVarIsSet) return !text.empty();
    const bool value = !text.empty() && StringToBool(text);
    return value == m_Value;
}

}  // namespace zk
