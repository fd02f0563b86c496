#include "Core/Source/ProjectObjects/ProjectFileLoader.h"
#include "Core/Source/Services/Services.h"

#include "Core/Source/EventReporter/IEventReporter.h"
#include "Core/Source/FileSystem/IFileSystem.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObjectCollection.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/Services/EngineRoot.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

namespace zk {

std::string ResolveGameFilePath(const std::string& name) {
    std::shared_ptr<IFileSystem> fileSystem = GetFileSystem();
    std::string path = fileSystem && !name.empty() ? fileSystem->GetFilePath(name) : std::string();
    return path.empty() ? name : path;
}

std::shared_ptr<CProject> LoadProjectFile(const std::string& fileName, bool hierarchyLoadFlag, bool creationFlag) {
    return LoadProjectFile(RequireEngineRoot(), fileName, hierarchyLoadFlag, creationFlag);
}

std::shared_ptr<CProject> LoadProjectFile(IMorl* root, const std::string& fileName, bool hierarchyLoadFlag,
                                          bool creationFlag) {
    const char* function = "zk::CMorl::LoadProject";
    if (!root) return nullptr;
    if (fileName.size() <= 6) {
        LogError(__FILE__, __LINE__, function, 0, "Project file name too short ! name='%s' , size=%d", fileName.c_str(),
                 static_cast<int>(fileName.size()));
        return nullptr;
    }
    std::shared_ptr<CHierarchy> hierarchy = root->CreateHierarchy(creationFlag, false);
    if (!hierarchy) return nullptr;
    hierarchy->SetGuidFlag(static_cast<uint8_t>(hierarchyLoadFlag));
    const std::string twin = fileName.substr(0, fileName.size() - 7) + "binproj";
    std::shared_ptr<IFileSystem> fileSystem = GetFileSystem();
    bool loaded = false;
    if (fileSystem && fileSystem->HasFile(twin)) {
        LogMessage(__FILE__, __LINE__, function, 0, "Loading binary project file");
        loaded = hierarchy->LoadFromStream(ResolveGameFilePath(twin), true);
    } else {
        loaded = hierarchy->Load(ResolveGameFilePath(fileName), true);
    }
    std::shared_ptr<CProject> project;
    if (loaded && hierarchy->HasRoot()) {
        CHierarchyObject* top = CHierarchyObject::From(hierarchy->GetRoot());
        project = top ? rtti_pointer_cast<CProject>(top->GetSelf()) : nullptr;
    }
    if (project) {
        std::shared_ptr<IHierarchyObjectCollection> all = hierarchy->GetObjectsOfClass(CProject::GetStaticTypeInfo());
        if (all && all->GetCount() > 1) {
            LogError(__FILE__, __LINE__, function, 0,
                     "Project loading error. More than one CProject object in project hierarchy.");
            project.reset();
        }
    }
    if (!project) {
        hierarchy->Finalize();
        return nullptr;
    }
    if (std::shared_ptr<IEventReporter> reporter = GetEventReporter()) reporter->SetProject(project);
    project->SetHierarchyLoadFlag(hierarchyLoadFlag);
    project->KeepOwnHierarchy(hierarchy);
    return project;
}

}  // namespace zk
