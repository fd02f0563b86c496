// The builds file: reading or making it, finding builds and making the
// default ones on demand.
#include "Core/Source/BuildSystem/BuildSystem.h"

#include "Core/Source/BuildSettings/BuildSettings_Build.h"
#include "Core/Source/Config/Config.h"
#include "Core/Source/FileSystem/IFileSystem.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyFile.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"
#include "Core/Source/Services/EngineRoot.h"
#include "Core/Source/Services/Services.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

namespace zk {
namespace {

// Platform enumeration values of a build.
constexpr int32_t kPlatformWindows = 0;
constexpr int32_t kPlatformMac = 1;

bool IsAbsolute(const std::string& path) { return !path.empty() && path[0] == '/'; }

}  // namespace

std::string GetBuildsPathForProject(const std::string& projectPath) {
    const size_t slash = projectPath.find_last_of('/');
    const size_t dot = projectPath.find_last_of('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return projectPath + ".zarnelbuilds";
    return projectPath.substr(0, dot + 1) + "zarnelbuilds";
}

CBuildSystem::CBuildSystem() {
    std::string project;
    std::shared_ptr<IConfig> config = GetConfig();
    if (!config || !config->GetString("STARTUP_PROJECT", project) || project.size() <= 7) {
        LogError(__FILE__, __LINE__, "CBuildSystem::CBuildSystem", 0, "STARTUP_PROJECT not set");
        return;
    }
    // A project found through the file system keeps its builds file in the
    // same folder; the file is read and written there alike.
    m_BuildsPath = GetBuildsPathForProject(project);
    if (!IsAbsolute(project)) {
        std::shared_ptr<IFileSystem> fileSystem = GetFileSystem();
        const std::string folder = fileSystem ? fileSystem->GetSearchDirectoryOf(project) : std::string();
        if (!folder.empty()) m_BuildsPath = folder + "/" + m_BuildsPath;
    }

    IMorl* root = RequireEngineRoot();
    if (!root) return;
    m_Hierarchy = root->CreateHierarchy(true, false);
    if (!m_Hierarchy) return;
    if (HierarchyFile::Exists(m_BuildsPath)) {
        if (!m_Hierarchy->Load(m_BuildsPath, true)) return;
        HierarchyObjectPtr configuration = m_Hierarchy->GetRoot();
        m_ResSetDefinitions = configuration->FindChild(kResourcesSetsDefinitions);
        m_BuildDefinitions = configuration->FindChild(kBuildsDefinitions);
        return;
    }
    CreateConfiguration();
}

CBuildSystem::~CBuildSystem() {
    if (m_Hierarchy && m_Hierarchy->IsInitialized()) m_Hierarchy->Finalize();
}

void CBuildSystem::CreateConfiguration() {
    HierarchyObjectPtr configuration =
        m_Hierarchy->CreateObject("CHierarchyRoot", kConfigurationName, HierarchyObjectPtr());
    CHierarchyObject* root = CHierarchyObject::From(configuration);
    if (!root) return;
    root->Rename(kConfigurationName);
    m_Hierarchy->SetName(kConfigurationName);
    m_ResSetDefinitions = root->CreateChild("CBuildSettings_ResSetDefinitions", kResourcesSetsDefinitions);
    m_BuildDefinitions = root->CreateChild("CBuildSettings_BuildDefinitions", kBuildsDefinitions);
    m_Hierarchy->Save(m_BuildsPath, std::string());
}

void CBuildSystem::Save() {
    if (m_Hierarchy) m_Hierarchy->Save(m_BuildsPath, std::string());
}

std::shared_ptr<CBuildSettings_Build> CBuildSystem::GetBuild(const std::string& name) {
    HierarchyObjectPtr builds = m_BuildDefinitions.lock();
    if (!builds || !m_Hierarchy) return nullptr;
    if (std::shared_ptr<CBuildSettings_Build> build = HierarchyObjectAs<CBuildSettings_Build>(builds->FindChild(name)))
        return build;
    if (name.compare(0, 7, "default") == 0 && name.size() >= 7) return CreateDefaultBuild(name);
    return nullptr;
}

std::shared_ptr<CBuildSettings_Build> CBuildSystem::CreateDefaultBuild(const std::string& name) {
    CHierarchyObject* builds = CHierarchyObject::From(m_BuildDefinitions.lock());
    CHierarchyObject* groups = CHierarchyObject::From(m_ResSetDefinitions.lock());
    if (!builds || !groups) return nullptr;
    std::shared_ptr<CBuildSettings_Build> build =
        HierarchyObjectAs<CBuildSettings_Build>(builds->CreateChild("CBuildSettings_Build", name));
    if (!build) return nullptr;
    build->SetPlatform(name == "default_mac" ? kPlatformMac : kPlatformWindows);
    build->SetMultivalueGroups({});
    build->SetDefaults();

    std::shared_ptr<CBuildSettings_ResSetGroup> group =
        HierarchyObjectAs<CBuildSettings_ResSetGroup>(groups->CreateChild("CBuildSettings_ResSetGroup", name));
    if (!group) return build;
    group->SetTargetPlatform(build->GetPlatform());
    group->CreateChild("CBuildSettings_ResourcesSet", "all");
    build->SetResourcesSetsGroup(group);
    if (std::shared_ptr<CBuildSettings_ResourcesSet> set = build->GetResourcesSet("all")) set->SetDefaults();
    return build;
}

void CBuildSystem::GetBuildNames(std::vector<std::string>& names) {
    names.clear();
    CHierarchyObject* builds = CHierarchyObject::From(m_BuildDefinitions.lock());
    if (!builds) return;
    for (CHierarchyObject* child : builds->GetChildren())
        if (child) names.push_back(child->GetName());
}

void CBuildSystem::GetMultivalueGroups(std::vector<std::string>& groups) {
    groups.clear();
    if (auto definitions = HierarchyObjectAs<CBuildSettings_BuildDefinitions>(m_BuildDefinitions.lock()))
        groups = definitions->GetMultivalueGroups();
}

}  // namespace zk
