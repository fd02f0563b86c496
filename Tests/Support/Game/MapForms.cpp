#include "Tests/Support/Game/MapForms.h"

#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Morl.h"
#include "Core/Source/Objects/NonWideScene2D.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace projecttest {

void SaveMapInBothForms(const std::string& folder, const std::string& name,
                        const std::function<void(FileBuilder&, const zk::HierarchyObjectPtr&)>& fill) {
    for (const char* form : kMapForms) {
        FileBuilder map;
        zk::HierarchyObjectPtr scene = map.Add<zk::CNonWideScene2D>("Scene");
        fill(map, scene);
        const bool twin = std::string(form) == "twin";
        map.Save(folder, name + form + ".morlmap", twin);
        if (twin) {
            const std::string binary = zk::CHierarchy::GetBinaryFileName(folder + "/" + name + form + ".morlmap");
            EXPECT_TRUE(std::filesystem::is_regular_file(binary)) << binary;
        }
    }
}

std::shared_ptr<zk::CHierarchy> LoadMapFile(const std::string& path) {
    std::shared_ptr<zk::CHierarchy> loaded = zk::CMorl::Morl()->CreateHierarchy(false, false);
    if (loaded->Load(path, true)) return loaded;
    loaded->Finalize();
    return nullptr;
}

std::vector<std::string> MapLoadErrors(const LogCapture& log) {
    std::vector<std::string> errors;
    for (const std::string& message : log.Messages('e'))
        if (message != "Cannot determine max zoom factor. Device type information is not set!")
            errors.push_back(message);
    return errors;
}

}  // namespace projecttest
