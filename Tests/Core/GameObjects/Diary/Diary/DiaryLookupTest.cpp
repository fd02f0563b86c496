// Finding the diary: a button without a diary in its map warns at every
// lookup and does nothing; with two diaries it warns once and keeps the
// first; the diary loaded last is the game's, replacing the earlier one
// without a word. A new diary gets its editor look.

#include "Tests/Support/Game/MapGame.h"
#include "Tests/Support/Game/MapParts.h"
#include "Tests/Support/LogCapture.h"

#include "Core/Source/GameObjects/Diary/Diary.h"
#include "Core/Source/GameObjects/Diary/DiaryButton.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Morl.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/Widgets/Panel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace diarypaneltest {
namespace {

using projecttest::AddPlaced;
using projecttest::FileBuilder;
using zk::TestSupport::LogCapture;

constexpr const char* kNoDiary = "Diary button could not find diary!";
constexpr const char* kManyDiaries = "Diary button found more than one diary! Selecting first found...";

// Level1: the diaries "First" and "Second" and the button "Pair"; Level2:
// the button "Alone" and no diary; Level3: the diary "Later". The content
// loads its maps at its start.
void LayOutLookups(projecttest::MapGameLayout& layout) {
    layout.content->m_StartupHierarchy = layout.Location("Level1", "level1.morlmap");
    layout.Location("Level2", "level2.morlmap");
    layout.Location("Level3", "level3.morlmap");
    const struct {
        const char* file;
        const char* scene;
        std::vector<const char*> diaries;
        const char* button;
    } maps[] = {{"level1.morlmap", "Scene1", {"First", "Second"}, "Pair"},
                {"level2.morlmap", "Scene2", {}, "Alone"},
                {"level3.morlmap", "Scene3", {"Later"}, nullptr}};
    for (const auto& each : maps) {
        FileBuilder map;
        auto scene = projecttest::AddShownScene(map, each.scene);
        for (const char* diary : each.diaries)
            AddPlaced<zk::CDiary>(map, diary, scene->GetObjectSelf(), {300.0f, 0.0f}, {700.0f, 500.0f});
        if (each.button)
            AddPlaced<zk::CDiaryButton>(map, each.button, scene->GetObjectSelf(), {20.0f, 20.0f}, {100.0f, 60.0f});
        map.Save(layout.folder, each.file);
    }
}

// The warnings of the capture with that text, as their log channels.
std::vector<int> ChannelsOf(const LogCapture& log, const std::string& text) {
    std::vector<int> channels;
    for (const auto& entry : log.Entries())
        if (entry.kind == 'w' && entry.message == text) channels.push_back(entry.level);
    return channels;
}

zk::vec2 MiddleOfButton(projecttest::MapGame& game, const std::string& name) {
    auto button = game.In<zk::CDiaryButton>(name);
    return button ? button->LocalToGlobal({50.0f, 30.0f}, true) : zk::vec2{};
}

TEST(DiaryPanelLookup, WithoutADiaryEveryLookupWarnsAndTheToggleDoesNothing) {
    LogCapture log;
    projecttest::MapGame game(LayOutLookups);
    ASSERT_TRUE(game.Enter("Level1"));
    EXPECT_EQ(ChannelsOf(log, kNoDiary), std::vector<int>{2}) << "the load's unread check";
    ASSERT_TRUE(game.Enter("Level2"));
    auto button = game.In<zk::CDiaryButton>("Alone");
    ASSERT_TRUE(button);
    game.Click(MiddleOfButton(game, "Alone"));
    game.Click(MiddleOfButton(game, "Alone"));
    EXPECT_FALSE(button->m_TargetDiaryOpen);
    EXPECT_FALSE(button->HasUnreadContent());
    EXPECT_EQ(ChannelsOf(log, kNoDiary), (std::vector<int>{2, 2, 2, 2})) << "two toggles and the unread question";
    game.Frames(10);
    EXPECT_EQ(ChannelsOf(log, kNoDiary).size(), 4u) << "the idle state step asks nothing";
}

TEST(DiaryPanelLookup, TwoDiariesWarnOnceAndTheFirstIsKept) {
    LogCapture log;
    projecttest::MapGame game(LayOutLookups);
    ASSERT_TRUE(game.Enter("Level1"));
    auto button = game.In<zk::CDiaryButton>("Pair");
    ASSERT_TRUE(button);
    std::shared_ptr<zk::CDiary> found = button->GetDiary();
    ASSERT_TRUE(found);
    EXPECT_EQ(found->GetName(), "First");
    game.Click(MiddleOfButton(game, "Pair"));
    EXPECT_TRUE(button->m_TargetDiaryOpen) << "the first diary is not fully shown: the toggle opens";
    EXPECT_EQ(button->GetDiary(), found);
    EXPECT_EQ(ChannelsOf(log, kManyDiaries), std::vector<int>{3}) << "at the load's lookup only";
}

TEST(DiaryPanelLookup, ADiaryGivenItsButtonTellsTheButtonAsAnEditWould) {
    projecttest::MapGame game(LayOutLookups);
    ASSERT_TRUE(game.Enter("Level1"));
    auto button = game.In<zk::CDiaryButton>("Pair");
    auto second = game.In<zk::CDiary>("Second");
    ASSERT_TRUE(button && second);
    ASSERT_EQ(button->GetDiary()->GetName(), "First");
    LogCapture log;
    second->SetDiaryButton(zk::reference_ptr<zk::CDiaryButton>(button));
    EXPECT_EQ(second->GetDiaryButton(), button);
    EXPECT_EQ(button->GetDiary(), second) << "the property change gave the button its diary";
    // An unresolved button is stored without telling anyone.
    second->SetDiaryButton(zk::reference_ptr<zk::CDiaryButton>());
    EXPECT_FALSE(second->GetDiaryButton());
    EXPECT_EQ(button->GetDiary(), second);
    EXPECT_TRUE(log.Messages('w').empty());
}

TEST(DiaryPanelLookup, ADiaryLoadedLaterReplacesTheGamesWithoutAWord) {
    projecttest::MapGame game(LayOutLookups);
    ASSERT_TRUE(game.Enter("Level1"));
    std::shared_ptr<zk::CDiary> before = zk::CDiary::GetInstance();
    ASSERT_TRUE(before);
    // The map of the diary "Later" loaded once more into the project.
    LogCapture log;
    std::shared_ptr<zk::CHierarchy> again = zk::CMorl::Morl()->CreateHierarchy(false, false);
    again->SetProject(game.project->GetObjectSelf());
    ASSERT_TRUE(again->Load(game.world.Game() + "/level3.morlmap", true));
    auto later = projecttest::FindAs<zk::CDiary>(again, "Later");
    ASSERT_TRUE(later);
    EXPECT_NE(later, before);
    EXPECT_EQ(zk::CDiary::GetInstance(), later);
    for (const auto& entry : log.Entries())
        EXPECT_EQ(entry.message.find("iary"), std::string::npos) << entry.kind << ": " << entry.message;
    later.reset();
    again->Finalize();
}

TEST(DiaryPanelLookup, ANewDiaryIsAHalfTransparentBlackFullScreenPanel) {
    std::shared_ptr<zk::CHierarchy> hierarchy = zk::CMorl::Morl()->CreateHierarchy(false, false);
    auto created = zk::CHierarchyObject::From(hierarchy->CreateObject("CDiary", "Fresh", hierarchy->GetRoot()));
    auto diary = created ? zk::rtti_pointer_cast<zk::CDiary>(created->GetSelf()) : nullptr;
    ASSERT_TRUE(diary);
    EXPECT_FLOAT_EQ(diary->GetColor().a, 0.5f);
    EXPECT_EQ(diary->GetPositionAbsolute(), (zk::vec2{0.0f, 0.0f}));
    EXPECT_FLOAT_EQ(diary->GetWidth(), 1024.0f);
    EXPECT_FLOAT_EQ(diary->GetHeight(), 768.0f);
    EXPECT_EQ(diary->GetAlphaMode(), 1u);
    EXPECT_EQ(diary->GetTextureName(), "_blackTex.png");
    EXPECT_FALSE(diary->m_UnreadContent || diary->m_GameInitialized);
    hierarchy->Finalize();
}

}  // namespace
}  // namespace diarypaneltest
