#include "Tests/Support/Game/MapForms.h"

#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Morl.h"
#include "Core/Source/Objects/NonWideScene2D.h"
#include "Core/Source/RTTI/Console/CmdLine.h"
#include "Core/Source/RTTI/Console/ExecCommands.h"
#include "Core/Source/RTTI/RttiSystem.h"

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

void ExpectConsoleCreates(const std::string& gameFolder, const std::vector<SConsoleCreateCase>& cases) {
    SaveMapInBothForms(gameFolder, "console", [](FileBuilder&, const zk::HierarchyObjectPtr&) {});
    std::shared_ptr<zk::CHierarchy> map = LoadMapFile(gameFolder + "/consoletwin.morlmap");
    ASSERT_TRUE(map);
    std::shared_ptr<zk::CHierarchyObject> scene = FindAs<zk::CHierarchyObject>(map, "Scene");
    ASSERT_TRUE(scene);
    zk::exec::SetCurrentObject(scene);
    for (const SConsoleCreateCase& c : cases) {
        SCOPED_TRACE(c.name);
        const zk::ClassTypeInfoPtr type = zk::CRTTISystem::FindType(c.name, false);
        ASSERT_TRUE(type);
        const int32_t created = type->GetCreatedCount();
        const uint32_t children = scene->GetChildCount();
        LogCapture log;
        zk::CRttiCmdLine::ExecuteCommand(std::string("create ") + c.name, nullptr);
        if (c.abstract) {
            EXPECT_EQ(MapLoadErrors(log),
                      std::vector<std::string>{std::string("create: Class '") + c.name + "' is abstract !"});
            EXPECT_EQ(type->GetCreatedCount(), created);
            EXPECT_EQ(scene->GetChildCount(), children);
        } else {
            EXPECT_EQ(MapLoadErrors(log), std::vector<std::string>{});
            EXPECT_EQ(type->GetCreatedCount(), created + 1);
            ASSERT_EQ(scene->GetChildCount(), children + 1);
            EXPECT_EQ(scene->GetChild(children)->GetClassName(), c.name);
        }
    }
    zk::exec::SetCurrentObject(nullptr);
    map->Finalize();
}

}  // namespace projecttest
