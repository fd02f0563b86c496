// Project files of any bytes, as XML or as the binary twin: the loader
// refuses what it cannot use; a project that loads is run through its
// hierarchies' loading, the start-up, one frame and closing.

#include "Core/Source/Config/Config.h"
#include "Core/Source/FileSystem/FileSystem.h"
#include "Core/Source/Morl.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/ProjectObjects/ProjectFileLoader.h"
#include "Core/Source/RTTI/RttiSystem.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace {

std::string& GameFolder() {
    static std::string folder = [] {
        char pattern[] = "/tmp/zarnel-fuzz-project-XXXXXX";
        const char* made = mkdtemp(pattern);
        return std::string(made ? made : "/tmp");
    }();
    return folder;
}

void WriteFile(const std::string& path, const uint8_t* data, size_t size) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = [] {
        static zk::CMorl* root = new zk::CMorl();
        (void)root;
        if (!zk::CRTTISystem::RegisterStaticTypes()) return false;
        auto config = std::make_shared<zk::CConfig>("/nonexistent-zarnel-folder/none");
        config->SetString("FileSystem.RootPaths", GameFolder());
        config->SetString("FileSystem.NoPacks", "1");
        config->SetString("FileSystem.AutoRefreshMap", "1");
        auto fileSystem = std::make_shared<zk::CFileSystem>(config);
        zk::SetDataServices(config, fileSystem);
        return fileSystem->Initialize(false, false);
    }();
    if (!ready || size < 1) return 0;
    const bool twin = (data[0] & 1) != 0;
    const std::string xml = GameFolder() + "/fuzz.morlproject";
    const std::string binary = GameFolder() + "/fuzz.morlbinproj";
    std::error_code ignored;
    std::filesystem::remove(binary, ignored);
    WriteFile(twin ? binary : xml, data + 1, size - 1);
    std::shared_ptr<zk::CProject> project = zk::LoadProjectFile("fuzz.morlproject", false, false);
    if (!project) return 0;
    project->LoadProject();
    project->FinishContentLoading(true);
    project->LoadStartUpHierarchy();
    project->UpdateProject(0.016);
    project->RenderProject();
    project->Close(true);
    return 0;
}
