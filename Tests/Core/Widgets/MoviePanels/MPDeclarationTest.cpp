// What a hierarchy file and the editor see of the two movie panels: their
// own fields in order with kinds, defaults, groups, flags, filters and
// descriptions on the panel's base, no functions or triggers of their own;
// and every field coming back from a map file written by the engine's writer
// and from its binary twin.

#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Morl.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/ClassTypeInfo.h"
#include "Tests/Core/Widgets/MoviePanels/MPWorld.h"

#include <gtest/gtest.h>

#include <vector>

namespace mptest {
namespace {

// An empty reference as the field writes it.
const char* const kMPNullReference = "0:0:0:0:0:0:0:0:0:0:0";

struct MPDeclaredField {
    const char* name;
    int32_t editorKind;
    uint32_t flags;  // the editor flags of the declaration
    const char* group;
    const char* defaultText;
    const char* description;
};

struct MPDeclaredClass {
    const char* className;
    std::vector<MPDeclaredField> fields;
};

TEST(MPDeclaration, OwnFieldsInOrderWithKindsDefaultsGroupsAndDescriptions) {
    const MPDeclaredClass classes[] = {
        {"CMoviePanel",
         {{"AV Sync", kEditorBool, 0, "Graphics", "1", ""},
          {"Time Offset", kEditorFloat, 0, "Graphics", "0", ""},
          {"Fire Track Scenario", kEditorReference, 0, "Graphics", kMPNullReference, ""}}},
        {"CMoviePanel2",
         {{"AV Sync", kEditorBool, 0, "Graphics", "1", ""},
          {"Time Offset", kEditorFloat, 0, "Graphics", "0", ""},
          {"Fullscreen movie", kEditorBool, 0, "Graphics", "0", ""},
          {"Fire Track Scenario", kEditorReference, 0, "", kMPNullReference, ""},
          {"Soundtrack", kEditorResourceName, kFieldResourceName, "", "",
           "Soundtrack which movie will be synchronized with"}}},
    };
    MPGame game;
    ASSERT_TRUE(game.Menu());
    for (const MPDeclaredClass& c : classes) {
        SCOPED_TRACE(c.className);
        ClassTypeInfoPtr type = CMorl::Instance()->FindClassType(c.className);
        ASSERT_TRUE(type);
        ASSERT_TRUE(type->GetBaseClass());
        EXPECT_EQ(type->GetBaseClass()->GetName(), "CPanel") << "both stand on the panel itself";
        const std::vector<FieldPtr>& own = type->GetOwnFields();
        ASSERT_EQ(own.size(), c.fields.size());
        CHierarchyObject* held =
            CHierarchyObject::From(game.Menu()->CreateObject(type, "Fresh", game.Menu()->GetRoot()));
        std::shared_ptr<CPanel> made = held ? rtti_pointer_cast<CPanel>(held->GetSelf()) : nullptr;
        ASSERT_TRUE(made);
        EXPECT_EQ(made->GetBoolFields(), 0x49u) << "the panel family's flag word";
        for (size_t i = 0; i < own.size(); ++i) {
            const MPDeclaredField& row = c.fields[i];
            SCOPED_TRACE(row.name);
            EXPECT_EQ(own[i]->GetFullName(), row.name);
            EXPECT_EQ(own[i]->GetCategory(), row.group);
            EXPECT_EQ(own[i]->GetEditorKind(), row.editorKind);
            EXPECT_EQ(own[i]->GetFlags() & 0xFF, row.flags);
            EXPECT_EQ(own[i]->GetFileFilter(), "");
            EXPECT_EQ(own[i]->GetDescription(), row.description);
            std::string value;
            EXPECT_TRUE(own[i]->ToString(made.get(), value));
            EXPECT_EQ(value, row.defaultText);
        }
        EXPECT_TRUE(type->FindField("Texture Name")) << "the panel's fields come first";
        EXPECT_TRUE(type->GetOwnFunctions().empty());
        EXPECT_TRUE(type->GetOwnTriggers().empty());
        game.Menu()->DestroyObject(*made->GetGuid());
    }
    EXPECT_FALSE(CMorl::Instance()->FindClassType("CMoviePanel")->FindField("Soundtrack"));
    EXPECT_FALSE(CMorl::Instance()->FindClassType("CMoviePanel")->FindField("Fullscreen movie"));
}

TEST(MPDeclaration, EveryFieldComesBackFromTheMapFileAndFromItsBinaryTwin) {
    MPGame game;
    ASSERT_TRUE(game.Menu());
    const std::vector<std::pair<std::string, std::string>> first = {{"AV Sync", "0"}, {"Time Offset", "-1.5"}};
    const std::vector<std::pair<std::string, std::string>> second = {
        {"AV Sync", "0"}, {"Time Offset", "0.75"}, {"Fullscreen movie", "1"}, {"Soundtrack", "track.snd"}};
    for (bool twin : {false, true}) {
        SCOPED_TRACE(twin ? "binary twin" : "map file");
        const std::string name = twin ? "twin.morlmap" : "text.morlmap";
        std::string scenarioId;
        {
            projecttest::FileBuilder file;
            auto scenario = file.Add<CScenario>("Timeline");
            auto one = file.Add<CMoviePanel>("One");
            auto two = file.Add<CMoviePanel2>("Two");
            ASSERT_TRUE(scenario && one && two);
            scenarioId = MORL_GUID::ToString(*scenario->GetGuid());
            for (const auto& [field, text] : first) SetField(*one, field, text);
            for (const auto& [field, text] : second) SetField(*two, field, text);
            SetField(*one, "Fire Track Scenario", scenarioId);
            SetField(*two, "Fire Track Scenario", scenarioId);
            file.Save(game.world.Game(), name, twin);
        }
        std::shared_ptr<CHierarchy> loaded = CMorl::Morl()->CreateHierarchy(false, false);
        ASSERT_TRUE(loaded->Load(game.world.Game() + "/" + name, true));
        auto one = projecttest::FindAs<CMoviePanel>(loaded, "One");
        auto two = projecttest::FindAs<CMoviePanel2>(loaded, "Two");
        auto scenario = projecttest::FindAs<CScenario>(loaded, "Timeline");
        ASSERT_TRUE(one && two && scenario);
        for (const auto& [field, text] : first) EXPECT_EQ(FieldText(*one, field), text) << field;
        for (const auto& [field, text] : second) EXPECT_EQ(FieldText(*two, field), text) << field;
        EXPECT_FALSE(one->IsAVSync());
        EXPECT_FLOAT_EQ(one->GetTimeOffset(), -1.5f);
        EXPECT_TRUE(two->IsFullscreenMovie());
        EXPECT_EQ(two->GetSoundtrack(), "track.snd");
        EXPECT_EQ(one->GetFireTrackScenario().lock(), scenario);
        EXPECT_EQ(two->GetFireTrackScenario().lock(), scenario);
        loaded->Finalize();
    }
}

}  // namespace
}  // namespace mptest
