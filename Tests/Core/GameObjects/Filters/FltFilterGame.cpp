// The filters' game layout.

#include "Tests/Core/GameObjects/Filters/FltFilterGame.h"

#include "Core/Source/Objects/NonWideScene2D.h"
#include "Core/Source/ProjectObjects/ProjectGameContent.h"
#include "Tests/Support/FileContents.h"

#include <gtest/gtest.h>

namespace projecttest {

MapGame::Layout FltLevelLayout(const FltLevel& level) {
    return [level](MapGameLayout& layout) {
        ASSERT_TRUE(ZarnelTest::WriteFileBytes(layout.folder + "/game.json", level.gameJson));
        layout.content->m_GameContentType = level.contentKind;
        layout.content->m_StartupHierarchy = layout.Location("Level1", "level1.morlmap");
        FileBuilder map;
        auto scene = map.Add<zk::CNonWideScene2D>("Scene");
        if (level.objects) level.objects(map, scene->GetObjectSelf());
        map.Save(layout.folder, "level1.morlmap");
    };
}

}  // namespace projecttest
