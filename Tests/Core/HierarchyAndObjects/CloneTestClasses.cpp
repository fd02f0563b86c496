#include "Tests/Core/HierarchyAndObjects/CloneTestClasses.h"

#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/TriggerImpl.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"

namespace clonetest {

ZK_RTTI_IMPLEMENT(CCloneProbe, CHierarchyObject, 0)
ZK_RTTI_IMPLEMENT(CRetiredProbe, CCloneProbe, 0)

bool CCloneProbe::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CCloneProbe> fields(type);
    fields.Field("Value", &CCloneProbe::m_Value);
    fields.Field("Link", &CCloneProbe::m_Link);
    DeclareFunction(type, "Poke", &CCloneProbe::Poke, kFunctionTextCallable);
    DeclareTrigger<void (*)()>(type, "OnPoke");
    return true;
}

bool CRetiredProbe::DeclareFields(const ClassTypeInfoPtr&) { return true; }

const std::string& CRetiredProbe::GetClassName() const {
    static const std::string kName = "CRemovedPluginProbe";
    return kName;
}

}  // namespace clonetest
