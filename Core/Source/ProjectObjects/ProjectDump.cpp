// Writing a hierarchy in memory into a hierarchy file, for debugging: the
// live state can be opened in the editor or compared with its source.

#include "Core/Source/FileSystem/IFileSystem.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/Services/Services.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

namespace zk {

namespace {

// A dump name stays inside the dump folder: no absolute path, no "..".
bool IsContainedName(const std::string& name) {
    if (name.empty() || name[0] == '/' || name[0] == '\\' || name.find('\0') != std::string::npos) return false;
    if (name.size() > 1 && name[1] == ':') return false;
    size_t start = 0;
    while (start <= name.size()) {
        size_t end = name.find_first_of("/\\", start);
        if (end == std::string::npos) end = name.size();
        if (name.compare(start, end - start, "..") == 0 && end - start == 2) return false;
        start = end + 1;
    }
    return true;
}

}  // namespace

void CProject::CreateHierarchyDump(const std::string& fileName, std::shared_ptr<IHierarchy> hierarchy) {
    if (!hierarchy) hierarchy = currentHierarchy;
    std::string folder;
    if (std::shared_ptr<IFileSystem> fileSystem = GetFileSystem()) {
        std::vector<std::string> roots;
        if (fileSystem->GetRootPaths(roots) && !roots.empty()) folder = roots.front();
    }
    std::shared_ptr<CHierarchy> dumped = std::dynamic_pointer_cast<CHierarchy>(hierarchy);
    if (!dumped) return;
    if (!IsContainedName(fileName)) {
        LogError(__FILE__, __LINE__, "zk::CProject::CreateHierarchyDump", 0,
                 "Refused hierarchy dump \"%s\": the name leaves the dump folder.", fileName.c_str());
        return;
    }
    if (!dumped->Save(fileName, folder)) return;
    LogMessage(__FILE__, __LINE__, "zk::CProject::CreateHierarchyDump", 0, "Hierarchy dump saved to %s/%s",
               folder.c_str(), fileName.c_str());
}

void CProject::CreateHierarchyDumps() {
    CreateHierarchyDump("hierarchy_dump.morlmap", currentHierarchy);
    CreateHierarchyDump("structure_hierarchy_dump.morlmap", structureHierarchy);
}

}  // namespace zk
