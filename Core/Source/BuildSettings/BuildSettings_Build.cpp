// Classes: CBuildSettings_Build, CBuildSettings_LoadInfo

#include "Core/Source/BuildSettings/BuildSettings_Build.h"

#include "Core/Source/EngineEnumerations.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/Services/EngineRoot.h"
#include "Include/RTTI/ClassRegistration.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"
#include "ZarnelKernel/Source/Utilities/TextUtils.h"

#include <cstdio>

namespace zk {

ZK_RTTI_IMPLEMENT(CBuildSettings_Build, CBuildSettings_Parameters, 0)
ZK_RTTI_IMPLEMENT(CBuildSettings_LoadInfo, CBuildSettings_Build, 0)

namespace {

template <class T>
std::shared_ptr<T> As(CHierarchyObject* object) {
    return object ? rtti_pointer_cast<T>(object->GetSelf()) : std::shared_ptr<T>();
}

}  // namespace

bool CBuildSettings_Build::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CBuildSettings_Build;
    FieldTable<C> fields(type);
    fields.Category("");
    fields.Field("Platform", &C::m_Platform, kBuildFieldChoice | kBuildFieldEdited)
        .Description("Platform on which build will be launched");
    fields.Field("Multivalue Groups", &C::m_MultivalueGroups, kBuildFieldChoice | kBuildFieldEdited)
        .Description("Multivalue properties groups used, in order of priority");
    fields.Field("Resources Sets Group", &C::m_ResourcesSetsGroup, kBuildFieldEdited)
        .Description(
            "Reference to resources sets group object. That object must have same target platform as this "
            "build");
    return true;
}

bool CBuildSettings_LoadInfo::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CBuildSettings_LoadInfo> fields(type);
    fields.Field("Lang Packages", &CBuildSettings_LoadInfo::m_LangPackages, kBuildFieldInternal);
    return true;
}

std::shared_ptr<CBuildSettings_ResSetGroup> CBuildSettings_Build::GetResourcesSetsGroup() const {
    return m_ResourcesSetsGroup.lock();
}

void CBuildSettings_Build::SetResourcesSetsGroup(const std::shared_ptr<CBuildSettings_ResSetGroup>& group) {
    m_ResourcesSetsGroup = std::static_pointer_cast<CRttiClass>(group);
}

std::shared_ptr<CBuildSettings_ResourcesSet> CBuildSettings_Build::GetResourcesSet(const std::string& name) {
    std::shared_ptr<CBuildSettings_ResSetGroup> group = GetResourcesSetsGroup();
    if (!group) return std::shared_ptr<CBuildSettings_ResourcesSet>();
    if (HierarchyObjectPtr child = group->FindChild(name))
        if (auto set = As<CBuildSettings_ResourcesSet>(CHierarchyObject::From(child))) return set;
    if (name == "default") {
        HierarchyObjectPtr created = group->CreateChild("CBuildSettings_ResourcesSet", "default");
        if (auto set = As<CBuildSettings_ResourcesSet>(CHierarchyObject::From(created))) {
            set->SetDefaults();
            return set;
        }
    }
    LogError(__FILE__, __LINE__, "zk::CBuildSettings_Build::GetResourcesSet", 1, "%s", "Resources Set not found");
    return std::shared_ptr<CBuildSettings_ResourcesSet>();
}

uint32_t CBuildSettings_Build::GetResourcesSetsCount() const {
    std::shared_ptr<CBuildSettings_ResSetGroup> group = GetResourcesSetsGroup();
    if (!group) return 0;
    uint32_t count = 0;
    const CTypeInfo* setType = CBuildSettings_ResourcesSet::GetStaticTypeInfo().get();
    for (CHierarchyObject* child : group->GetChildren())
        if (child && child->IsKindOf(setType)) ++count;
    return count;
}

std::shared_ptr<CBuildSettings_ResourcesSet> CBuildSettings_Build::GetResourcesSetAt(uint32_t index) const {
    std::shared_ptr<CBuildSettings_ResSetGroup> group = GetResourcesSetsGroup();
    if (!group || index >= group->GetChildren().size()) return std::shared_ptr<CBuildSettings_ResourcesSet>();
    return As<CBuildSettings_ResourcesSet>(group->GetChildren()[index]);
}

std::shared_ptr<CBuildSettings_ResSetLoadInfo> CBuildSettings_Build::GetResourcesSetForDevice(
    const std::string& deviceType) const {
    std::shared_ptr<CBuildSettings_ResSetGroup> group = GetResourcesSetsGroup();
    if (!group) return std::shared_ptr<CBuildSettings_ResSetLoadInfo>();
    std::vector<std::shared_ptr<CBuildSettings_ResSetLoadInfo>> sets;
    group->CollectDescendants(sets);
    for (const std::shared_ptr<CBuildSettings_ResSetLoadInfo>& set : sets)
        for (const std::string& device : set->GetSupportedDevices())
            if (device == deviceType) return set;
    return sets.empty() ? std::shared_ptr<CBuildSettings_ResSetLoadInfo>() : sets.back();
}

bool CBuildSettings_Build::IsHDAvailable() const {
    const uint32_t count = GetResourcesSetsCount();
    for (uint32_t i = 0; i < count; ++i) {
        std::shared_ptr<CBuildSettings_ResourcesSet> set = GetResourcesSetAt(i);
        if (set && set->IsHDSupported()) return true;
    }
    return false;
}

void CBuildSettings_Build::OnPropertyChange(const std::shared_ptr<CClassField>& field) {
    if (field && field->GetName() == "Resources Sets Group") {
        std::shared_ptr<CBuildSettings_ResSetGroup> group = GetResourcesSetsGroup();
        IMorl* root = GetCore();
        if (group && root && group->GetTargetPlatform() != m_Platform) {
            char text[256];
            std::snprintf(text, sizeof(text),
                          "Resources Sets Group added to build defines different platform (%s) than build (%s)",
                          EPlatform::ToString(group->GetTargetPlatform()), EPlatform::ToString(m_Platform));
            root->GetEditorModeDispatcher()->ShowMessage(1, "Wrong Resources Sets Group", text);
        }
    }
    CBuildSettings_Parameters::OnPropertyChange(field);
}

void CBuildSettings_LoadInfo::GetLangPackages(std::map<std::string, std::vector<std::string>>& packages) const {
    packages.clear();
    for (const std::string& entry : m_LangPackages) {
        std::vector<std::string> pieces;
        Tokenize(entry, pieces, ";", true, true);
        if (pieces.size() < 2) continue;
        packages[pieces[0]] = std::vector<std::string>(pieces.begin() + 1, pieces.end());
    }
}

}  // namespace zk
