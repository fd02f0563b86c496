// The comment module around the boxes: the declared fields, events and
// methods; the font a comment of a kind draws with; the registered presets
// (a later object replaces an earlier one, and only the registered one
// clears the registration); the global list, which keeps one entry per
// live comment; and comments in an editor's hierarchy, which neither count
// down nor listen to gestures.

#include "Tests/Core/GameObjects/Comments/CmtGame.h"

#include "Core/Source/GameObjects/Comment.h"
#include "Core/Source/GameObjects/CommentPreset.h"
#include "Core/Source/Morl.h"
#include "Core/Source/ProjectObjects/ProjectCommentPresets.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/ClassTypeInfo.h"
#include "Tests/Support/Core/SceneEditing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace commenttest {
namespace {

using namespace zk;

TEST(CmtDeclaration, TheFieldsEventsAndMethodsAsDeclared) {
    struct Row {
        const char* name;
        uint32_t flags;
        const char* group;
        const char* description;
    };
    const Row rows[] = {
        {"Comment Text Label", 0, "", "Select a Label object to display the comment text."},
        {"Comment Type", kFieldNamedValues, "", ""},
        {"Comment Background", 0, "", ""},
        {"Hide on Gesture", 0, "", "If set to true comment will be hidden when any gesture is performed."},
        {"Fade time", 0, "", ""},
        {"Scaling background", 0, "", "If set to true comment's background will be scaling."},
        {"Default Font Color", kFieldFlag1, "", ""},
        {"Default Font", kFieldFlag1, "", ""},
        {"First Load", kFieldFlag1, "", ""},
        {"Background Size Add", kFieldFlag1, "", ""},
        {"OnShowComment", kFieldDropDown, "Events", ""},
        {"OnHideComment", kFieldDropDown, "Events", ""},
    };
    const ClassTypeInfoPtr type = CComment::GetStaticTypeInfo();
    const auto& fields = type->GetOwnFields();
    ASSERT_EQ(fields.size(), std::size(rows));
    for (size_t i = 0; i < fields.size(); ++i) {
        SCOPED_TRACE(rows[i].name);
        EXPECT_EQ(fields[i]->GetName(), rows[i].name);
        // The action lists carry the plain entry's editor flags besides.
        if (rows[i].flags == kFieldDropDown)
            EXPECT_NE(fields[i]->GetFlags() & kFieldDropDown, 0u);
        else
            EXPECT_EQ(fields[i]->GetFlags(), rows[i].flags);
        EXPECT_EQ(fields[i]->GetGroup(), rows[i].group);
        EXPECT_EQ(fields[i]->GetDescription(), rows[i].description);
    }
    for (const char* trigger : {"OnShowComment", "OnHideComment"})
        EXPECT_TRUE(type->FindTriggerDef(trigger)) << trigger;
    for (const char* method : {"SetText", "HideComment"}) EXPECT_TRUE(type->FindFunction(method, nullptr)) << method;

    CComment comment;
    EXPECT_NE(comment.GetBoolFields() & CComment::kCommentObjectBit, 0u);
    EXPECT_EQ(comment.GetCommentType(), "Minor");
    EXPECT_FALSE(comment.CanGlimmer());
}

class CmtModule : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(game.Enter("Room")); }
    // A hierarchy of the test's own, loaded from a map file of the game.
    std::shared_ptr<CHierarchy> LoadOwn(const std::string& file, bool editor) {
        std::shared_ptr<CHierarchy> own = CMorl::Morl()->CreateHierarchy(editor, false);
        EXPECT_TRUE(own->Load(file, true)) << file << ::testing::PrintToString(log.Messages('e'));
        return own;
    }

    CmtGame game;
    projecttest::LogCapture log;
};

TEST_F(CmtModule, TheFontOfAKindIsThePresetsElseItsLabels) {
    struct Row {
        const char* kind;
        const char* preset;
        bool found;
        const char* font;
    };
    const Row rows[] = {
        {"Minor", "Default", true, "minorfont"}, {"Minor", "Shout", true, "boxfont"},
        {"Minor", "Unknown", true, "boxfont"},   {"Tip", "Clear", true, "clearfont"},
        {"Bare", "Default", false, ""},          {"Nobody", "Default", false, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.kind) + "/" + row.preset);
        std::string font = "untouched";
        EXPECT_EQ(GetCommentFontName(row.kind, row.preset, font), row.found);
        EXPECT_EQ(font, row.found ? row.font : "untouched");
    }
    std::string minor;
    ASSERT_TRUE(CComment::GetMinorFontName(minor));
    EXPECT_EQ(minor, "minorfont");
}

TEST_F(CmtModule, ALaterPresetsObjectReplacesTheRegisteredOneAndOnlyItClearsIt) {
    std::shared_ptr<CCommentPreset> fromProject = FindCommentPreset("Shout");
    ASSERT_TRUE(fromProject);
    EXPECT_EQ(fromProject->GetFontColor(), (color{1.0f, 0.0f, 0.0f, 1.0f}));
    EXPECT_FALSE(FindCommentPreset("shout")) << "preset names are exact";

    auto later = [](CHierarchy& own, const std::string& presetName) {
        auto presets = projecttest::HeldAs<CProject_CommentPresets>(
            own.CreateObject("CProject_CommentPresets", "Presets", nullptr));
        auto preset = projecttest::HeldAs<CCommentPreset>(
            own.CreateObject("CCommentPreset", "Presets_One", presets->GetObjectSelf()));
        ZarnelTest::SetField(*preset, "Preset Name", presetName);
        return presets;
    };
    std::shared_ptr<CHierarchy> first = CMorl::Morl()->CreateHierarchy(false, false);
    std::shared_ptr<CHierarchy> second = CMorl::Morl()->CreateHierarchy(false, false);
    auto firstPresets = later(*first, "First");
    EXPECT_EQ(CProject_CommentPresets::GetRegistered(), firstPresets);
    EXPECT_FALSE(FindCommentPreset("Shout")) << "the project's presets are replaced";
    EXPECT_TRUE(FindCommentPreset("First"));
    auto secondPresets = later(*second, "Second");
    EXPECT_EQ(CProject_CommentPresets::GetRegistered(), secondPresets);
    first->Finalize();
    EXPECT_EQ(CProject_CommentPresets::GetRegistered(), secondPresets) << "not the registered one: nothing cleared";
    EXPECT_TRUE(FindCommentPreset("Second"));
    second->Finalize();
    EXPECT_FALSE(CProject_CommentPresets::GetRegistered());
    EXPECT_FALSE(FindCommentPreset("Second"));
    std::string font;
    ASSERT_TRUE(GetCommentFontName("Minor", "Default", font));
    EXPECT_EQ(font, "boxfont") << "without presets the label's font";
}

TEST_F(CmtModule, TheCommentListKeepsOneEntryPerLiveComment) {
    const size_t inRoom = CComment::GetCommentListSize();
    EXPECT_GE(inRoom, 7u) << "the room's seven comments (and those of maps the project keeps loaded)";
    {
        std::shared_ptr<CHierarchy> own = LoadOwn(game.GameFile("hall.morlmap"), false);
        EXPECT_EQ(CComment::GetCommentListSize(), inRoom + 1);
        auto box = projecttest::FindAs<CComment>(own, "HallBox");
        ASSERT_TRUE(box);
        box->OnLoad();
        EXPECT_EQ(CComment::GetCommentListSize(), inRoom + 1) << "a comment joins once";
        ZarnelTest::SetField(*box, "Comment Type", "Own");
        EXPECT_TRUE(InvokeComment("Own", "Default", "HERE", 1.0f, own, false, true));
        own->Finalize();
    }
    EXPECT_EQ(CComment::GetCommentListSize(), inRoom) << "the destroyed comment's entry is dropped";
    EXPECT_FALSE(InvokeComment("Own", "Default", "GONE", 1.0f, game.Current(), false, true));
}

TEST_F(CmtModule, AnEditorsCommentNeitherCountsDownNorListensToGestures) {
    std::shared_ptr<CHierarchy> own = LoadOwn(game.GameFile("room.morlmap"), true);
    auto tip = projecttest::FindAs<CComment>(own, "TipBox");
    ASSERT_TRUE(tip);
    tip->ShowComment(0.5f);
    EXPECT_TRUE(tip->IsShown());
    EXPECT_FALSE(tip->IsListeningToGestures());
    tip->Update(1.0f);
    EXPECT_TRUE(tip->IsShown()) << "no countdown in an editor";
    tip->HideComment();
    EXPECT_FALSE(tip->IsShown());
    own->Finalize();
}

}  // namespace
}  // namespace commenttest
