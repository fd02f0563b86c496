// The ambient sound's "Compatibility" bit: while it is on, loading makes
// the zoom values follow the plain ones (files from before zoom values);
// the first edit of a volume or pan in a hierarchy the tools opened
// switches it off for good, and the file keeps the edited values.

#include "Core/Source/GameObjects/Map/AmbientSound.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Morl.h"
#include "Tests/Core/GameObjects/Map/MAudWorld.h"
#include "Tests/Support/Core/SceneEditing.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace maudtest {
namespace {

// A map file "sounds.morlmap" with one ambient sound "Ambient" whose
// zoom values differ from its plain ones and whose "Compatibility" is on.
std::string MAudWriteSoundMap(const projecttest::ProjectWorld& world) {
    projecttest::FileBuilder map;
    auto sound = map.Add<zk::CAmbientSound>("Ambient");
    EXPECT_TRUE(sound);
    if (sound)
        MAudPlace::Set(
            *sound,
            {{"Sound", kMAudHum}, {"Volume", "0.3"}, {"Pan", "0.7"}, {"Zoom volume", "0.9"}, {"Zoom pan", "-0.9"}});
    map.Save(world.Game(), "sounds.morlmap");
    return world.Game() + "/sounds.morlmap";
}

std::shared_ptr<zk::CHierarchy> MAudLoad(const std::string& path, bool tools) {
    std::shared_ptr<zk::CHierarchy> loaded = zk::CMorl::Morl()->CreateHierarchy(tools, false);
    if (loaded->Load(path, true)) return loaded;
    loaded->Finalize();
    return nullptr;
}

TEST(MAudCompatibility, OnlyAVolumeOrPanEditedInTheToolsSwitchesItOff) {
    struct MAudEditCase {
        const char* field;
        const char* text;
        bool tools;
        bool stillOn;
    };
    const MAudEditCase cases[] = {
        {"Pitch", "1.5", true, true},        {"Sound", kMAudWind, true, true}, {"Volume", "0.4", true, false},
        {"Zoom volume", "0.4", true, false}, {"Pan", "0.1", true, false},      {"Zoom pan", "0.1", true, false},
        {"Zoom pan", "0.1", false, true},    {"Volume", "0.4", false, true},
    };
    projecttest::ProjectWorld world;
    world.Start();
    const std::string path = MAudWriteSoundMap(world);
    for (const MAudEditCase& c : cases) {
        SCOPED_TRACE(std::string(c.field) + (c.tools ? " in the tools" : " in the game"));
        std::shared_ptr<zk::CHierarchy> loaded = MAudLoad(path, c.tools);
        ASSERT_TRUE(loaded);
        ASSERT_EQ(loaded->IsToolHierarchy(), c.tools);
        auto sound = projecttest::FindAs<zk::CAmbientSound>(loaded, "Ambient");
        ASSERT_TRUE(sound);
        // Loaded with the bit on: the zoom values are the plain ones.
        EXPECT_TRUE(sound->IsCompatibility());
        EXPECT_FLOAT_EQ(sound->m_ZoomVolume, 0.3f);
        EXPECT_FLOAT_EQ(sound->m_ZoomPan, 0.7f);
        ZarnelTest::EditField(*sound, c.field, c.text);
        EXPECT_EQ(sound->IsCompatibility(), c.stillOn);
        loaded->Finalize();
    }
}

TEST(MAudCompatibility, AFileSavedAfterTheEditKeepsItsZoomValues) {
    projecttest::ProjectWorld world;
    world.Start();
    const std::string path = MAudWriteSoundMap(world);
    std::shared_ptr<zk::CHierarchy> tools = MAudLoad(path, true);
    ASSERT_TRUE(tools);
    auto edited = projecttest::FindAs<zk::CAmbientSound>(tools, "Ambient");
    ASSERT_TRUE(edited);
    ZarnelTest::EditField(*edited, "Zoom volume", "0.1");
    ZarnelTest::EditField(*edited, "Zoom pan", "-0.4");
    ASSERT_FALSE(edited->IsCompatibility());
    ASSERT_TRUE(tools->Save("edited.morlmap", world.Game()));
    tools->Finalize();

    std::shared_ptr<zk::CHierarchy> game = MAudLoad(world.Game() + "/edited.morlmap", false);
    ASSERT_TRUE(game);
    auto sound = projecttest::FindAs<zk::CAmbientSound>(game, "Ambient");
    ASSERT_TRUE(sound);
    EXPECT_FALSE(sound->IsCompatibility());
    EXPECT_FLOAT_EQ(sound->m_Volume, 0.3f);
    EXPECT_FLOAT_EQ(sound->m_ZoomVolume, 0.1f);
    EXPECT_FLOAT_EQ(sound->m_Pan, 0.7f);
    EXPECT_FLOAT_EQ(sound->m_ZoomPan, -0.4f);
    game->Finalize();
}

}  // namespace
}  // namespace maudtest
