// The start-up's pre-read of the start-up project: the game's name, edition
// and company are needed before profiles and fonts exist, long before the
// host loads the project for real.
#include "Core/Source/FileSystem/IFileSystem.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Morl.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/ProjectObjects/ProjectFileLoader.h"

namespace zk {
namespace {

// The name with its extension replaced (or added when it has none).
std::string ChangeExtension(const std::string& name, const std::string& extension) {
    const size_t dot = name.rfind('.');
    const size_t slash = name.find_last_of("/\\");
    const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
    return (hasExtension ? name.substr(0, dot) : name) + "." + extension;
}

}  // namespace

bool CMorl::ReadProjectIdentity(const std::string& projectName, SProjectIdentity& identity) {
    identity = SProjectIdentity();
    if (projectName.empty()) return false;
    std::shared_ptr<CHierarchy> hierarchy = CreateHierarchy(false, false);
    hierarchy->SetGuidFlag(0);
    const std::string twin = ChangeExtension(projectName, "morlbinproj");
    std::shared_ptr<IFileSystem> fileSystem = GetFileSystem();
    const bool loaded = fileSystem && fileSystem->HasFile(twin)
                            ? hierarchy->LoadFromStream(ResolveGameFilePath(twin), true)
                            : hierarchy->Load(ResolveGameFilePath(projectName), true);
    std::shared_ptr<CProject> project;
    if (loaded && hierarchy->HasRoot()) {
        CHierarchyObject* top = CHierarchyObject::From(hierarchy->GetRoot());
        project = top ? rtti_pointer_cast<CProject>(top->GetSelf()) : nullptr;
    }
    if (project) {
        identity.gameName = project->GetGameName();
        identity.editionSuffix = project->GetEditionName();
        identity.companyName = project->GetCompanyName();
        // Not closed: closing a project ends a game (it opens the game's
        // redirect page, resets input); this one never started and goes
        // with its hierarchy.
    }
    const bool found = project != nullptr;
    project.reset();
    hierarchy->Finalize();
    return found;
}

}  // namespace zk
