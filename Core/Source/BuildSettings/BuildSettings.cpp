// Classes: CBuildSettings, CBuildSettings_Root, CBuildSettings_BuildDefinitions, CBuildSettings_ResSetDefinitions,
//    CBuildSettings_ResSetGroup, CBuildSettings_ResourcesLocation, CBuildSettings_Deployment

#include "Core/Source/BuildSettings/BuildSettings.h"

#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/Property.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT_NO_FIELDS(CBuildSettings, CHierarchyObject, 0)
ZK_RTTI_IMPLEMENT_NO_FIELDS(CBuildSettings_Root, CHierarchyRoot, 0)
ZK_RTTI_IMPLEMENT(CBuildSettings_BuildDefinitions, CBuildSettings, 0)
ZK_RTTI_IMPLEMENT_NO_FIELDS(CBuildSettings_ResSetDefinitions, CBuildSettings, 0)
ZK_RTTI_IMPLEMENT(CBuildSettings_ResSetGroup, CBuildSettings, 0)
ZK_RTTI_IMPLEMENT(CBuildSettings_ResourcesLocation, CBuildSettings, 0)
ZK_RTTI_IMPLEMENT(CBuildSettings_Deployment, CBuildSettings, 0)

bool CBuildSettings::Rename(const std::string& name) {
    std::string shortened = name;
    // Every run of underscores shrinks to one.
    for (size_t at = shortened.find("__"); at != std::string::npos; at = shortened.find("__", at))
        shortened.erase(at, 1);
    return CHierarchyObject::Rename(shortened);
}

void CBuildSettings::GetPossibleChildren(PossibleChildren&) {}

void CBuildSettings::SetPropertyActive(const std::string& fullName, bool active) {
    if (active)
        m_InactiveProperties.erase(fullName);
    else
        m_InactiveProperties.insert(fullName);
}

bool CBuildSettings::IsPropertyActive(const std::string& fullName) const {
    return m_InactiveProperties.count(fullName) == 0;
}

bool CBuildSettings::WriteInt(const char* group, const char* name, int32_t value) {
    std::shared_ptr<IProperty> property = FindProperty(name, group);
    return property && property->SetInt32(value);
}

bool CBuildSettings::WriteBool(const char* group, const char* name, bool value) {
    std::shared_ptr<IProperty> property = FindProperty(name, group);
    return property && property->SetBool(value);
}

void CBuildSettings::FireAllPropertyChanges() {
    ClassTypeInfoPtr type = GetClassTypeInfo();
    if (!type) return;
    // A copy: a change handler may not alter the class, but the walk must not
    // depend on that.
    const std::vector<FieldPtr> fields = type->GetFields();
    for (const FieldPtr& field : fields) FirePropertyChange(field);
}

CBuildSettings_BuildDefinitions::CBuildSettings_BuildDefinitions() noexcept
    : m_MultivalueGroups{"Tablet", "Smallscreen"} {}

bool CBuildSettings_BuildDefinitions::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CBuildSettings_BuildDefinitions> fields(type);
    fields.Field("Multivalue Groups", &CBuildSettings_BuildDefinitions::m_MultivalueGroups, kBuildFieldEdited)
        .Description("Definition of all possible multivalue groups in this project");
    return true;
}

void CBuildSettings_BuildDefinitions::GetPossibleChildren(PossibleChildren& children) {
    children.emplace_back("CBuildSettings_Build", "Build");
}

void CBuildSettings_ResSetDefinitions::GetPossibleChildren(PossibleChildren& children) {
    children.emplace_back("CBuildSettings_ResSetGroup", "Resources Sets Group");
}

bool CBuildSettings_ResSetGroup::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CBuildSettings_ResSetGroup> fields(type);
    fields
        .Field("Target platform", &CBuildSettings_ResSetGroup::m_TargetPlatform, kBuildFieldChoice | kBuildFieldEdited)
        .Description("Platform on which this resources settings should be applied");
    return true;
}

void CBuildSettings_ResSetGroup::GetPossibleChildren(PossibleChildren& children) {
    children.emplace_back("CBuildSettings_ResourcesSet", "Resources Set");
}

bool CBuildSettings_ResourcesLocation::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CBuildSettings_ResourcesLocation> fields(type);
    fields.Field("Path", &CBuildSettings_ResourcesLocation::m_Path);
    return true;
}

bool CBuildSettings_Deployment::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CBuildSettings_Deployment> fields(type);
    fields.Field("Files to copy", &CBuildSettings_Deployment::m_FilesToCopy, kBuildFieldEdited);
    fields.Field("Nant file", &CBuildSettings_Deployment::m_NantFile, kBuildFieldEdited);
    fields.Field("Nant targets", &CBuildSettings_Deployment::m_NantTargets, kBuildFieldEdited);
    return true;
}

}  // namespace zk
