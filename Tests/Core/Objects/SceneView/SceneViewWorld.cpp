#include "Tests/Core/Objects/SceneView/SceneViewWorld.h"

#include "Core/Source/Objects/NonWideScene2D.h"
#include "Core/Source/Objects/WideScene2D.h"
#include "Core/Source/RTTI/Property.h"

#include <gtest/gtest.h>

namespace projecttest {

MapGame::Layout SceneViewLevel(const SSceneViewLayout& wanted) {
    return [wanted](MapGameLayout& layout) {
        EXPECT_TRUE(layout.file.project->FindProperty("Native Resolution", "")->SetUInt32(wanted.nativeResolution));
        if (wanted.overrideDeformation)
            EXPECT_TRUE(layout.file.project->FindProperty("Override Scene Deformation", "")->SetBool(true));
        layout.content->m_StartupHierarchy = layout.Location("Level1", "level1.morlmap");
        FileBuilder map;
        zk::HierarchyObjectPtr scene;
        if (wanted.wide)
            scene = map.Add<zk::CWideScene2D>("Scene")->GetObjectSelf();
        else
            scene = map.Add<zk::CNonWideScene2D>("Scene")->GetObjectSelf();
        if (wanted.fill) wanted.fill(map, scene);
        map.Save(layout.folder, "level1.morlmap");
    };
}

bool SetField(const zk::HierarchyObjectPtr& object, const std::string& group, const std::string& name,
              const std::string& text) {
    zk::CHierarchyObject* raw = zk::CHierarchyObject::From(object);
    std::shared_ptr<zk::IProperty> property = raw ? raw->FindProperty(name, group) : nullptr;
    return property && property->SetString(text);
}

SceneViewGame::SceneViewGame(const SSceneViewLayout& layout, zk::vec2i window) : MapGame(SceneViewLevel(layout)) {
    if (!project) return;
    project->NotifyWindowChanged(window);
    m_Entered = static_cast<bool>(Enter("Level1"));
}

}  // namespace projecttest
