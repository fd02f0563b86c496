// The standard labels of a hidden-object game on a real map file through the
// real project, measured in a real monospaced font: one label per display
// name with its count, the colours of found names and of names out of reach,
// labels of an earlier layout taken first, the hover hook through the real
// input queue, and the order that "Use priority sorting" gives the columns.

#include "Tests/Core/GameObjects/HO/HOLabelWorld.h"
#include "Tests/Support/LogCapture.h"

#include "Core/Source/GameObjects/HO/HOEffects.h"
#include "Core/Source/GameObjects/HO/HOInstance.h"
#include "Core/Source/GameObjects/HO/HOInventory.h"
#include "Core/Source/GameObjects/HO/HOItem.h"
#include "Core/Source/Objects/Scenario.h"
#include "Core/Source/Widgets/Label.h"
#include "Core/Source/Widgets/Panel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace projecttest {
namespace {

const char* const kVases[] = {"Vase1", "Vase2", "Vase3", "Vase4", "Vase5"};
const char* const kNamedItems[] = {"Vase1", "Clock", "Coin", "Ring", "Blank"};


::testing::AssertionResult Started(LabelShelf& shelf) {
    if (!shelf.entered) return shelf.entered;
    if (!shelf.Start()) return ::testing::AssertionFailure() << "the scene did not start";
    for (const char* item : kNamedItems)
        if (!shelf.LabelOf(item)) return ::testing::AssertionFailure() << item << " has no label";
    return ::testing::AssertionSuccess();
}

TEST(HOStdEffects, ItemsSharingANameShareOneLabelThatCountsTheirFinds) {
    LabelShelf shelf;
    ASSERT_TRUE(Started(shelf));
    auto inventory = shelf.Inv();
    auto vases = shelf.LabelOf("Vase1");
    for (const char* vase : kVases) EXPECT_EQ(shelf.LabelOf(vase), vases) << vase;
    EXPECT_EQ(shelf.Effects()->GetPlacedLabels().size(), 5u) << "Vase, Clock, Coin, Ring and the nameless one";
    EXPECT_EQ(shelf.LabelOf("Clock")->GetCaption(), "Clock");
    EXPECT_EQ(shelf.LabelOf("Blank")->GetCaption(), "HO NO NAME");
    EXPECT_EQ(vases->GetFont(), "Default");
    EXPECT_TRUE(vases->IsNoInput() == false);
    // Fitted to its text, measured as "Vase 0/0": in the monospaced font
    // every count of one digit is as wide.
    const float advance = shelf.Advance();
    ASSERT_GT(advance, 0.0f);
    const float vaseWidth = std::ceil(shelf.TextWidth("Vase 0/0"));
    EXPECT_NEAR(vaseWidth, 8 * advance, 1.0f);
    EXPECT_EQ(vases->GetWidth(), vaseWidth);
    EXPECT_EQ(shelf.LabelOf("Clock")->GetWidth(), std::ceil(shelf.TextWidth("Clock"))) << "a name shows as it is";
    EXPECT_NEAR(shelf.LabelOf("Clock")->GetWidth(), 5 * advance, 1.0f);
    EXPECT_EQ(shelf.LabelOf("Blank")->GetWidth(), std::ceil(shelf.TextWidth("HO NO NAME")));

    for (int found = 1; found <= 5; ++found) {
        SCOPED_TRACE(found);
        EXPECT_TRUE(vases->GetColor() == inventory->m_NotFoundItemsColor);
        shelf.Find(kVases[found - 1]);
        EXPECT_EQ(vases->GetCaption(), "Vase " + std::to_string(found) + "/5");
        EXPECT_EQ(vases->GetWidth(), vaseWidth);
    }
    EXPECT_TRUE((vases->GetColor() == inventory->m_FoundItemsColor)) << "all five found: crossed off";
    EXPECT_TRUE(vases->IsNoInput()) << "a name all found takes no hover";
    EXPECT_TRUE(shelf.LabelOf("Clock")->GetColor() == inventory->m_NotFoundItemsColor);
}

TEST(HOStdEffects, FoundNamesTakeTheFoundColourOnlyWhenTheColourChanges) {
    for (bool change : {true, false}) {
        SCOPED_TRACE(change ? "colour change" : "no colour change");
        LabelShelf shelf;
        ASSERT_TRUE(shelf.entered);
        auto inventory = shelf.Inv();
        inventory->m_ChangeFoundItemLabelColor = change;
        inventory->m_FoundItemsColor = zk::color{0.0f, 1.0f, 0.0f, 1.0f};
        inventory->m_NotFoundItemsColor = zk::color{0.0f, 0.0f, 1.0f, 1.0f};
        ASSERT_TRUE(Started(shelf));
        auto clock = shelf.LabelOf("Clock");
        EXPECT_TRUE(clock->GetColor() == inventory->m_NotFoundItemsColor);
        shelf.Find("Clock");
        EXPECT_TRUE(shelf.Item("Clock")->IsItemInInventory());
        EXPECT_TRUE(
            clock->GetColor() == (change ? inventory->m_FoundItemsColor : inventory->m_NotFoundItemsColor));
    }
}

TEST(HOStdEffects, NamesOutOfReachKeepTheirLabelsAndColours) {
    LabelShelf shelf;
    ASSERT_TRUE(Started(shelf));
    auto inventory = shelf.Inv();
    // Ring lies in the closed zoom Drawer; Coin is switched off.
    shelf.Item("Coin")->DeactivateItem();
    shelf.Relist();
    for (const char* item : {"Ring", "Coin"}) {
        SCOPED_TRACE(item);
        auto label = shelf.LabelOf(item);
        ASSERT_TRUE(label);
        EXPECT_EQ(label->GetCaption(), item);
        EXPECT_TRUE(label->GetColor() == inventory->m_NotFoundItemsColor);
    }
    EXPECT_EQ(shelf.Effects()->GetPlacedLabels().size(), 5u);
}

// New labels are all "mojLabel"; the hierarchy numbers the repeats.
std::string Unnumbered(const std::string& name) {
    return name.rfind("mojLabel", 0) == 0 ? std::string("mojLabel") : name;
}

std::vector<std::string> AreaLabels(const LabelShelf& shelf) {
    std::vector<std::string> names;
    for (const std::string& name : shelf.AreaLabelNames()) names.push_back(Unnumbered(name));
    return names;
}

TEST(HOStdEffects, LabelsOfAnEarlierLayoutAreTakenFirstTheRestAreMadeOrRemoved) {
    const struct {
        int oldLabels;
        std::vector<std::string> names;
    } cases[] = {
        {7, {"Old0", "Old1", "Old2", "Old3", "Old4"}},
        {2, {"Old0", "Old1", "mojLabel", "mojLabel", "mojLabel"}},
        {0, {"mojLabel", "mojLabel", "mojLabel", "mojLabel", "mojLabel"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.oldLabels);
        LabelShelf shelf({c.oldLabels});
        ASSERT_TRUE(Started(shelf));
        EXPECT_EQ(AreaLabels(shelf), c.names);
        std::vector<std::string> placed;
        for (const auto& entry : shelf.Effects()->GetPlacedLabels())
            placed.push_back(Unnumbered(entry.label->GetName()));
        std::sort(placed.begin(), placed.end());
        std::vector<std::string> expected = c.names;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(placed, expected) << "every label of the area is placed";
        // A second placement takes the same labels again.
        shelf.Relist();
        EXPECT_EQ(AreaLabels(shelf), c.names);
    }
}

zk::vec2 CentreOf(zk::CLabel& label) {
    return label.GetPositionAbsolute() + zk::vec2{label.GetWidth() / 2.0f, label.GetHeight() / 2.0f};
}

TEST(HOStdEffects, HoveringANameStillToFindHighlightsItsLabel) {
    // Labels of an earlier layout have a height the pointer can hit.
    LabelShelf shelf({5});
    ASSERT_TRUE(Started(shelf));
    shelf.Find("Clock");
    auto effects = shelf.Effects();
    auto vases = shelf.LabelOf("Vase1");
    auto clock = shelf.LabelOf("Clock");
    EXPECT_FALSE(vases->IsNoInput());
    EXPECT_TRUE(clock->IsNoInput()) << "found: no hover";

    shelf.PointAt(CentreOf(*vases));
    EXPECT_EQ(effects->GetHighlightedLabel(), vases);
    shelf.PointAt(zk::vec2{5.0f, 5.0f});
    EXPECT_EQ(effects->GetHighlightedLabel(), nullptr) << "leaving clears the highlight";
    shelf.PointAt(CentreOf(*clock));
    EXPECT_EQ(effects->GetHighlightedLabel(), nullptr);

    // A new placement clears the highlight it finds.
    shelf.PointAt(CentreOf(*vases));
    ASSERT_EQ(effects->GetHighlightedLabel(), vases);
    shelf.Relist();
    EXPECT_EQ(effects->GetHighlightedLabel(), nullptr);
}

TEST(HOStdEffects, WithoutARunningSceneNoLabelTakesHover) {
    LabelShelf shelf;
    ASSERT_TRUE(Started(shelf));
    auto inventory = shelf.Inv();
    auto effects = shelf.Effects();
    // The item list of the stopped game placed once more.
    const auto items = inventory->GetItemList();
    inventory->StopHoGame();
    ASSERT_EQ(inventory->GetCurrentHoInstance(), nullptr);
    effects->ActualizeInventoryElementsPositions(items, nullptr, inventory->GetLabelSettings(), std::string());
    for (const auto& entry : effects->GetPlacedLabels())
        EXPECT_TRUE(entry.label->IsNoInput()) << entry.label->GetCaption();
}

TEST(HOStdEffects, FoundAndUnavailableNamesPlayTheirScenariosOnTheirLabels) {
    SLabelShelfOptions options;
    options.scenarios = true;
    LabelShelf shelf(options);
    ASSERT_TRUE(Started(shelf));
    auto effects = shelf.Effects();
    // Clones aimed at a label come with the effects' shared building blocks.
    if (!effects->PlayScenarioOnTarget(shelf.In<zk::CScenario>("ProbeMark"), shelf.LabelOf("Coin"), false))
        GTEST_SKIP() << "this build clones no scenario onto a label";
    auto foundDot = shelf.In<zk::CPanel>("FoundDot");
    auto greyDot = shelf.In<zk::CPanel>("GreyDot");
    // Aimed at a label: the dot ends nearer to its centre than to any other
    // label's.
    const auto expectAt = [&](zk::CPanel& dot, const std::shared_ptr<zk::CLabel>& label, const char* what) {
        EXPECT_NE(dot.GetPosition(), kShelfParked) << what << ": not played";
        const zk::vec2 at = dot.GetPositionAbsolute();
        std::shared_ptr<zk::CLabel> nearest;
        float best = 1e9f;
        for (const auto& entry : effects->GetPlacedLabels()) {
            const zk::vec2 centre = CentreOf(*entry.label);
            const float distance = std::hypot(at.x - centre.x, at.y - centre.y);
            if (distance < best) {
                best = distance;
                nearest = entry.label;
            }
        }
        EXPECT_EQ(nearest, label) << what << " at " << at.x << ", " << at.y;
    };
    // Ring lies in the closed zoom: its label is out of reach.
    expectAt(*greyDot, shelf.LabelOf("Ring"), "the deactivated scenario on Ring's label");
    EXPECT_EQ(foundDot->GetPosition(), kShelfParked) << "nothing found yet";

    shelf.Find("Clock");
    shelf.Frames(20);
    expectAt(*foundDot, shelf.LabelOf("Clock"), "the found scenario on Clock's label");

    // Opened, the zoom's item is in reach again.
    greyDot->SetPosition(kShelfParked);
    shelf.In<zk::CHierarchyObject2D>("Drawer")->SetVisible(true);
    shelf.Relist();
    shelf.Frames(20);
    EXPECT_EQ(greyDot->GetPosition(), kShelfParked) << "no name out of reach";
}

// Priorities: Clock 4, Coin 3, Ring 2, Vase 1, the nameless one 0; widths
// in advances: "HO NO NAME" 10, "Vase 0/0" 8, Clock 5, Coin and Ring 4.
// Five labels in 100 units of height take no single column: pass 1 takes
// three columns of 2, 2 and 1.
TEST(HOStdEffects, PrioritySortingOrdersTheColumnsByPriorityNotWidth) {
    const struct {
        const char* what;
        bool prioritySorting;
        bool oldLogic;
        // Labels by item, column by column.
        std::vector<std::vector<const char*>> columns;
    } cases[] = {
        {"priority sorting", true, false, {{"Clock", "Coin"}, {"Ring", "Vase1"}, {"Blank"}}},
        // Coin and Ring are equally wide: either may come first.
        {"width sorting", false, false, {{"Blank", "Vase1"}, {"Clock"}}},
        {"the old search sorts by width whatever the scene asks", true, true, {{"Blank", "Vase1"}, {"Clock"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        LabelShelf shelf;
        ASSERT_TRUE(shelf.entered);
        const std::pair<const char*, uint32_t> priorities[] = {{"Clock", 4}, {"Coin", 3}, {"Ring", 2}, {"Blank", 0}};
        for (const auto& [item, priority] : priorities) shelf.Item(item)->m_ItemPriority = priority;
        for (const char* vase : kVases) shelf.Item(vase)->m_ItemPriority = 1;
        shelf.Scene()->m_UsePrioritySorting = c.prioritySorting;
        LogCapture log;
        ASSERT_TRUE(Started(shelf));
        EXPECT_FALSE(log.Contains("priority")) << "one priority a name, none shared";
        shelf.Inv()->m_UseOldLogic = c.oldLogic;
        shelf.Relist();
        float columnX = -1.0f;
        for (const auto& column : c.columns) {
            const zk::vec2 top = shelf.LabelOf(column.front())->GetPosition();
            EXPECT_GT(top.x, columnX) << column.front() << " opens the next column";
            columnX = top.x;
            // A line is the font's line (the old search: the widest label's
            // height), rows 0.3 of it apart.
            const float line = c.oldLogic ? shelf.LabelOf("Blank")->GetHeight() : shelf.FontLineHeight();
            for (size_t row = 0; row < column.size(); ++row) {
                const zk::vec2 at = shelf.LabelOf(column[row])->GetPosition();
                EXPECT_EQ(at.x, top.x) << column[row];
                EXPECT_NEAR(at.y - top.y, row * 1.3f * line, 1.0f) << column[row];
            }
        }
        if (!c.prioritySorting || c.oldLogic) continue;
        std::vector<uint32_t> placed;
        for (const auto& entry : shelf.Effects()->GetPlacedLabels()) placed.push_back(entry.priority);
        EXPECT_EQ(placed, (std::vector<uint32_t>{4, 3, 2, 1, 0})) << "the placed list follows the priorities";
    }
}

// With "Center horizontal labels" every label of a column keeps the column's
// width after its final text, so its centred text stays centred; without it
// each label is as wide as its text.
TEST(HOStdEffects, CentredLabelsKeepTheirColumnsWidthAfterTheirFinalText) {
    for (const bool centred : {false, true}) {
        SCOPED_TRACE(centred ? "centred" : "left-aligned");
        LabelShelf shelf;
        ASSERT_TRUE(shelf.entered);
        shelf.Inv()->m_CenterHorizontalLabels = centred;
        ASSERT_TRUE(Started(shelf));
        std::vector<std::shared_ptr<zk::CLabel>> column;
        const float x = shelf.LabelOf("Vase1")->GetPosition().x;
        float widest = 0.0f;
        for (const auto& placed : shelf.Effects()->GetPlacedLabels())
            if (placed.label->GetPosition().x == x) {
                column.push_back(placed.label);
                widest = std::max(widest, std::ceil(shelf.TextWidth(placed.label->GetCaption())));
            }
        ASSERT_GE(column.size(), 2u) << "a column of at least two labels";
        for (const auto& label : column) {
            const float own = std::ceil(shelf.TextWidth(label->GetCaption()));
            EXPECT_EQ(label->GetWidth(), centred ? widest : own) << label->GetCaption();
        }
    }
}

}  // namespace
}  // namespace projecttest
