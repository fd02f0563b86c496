#pragma once
// The build system of the project named by "STARTUP_PROJECT": the builds file
// beside the project (read when it exists, made otherwise), its builds and
// the groups of resource sets they use.

#include "Core/Source/BuildSystem/IBuildSystem.h"

#include <memory>
#include <string>
#include <vector>

namespace zk {

class CHierarchyObject;
class IHierarchyObject;

class CBuildSystem : public IBuildSystem {
public:
    // Spelled as they stand in every builds file.
    static constexpr const char* kConfigurationName = "BuildSystemConfiguration";
    static constexpr const char* kResourcesSetsDefinitions = "ResourcesSetsDefinitons";
    static constexpr const char* kBuildsDefinitions = "BuildsDefinitons";

    // Reads the option store and the builds file; stays empty (logged) when
    // no start-up project is set.
    CBuildSystem();
    ~CBuildSystem() override;
    CBuildSystem(const CBuildSystem&) = delete;
    CBuildSystem& operator=(const CBuildSystem&) = delete;

    std::shared_ptr<CHierarchy> GetHierarchy() override { return m_Hierarchy; }
    void Save() override;
    std::shared_ptr<CBuildSettings_Build> GetBuild(const std::string& name) override;
    void GetBuildNames(std::vector<std::string>& names) override;
    void GetMultivalueGroups(std::vector<std::string>& groups) override;

    const std::string& GetBuildsPath() const { return m_BuildsPath; }

private:
    void CreateConfiguration();
    std::shared_ptr<CBuildSettings_Build> CreateDefaultBuild(const std::string& name);

    std::shared_ptr<CHierarchy> m_Hierarchy;
    std::weak_ptr<IHierarchyObject> m_ResSetDefinitions;
    std::weak_ptr<IHierarchyObject> m_BuildDefinitions;
    std::string m_BuildsPath;
};

// The builds file of a project file: the extension after the last "." of
// the file name becomes "zarnelbuilds"; a name without one gets it appended.
std::string GetBuildsPathForProject(const std::string& projectPath);

}  // namespace zk
