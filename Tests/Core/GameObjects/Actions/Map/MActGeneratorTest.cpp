// The test map generator in a real project: the grid it builds from the
// content's locations with a cheat name (chapter titles and entries by row
// and column, the objects' names and set-up), no such location, "Columns
// count" below 1 from the file, a real click on an entry fast-forwarding the
// game until that location is visited, later activations greying the
// entered locations only, and "Init" kept through a saved game.

#include "Core/Source/GameObjects/Actions/GameFlow/FastForwardAction.h"
#include "Core/Source/GameObjects/HintSystem/HintData.h"
#include "Core/Source/GameObjects/Map/LocationsTestMapGenerator.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Morl.h"
#include "Core/Source/ProjectObjects/ProjectParticipants.h"
#include "Core/Source/RTTI/Property.h"
#include "Core/Source/Widgets/BaseLabel.h"
#include "Core/Source/Widgets/ScrollArea.h"
#include "Core/Source/Widgets/ScrollBar.h"
#include "Tests/Core/GameObjects/Actions/Map/MActGeneratorWorld.h"
#include "Tests/Support/Game/ActionWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace macttest {
namespace {

using Names = std::vector<std::string>;

Names MActChildNames(const zk::CHierarchyObject& parent) {
    Names names;
    for (const zk::CHierarchyObject* child : parent.GetChildren()) names.push_back(child->GetName());
    return names;
}

bool MActIsGrey(const zk::CBaseLabel& label) {
    return const_cast<zk::CBaseLabel&>(label).GetColor() == zk::color{0.5f, 0.5f, 0.5f, 1.0f};
}

// Where an entry or title lies in the grid: its row, and its column by the
// entry width of a 580 wide anchor (600 less the 20 of the scroll bar).
struct SMActCell {
    std::string name;  // an entry's location, or "#<chapter>" for a title
    int row;
    int column;
};

std::vector<SMActCell> MActGrid(const zk::CWidget& anchor, int columns) {
    const float width = 580.0f / static_cast<float>(columns);
    std::vector<SMActCell> cells;
    for (zk::CHierarchyObject* child : anchor.GetChildren()) {
        auto widget = zk::rtti_pointer_cast<zk::CWidget>(child->GetSelf());
        if (!widget) continue;
        const zk::vec2 at = widget->GetPosition();
        std::string name = widget->GetName();
        // The hierarchy keeps sibling names apart: the second title is
        // "ChapterTitle_1", and so on.
        if (name.rfind("ChapterTitle", 0) == 0) {
            name = "#" + zk::rtti_pointer_cast<zk::CBaseLabel>(child->GetSelf())->GetCaption();
        } else if (name.size() > 7 && name.substr(name.size() - 7) == "_widget") {
            name = name.substr(0, name.size() - 7);
        }
        cells.push_back({name, static_cast<int>(at.y / 50.0f), static_cast<int>(at.x / width)});
    }
    return cells;
}

bool operator==(const SMActCell& a, const SMActCell& b) {
    return a.name == b.name && a.row == b.row && a.column == b.column;
}
std::ostream& operator<<(std::ostream& out, const SMActCell& cell) {
    return out << cell.name << "@" << cell.row << ":" << cell.column;
}

const std::vector<MActPlace> kMActOneChapter = {
    {"Harbour", "", "Dock", "dock", ""}, {"Harbour", "", "Pier", "pier", ""},   {"Harbour", "", "Cellar", "", ""},
    {"Harbour", "", "Quay", "quay", ""}, {"Harbour", "", "Wharf", "wharf", ""}, {"Harbour", "", "Tower", "tower", ""},
};

// Five locations with cheat names in two chapters, and one without.
const std::vector<MActPlace> kMActTwoChapters = {
    {"Harbour", "", "Dock", "dock", ""}, {"Harbour", "", "Pier", "pier", "Tower"}, {"Harbour", "", "Quay", "quay", ""},
    {"Hill", "", "Tower", "tower", ""},  {"Hill", "", "Cellar", "", ""},           {"Hill", "", "Mill", "mill", ""},
};

TEST(MActGenerator, LaysTheEntriesOutInRowsAndColumnsUnderTheirChapterTitles) {
    struct SMActLayoutRow {
        const char* name;
        std::vector<MActPlace> places;
        int columns;
        std::vector<SMActCell> cells;
    };
    const std::vector<SMActLayoutRow> rows = {
        {"five in one chapter, four columns",
         kMActOneChapter,
         4,
         {{"#Harbour", 0, 0}, {"Dock", 1, 0}, {"Pier", 1, 1}, {"Quay", 1, 2}, {"Wharf", 1, 3}, {"Tower", 2, 0}}},
        {"two chapters",
         kMActTwoChapters,
         4,
         {{"#Harbour", 0, 0},
          {"Dock", 1, 0},
          {"Pier", 1, 1},
          {"Quay", 1, 2},
          {"#Hill", 2, 0},
          {"Tower", 3, 0},
          {"Mill", 3, 1}}},
        {"two chapters, two columns",
         kMActTwoChapters,
         2,
         {{"#Harbour", 0, 0},
          {"Dock", 1, 0},
          {"Pier", 1, 1},
          {"Quay", 2, 0},
          {"#Hill", 3, 0},
          {"Tower", 4, 0},
          {"Mill", 4, 1}}},
        {"a group within a chapter, and a location of the content itself",
         {{"Harbour", "", "Dock", "dock", ""},
          {"Harbour", "Boats", "Ferry", "ferry", ""},
          {"Harbour", "Boats", "Barge", "barge", ""},
          {"", "", "Road", "road", ""}},
         4,
         {{"#Harbour", 0, 0},
          {"Dock", 1, 0},
          {"#Boats", 2, 0},
          {"Ferry", 3, 0},
          {"Barge", 3, 1},
          {"#Content_SE", 4, 0},
          {"Road", 5, 0}}},
    };
    for (const SMActLayoutRow& row : rows) {
        SCOPED_TRACE(row.name);
        MActGeneratorGame game({row.places, row.columns});
        ASSERT_TRUE(game.Enter("Tools"));
        auto generator = game.Generator();
        ASSERT_TRUE(generator);
        EXPECT_TRUE(generator->m_Init);
        auto anchor = game.Anchor();
        ASSERT_TRUE(anchor);
        EXPECT_EQ(MActGrid(*anchor, row.columns), row.cells);
        // The anchor covers the rows.
        EXPECT_FLOAT_EQ(anchor->GetHeight(), static_cast<float>(row.cells.back().row + 1) * 50.0f);
        EXPECT_FALSE(game.Entry("Cellar"));
    }
}

TEST(MActGenerator, BuildsItsObjectsWithTheirNamesAndSetUp) {
    MActGeneratorGame game(MActGeneratorOptions{kMActTwoChapters});
    ASSERT_TRUE(game.Enter("Tools"));
    auto generator = game.Generator();
    ASSERT_TRUE(generator);
    EXPECT_EQ(MActChildNames(*generator), (Names{"ScrollBar", "ScrollArea"}));

    auto bar = projecttest::HeldAs<zk::CScrollBar>(generator->FindChild("ScrollBar"));
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->GetPosition(), (zk::vec2{580.0f, 8.0f}));
    EXPECT_FLOAT_EQ(bar->GetWidth(), 20.0f);
    EXPECT_FLOAT_EQ(bar->GetHeight(), 400.0f);
    EXPECT_TRUE(bar->IsInputEnabled());
    auto area = projecttest::HeldAs<zk::CScrollArea>(generator->FindChild("ScrollArea"));
    ASSERT_TRUE(area);
    EXPECT_FLOAT_EQ(area->GetWidth(), 580.0f);
    EXPECT_FLOAT_EQ(area->GetHeight(), 400.0f);
    EXPECT_TRUE(area->IsInputEnabled());
    EXPECT_EQ(area->GetScrollBar(), bar);
    auto anchor = game.Anchor();
    ASSERT_TRUE(anchor);
    EXPECT_EQ(MActChildNames(*area), (Names{"Anchor"}));
    EXPECT_EQ(area->GetContent(), anchor);
    EXPECT_EQ(anchor->GetPosition(), (zk::vec2{2.0f, 2.0f}));
    EXPECT_FLOAT_EQ(anchor->GetWidth(), 580.0f);
    EXPECT_EQ(MActChildNames(*anchor), (Names{"ChapterTitle", "Dock_widget", "Pier_widget", "Quay_widget",
                                              "ChapterTitle_1", "Tower_widget", "Mill_widget"}));

    auto chapter = projecttest::HeldAs<zk::CBaseLabel>(anchor->FindChild("ChapterTitle"));
    ASSERT_TRUE(chapter);
    EXPECT_EQ(chapter->GetCaption(), "Harbour");
    EXPECT_EQ(chapter->GetColor(), (zk::color{0.0f, 1.0f, 0.0f, 1.0f}));
    EXPECT_FLOAT_EQ(chapter->GetHeight(), 50.0f);
    EXPECT_EQ(chapter->GetHorizontalAlign(), zk::EHorizontalAlign::Center);
    EXPECT_EQ(chapter->GetVerticalAlign(), zk::EVerticalAlign::Center);

    auto entry = game.Entry("Tower");
    ASSERT_TRUE(entry);
    EXPECT_FALSE(entry->IsInputEnabled());
    EXPECT_FLOAT_EQ(entry->GetWidth(), 145.0f);
    EXPECT_FLOAT_EQ(entry->GetHeight(), 50.0f);
    EXPECT_EQ(MActChildNames(*entry), (Names{"LocationTitle"}));
    auto title = game.Title("Tower");
    ASSERT_TRUE(title);
    EXPECT_EQ(title->GetCaption(), "(tower) Tower");
    // Shown as written: names are not dictionary keys.
    EXPECT_EQ(title->BuildDisplayText(), "(tower) Tower");
    EXPECT_EQ(chapter->BuildDisplayText(), "Harbour");
    EXPECT_EQ(title->GetPosition(), (zk::vec2{0.0f, 0.0f}));
    EXPECT_FLOAT_EQ(title->GetWidth(), 145.0f);
    EXPECT_FLOAT_EQ(title->GetHeight(), 50.0f);
    EXPECT_EQ(title->GetHorizontalAlign(), zk::EHorizontalAlign::Center);
    EXPECT_EQ(title->GetVerticalAlign(), zk::EVerticalAlign::Center);
    EXPECT_FALSE(MActIsGrey(*title));
    EXPECT_EQ(MActChildNames(*title), (Names{"OnClick_CFastForwardAction_Tower"}));

    auto action = projecttest::HeldAs<zk::CFastForwardAction>(title->FindChild("OnClick_CFastForwardAction_Tower"));
    ASSERT_TRUE(action);
    EXPECT_TRUE(action->GetTemplateFlag());
    EXPECT_EQ(MActChildNames(*action), (Names{"Stop Conditions_CIsLocationVisitedCondition_Tower"}));
    auto condition = projecttest::HeldAs<zk::CHierarchyObject>(
        action->FindChild("Stop Conditions_CIsLocationVisitedCondition_Tower"));
    ASSERT_TRUE(condition);
    EXPECT_EQ(condition->GetClassName(), "CIsLocationVisitedCondition");
    zk::MORL_GUID location;
    condition->FindProperty("Location", "")->GetGuid(location);
    EXPECT_EQ(location, *game.Node("Tower")->GetGuid());
}

TEST(MActGenerator, WithoutLocationsWithCheatNamesOnlyTheContainersAreMade) {
    MActGeneratorGame game({{{"Harbour", "", "Cellar", "", ""}, {"", "", "Attic", "", ""}}});
    ASSERT_TRUE(game.Enter("Tools"));
    auto generator = game.Generator();
    ASSERT_TRUE(generator);
    EXPECT_TRUE(generator->m_Init);
    EXPECT_EQ(MActChildNames(*generator), (Names{"ScrollBar", "ScrollArea"}));
    auto anchor = game.Anchor();
    ASSERT_TRUE(anchor);
    EXPECT_EQ(anchor->GetChildCount(), 0u);
    EXPECT_FLOAT_EQ(anchor->GetHeight(), 0.0f);
}

TEST(MActGenerator, AColumnsCountBelowOneFromTheFileIsTakenAsOneWithAWarning) {
    for (int columns : {0, -3}) {
        SCOPED_TRACE(columns);
        actiontest::LogLines log;
        MActGeneratorGame game({kMActOneChapter, columns});
        ASSERT_TRUE(game.Enter("Tools"));
        auto anchor = game.Anchor();
        ASSERT_TRUE(anchor);
        EXPECT_EQ(
            MActGrid(*anchor, 1),
            (std::vector<SMActCell>{
                {"#Harbour", 0, 0}, {"Dock", 1, 0}, {"Pier", 2, 0}, {"Quay", 3, 0}, {"Wharf", 4, 0}, {"Tower", 5, 0}}));
        EXPECT_FLOAT_EQ(game.Entry("Dock")->GetWidth(), 580.0f);
        EXPECT_EQ(log.Count('w', "Columns count " + std::to_string(columns) + " is below 1, 1 is used"), 1u);
    }
}

// Fast-forward steps through the current map's "Onward" switcher, answered
// by a participant as the hint system's would be.
class MActOnwardSteps : public zk::CProjectParticipant {
public:
    MActOnwardSteps() : CProjectParticipant("Onward steps", zk::ParticipantRank::AfterKeyCases + 100) {}
    bool FindFastForwardSteps(zk::CProject& project, bool,
                              std::vector<std::shared_ptr<zk::SHintData>>& actions) override {
        auto map = std::dynamic_pointer_cast<zk::CHierarchy>(project.GetCurrentHierarchy());
        auto onward = projecttest::FindNamed(map, "Onward");
        if (!onward) return false;
        auto step = std::make_shared<zk::SHintData>(zk::SHintData::MinigameSwitcher);
        step->target = projecttest::HeldAs<zk::CHierarchyObject>(onward);
        actions.push_back(step);
        ++steps;
        return true;
    }
    int steps = 0;
};

struct MActHintsScope {
    std::shared_ptr<MActOnwardSteps> hints = std::make_shared<MActOnwardSteps>();
    zk::CProjectParticipantRegistration registration{hints};
};

TEST(MActGenerator, ClickingAnEntryFastForwardsUntilThatLocationIsVisitedAndLaterActivationsGreyTheEntered) {
    MActGeneratorOptions options{kMActTwoChapters};
    options.toolsOnward = "Pier";
    options.hud = true;
    MActGeneratorGame game(options);
    MActHintsScope hints;
    ASSERT_TRUE(game.Enter("Tools"));
    for (const char* name : {"Dock", "Pier", "Quay", "Tower", "Mill"}) {
        auto title = game.Title(name);
        ASSERT_TRUE(title) << name;
        EXPECT_FALSE(MActIsGrey(*title)) << name;
    }

    game.Click(game.TitleMiddle("Tower"));
    EXPECT_TRUE(game.project->IsFastForwarding());
    for (int frame = 0; frame < 40 && game.project->IsFastForwarding(); ++frame) game.Frames(1);
    EXPECT_FALSE(game.project->IsFastForwarding());
    // Tools -> Pier -> Tower, and the run stops there.
    EXPECT_EQ(game.CurrentNodeName(), "Tower");
    EXPECT_EQ(hints.hints->steps, 2);

    // Back in Tools the starter activates the generator again: the entries
    // of the entered locations turn grey, the others stay.
    ASSERT_TRUE(game.Enter("Tools"));
    auto generator = game.Generator();
    ASSERT_TRUE(generator);
    EXPECT_EQ(MActChildNames(*generator), (Names{"ScrollBar", "ScrollArea"}));
    EXPECT_EQ(game.Anchor()->GetChildCount(), 7u);
    for (const char* name : {"Pier", "Tower"}) EXPECT_TRUE(MActIsGrey(*game.Title(name))) << name;
    for (const char* name : {"Dock", "Quay", "Mill"}) EXPECT_FALSE(MActIsGrey(*game.Title(name))) << name;

    // A saved game keeps "Init": the loaded generator refreshes, it does not
    // build a second grid.
    ASSERT_TRUE(game.Enter("MainMenu"));
    ASSERT_TRUE(game.Enter("Tools"));
    generator = game.Generator();
    ASSERT_TRUE(generator);
    EXPECT_TRUE(generator->m_Init);
    EXPECT_EQ(MActChildNames(*generator), (Names{"ScrollBar", "ScrollArea"}));
    EXPECT_EQ(game.Anchor()->GetChildCount(), 7u);
    for (const char* name : {"Pier", "Tower"}) EXPECT_TRUE(MActIsGrey(*game.Title(name))) << name;
    for (const char* name : {"Dock", "Quay", "Mill"}) EXPECT_FALSE(MActIsGrey(*game.Title(name))) << name;
}

TEST(MActGenerator, InAToolHierarchyActivatingDoesNothingAndOutsideAProjectOnlyTheContainersAreMade) {
    MActGeneratorGame game(MActGeneratorOptions{kMActTwoChapters});
    ASSERT_TRUE(game.project);
    for (bool tool : {true, false}) {
        SCOPED_TRACE(tool ? "tool" : "loose");
        std::shared_ptr<zk::CHierarchy> opened = zk::CMorl::Morl()->CreateHierarchy(tool, false);
        ASSERT_TRUE(opened->Load(game.world.Game() + "/Tools.morlmap", true));
        auto generator = projecttest::FindAs<zk::CLocationsTestMapGenerator>(opened, "Generator");
        ASSERT_TRUE(generator);
        generator->Activate();
        EXPECT_EQ(generator->m_Init, !tool);
        EXPECT_EQ(MActChildNames(*generator), tool ? Names{} : (Names{"ScrollBar", "ScrollArea"}));
        opened->Finalize();
    }
}

}  // namespace
}  // namespace macttest
