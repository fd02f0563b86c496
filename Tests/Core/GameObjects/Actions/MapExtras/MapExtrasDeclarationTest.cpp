// The declarations hierarchy files and the editor rely on: each class's own
// fields in order, with their full names, editor flags, file filters and
// descriptions; the constructors' defaults; and every class through the
// registry round trip.

#include "Core/Source/GameObjects/Actions/Extras/SaveSoundtrackAction.h"
#include "Core/Source/GameObjects/Actions/Extras/SaveWallpaperAction.h"
#include "Core/Source/GameObjects/Actions/Map/EnableMapElementsAction.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/ClassTypeInfo.h"
#include "Core/Source/RTTI/RttiSystem.h"
#include "Tests/Support/Game/ActionWorld.h"
#include "Tests/Support/Game/FieldRoundTrip.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mapextrastest {
namespace {

struct SMeFieldRow {
    const char* fullName;
    uint32_t flags;  // editor flags, exactly (besides the kind's own)
    const char* description;
    bool imageFilter;
};

struct SMeClassRow {
    const char* name;
    std::vector<SMeFieldRow> fields;  // the class's own, in order
};

TEST(MapExtrasDeclarations, FieldsInOrderWithTheirNamesFlagsFiltersAndDescriptions) {
    const std::vector<SMeClassRow> rows = {
        {"CEnableMapElementsAction",
         {{"Map Objects Reference", 0, "", false},
          {"Map Reference", 0, "", false},
          {"Enable", 0, "", false},
          {"Mark As Visited", 0, "", false}}},
        {"CShowExtrasPageAction", {{"Target ExtrasPage", 0, "", false}}},
        {"CSaveSoundtrackAction",
         {{"Soundtrack file", 0x4, "", true},
          {"Save to desktop", 0, "By default soundtrack is being saved to MyDocuments folder.", false},
          {"Custom file name", 0, "Optional custom name for saved file (without extension).", false},
          {"Custom Folder Name", 0x8, "Select a key from the dictionary for localized name of custom folder.", false}}},
        {"CSaveWallpaperAction",
         {{"Wallpaper file", 0x4, "", true},
          {"Logo file.Top Left", 0x4, "", true},
          {"Logo file.Top Right", 0x4, "", true},
          {"Logo file.Bottom Left", 0x4, "", true},
          {"Logo file.Bottom Right", 0x4, "", true},
          {"Resolution", 0x40, "", false},
          {"Save to desktop", 0, "By default wallpaper is being saved to MyDocuments folder.", false},
          {"Custom Folder Name", 0x8, "Select a key from the dictionary for localized name of MyDocuments folder.",
           false}}},
    };
    const uint32_t kEditorFlags = 0x1 | 0x4 | 0x8 | 0x40;
    for (const SMeClassRow& row : rows) {
        SCOPED_TRACE(row.name);
        zk::ClassTypeInfoPtr type = zk::CRTTISystem::FindType(row.name, false);
        ASSERT_TRUE(type);
        std::vector<std::string> own;
        for (const auto& field : type->GetOwnFields()) own.push_back(field->GetFullName());
        std::vector<std::string> expected;
        for (const SMeFieldRow& field : row.fields) expected.push_back(field.fullName);
        EXPECT_EQ(own, expected);
        for (const SMeFieldRow& field : row.fields) {
            zk::FieldPtr found = type->FindField(field.fullName);
            ASSERT_TRUE(found) << field.fullName;
            EXPECT_EQ(found->GetFlags() & kEditorFlags, field.flags) << field.fullName;
            EXPECT_EQ(found->GetDescription(), field.description) << field.fullName;
            EXPECT_EQ(found->GetFileFilter(), field.imageFilter ? std::string(zk::kImageFileFilter) : std::string())
                << field.fullName;
        }
    }
}

TEST(MapExtrasDeclarations, TheConstructorsLeaveTheirDefaults) {
    actiontest::ActionWorld world;
    auto map = zk::rtti_pointer_cast<zk::CEnableMapElementsAction>(
        zk::CHierarchyObject::From(world.Add("CEnableMapElementsAction", "Map"))->GetSelf());
    auto music = zk::rtti_pointer_cast<zk::CSaveSoundtrackAction>(
        zk::CHierarchyObject::From(world.Add("CSaveSoundtrackAction", "Music"))->GetSelf());
    auto picture = zk::rtti_pointer_cast<zk::CSaveWallpaperAction>(
        zk::CHierarchyObject::From(world.Add("CSaveWallpaperAction", "Picture"))->GetSelf());
    ASSERT_TRUE(map && music && picture);
    EXPECT_TRUE(map->m_Enable);
    EXPECT_FALSE(map->m_MarkAsVisited);
    EXPECT_TRUE(map->m_MapReference.IsEmpty() && map->m_MapObjectsReference.IsEmpty());
    EXPECT_FALSE(music->m_SaveToDesktop);
    EXPECT_TRUE(music->m_SoundtrackFile.empty() && music->m_CustomFileName.empty() &&
                music->m_CustomFolderName.empty());
    EXPECT_EQ(picture->m_Resolution, 0);
    EXPECT_FALSE(picture->m_SaveToDesktop);
    EXPECT_TRUE(picture->m_WallpaperFile.empty() && picture->m_TopLeft.empty() && picture->m_BottomRight.empty());
    EXPECT_TRUE(map->GetBoolFields() & zk::CActionLogic::kAllConditionsBit) << "all conditions must hold";
}

TEST(MapExtrasDeclarations, TheResolutionsAndTheirFallback) {
    const struct {
        int32_t resolution, width, height;
    } rows[] = {{0, 1920, 1080}, {1, 1400, 1050}, {2, 1366, 768},  {3, 1024, 768},
                {4, 1024, 600},  {5, 1920, 1080}, {7, 1920, 1080}, {-1, 1920, 1080}};
    for (const auto& row : rows) {
        int32_t width = 0, height = 0;
        zk::CSaveWallpaperAction::GetResolutionSize(row.resolution, width, height);
        EXPECT_EQ(width, row.width) << row.resolution;
        EXPECT_EQ(height, row.height) << row.resolution;
    }
}

// The map's locations and connectors are not among them: made in a
// hierarchy they centre their pivot, and a game load clears "First Load";
// the map wing's tests read those back.
TEST(MapExtrasRoundTrip, EveryClassComesBackAsTheConstructorLeftIt) {
    for (const char* name :
         {"CEnableMapElementsAction", "CShowExtrasPageAction", "CSaveSoundtrackAction", "CSaveWallpaperAction"}) {
        SCOPED_TRACE(name);
        actiontest::ExpectClassRoundTrip(name);
    }
}

TEST(MapExtrasRoundTrip, SetFieldsComeBackThroughTheMapFileAndItsTwin) {
    const std::vector<std::pair<const char*, projecttest::FieldTexts>> rows = {
        {"CEnableMapElementsAction", {{"Enable", "0"}, {"Mark As Visited", "1"}}},
        {"CSaveSoundtrackAction",
         {{"Soundtrack file", "theme.ogg"},
          {"Save to desktop", "1"},
          {"Custom file name", "My Theme"},
          {"Custom Folder Name", "EXTRAS_FOLDER"}}},
        {"CSaveWallpaperAction",
         {{"Wallpaper file", "forest.jpg"},
          {"Logo file.Top Left", "a.png"},
          {"Logo file.Top Right", "b.png"},
          {"Logo file.Bottom Left", "c.png"},
          {"Logo file.Bottom Right", "d.png"},
          {"Resolution", "3"},
          {"Save to desktop", "1"},
          {"Custom Folder Name", "WALLPAPERS"}}},
        {"CGameMapLocation", {{"Reachable", "1"}, {"Visited", "1"}, {"Revealed", "1"}, {"Locked", "1"}}},
        {"CGameMapConnector",
         {{"One Way Connection", "1"},
          {"Show Available Location", "1"},
          {"Location Available Offset", "4:-2"},
          {"First Load", "0"}}},
    };
    for (const auto& [name, texts] : rows) {
        SCOPED_TRACE(name);
        zk::ClassTypeInfoPtr type = zk::CRTTISystem::FindType(name, false);
        ASSERT_TRUE(type);
        projecttest::ExpectTextFieldsComeBack(type, texts);
    }
}

}  // namespace
}  // namespace mapextrastest
