// The column layout of the inventory's labels on a real map file: labels of
// set widths (20 units high, no font, so the line height is the label's
// height) in a "Labels area" of set size, laid out by the standard effects
// with the new search and the old one. Each case's positions are worked out
// by hand in its comment from the area, the settings and the widths.

#include "Tests/Core/GameObjects/HO/HiddenObjectsWorld.h"
#include "Tests/Support/LogCapture.h"

#include "Core/Source/GameObjects/HO/HOEffects.h"
#include "Core/Source/GameObjects/HO/HOInventory.h"
#include "Core/Source/Objects/NonWideScene2D.h"
#include "Core/Source/Widgets/Label.h"
#include "Core/Source/Widgets/Panel.h"
#include "Core/Source/Widgets/TextAlignment.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace projecttest {
namespace {

constexpr float kLayoutLabelHeight = 20.0f;
// Where the map puts every label: a label still here was not moved.
const zk::vec2 kLayoutUnplaced{-1000.0f, -1000.0f};

const char kLayoutGenetic[] = "This should never be called. Error in Genetic logic";
const char kLayoutTrying[] =
    "HoInventory - couldn't find good enough solution to place labels in inventory, sorry. Trying to put things right";
const char kLayoutSorry[] = "HoInventory - couldn't find good enough solution to place labels in inventory, sorry";

// The area and the inventory's settings of a case.
struct SLayoutArea {
    float width;
    float height;
    zk::vec2 pivot;
    uint32_t maxColumns;
    bool oldLogic;
    bool centre;
};

struct SLayoutCase {
    const char* what;
    SLayoutArea area;
    // The labels in child order, by width.
    std::vector<float> widths;
    // Their positions afterwards, in child order.
    std::vector<zk::vec2> expected;
    std::vector<std::string> errors;
};

// "L0", "L1", ...: the labels in child order.
std::string LayoutLabelName(size_t index) {
    std::string name = "L";
    name += std::to_string(index);
    return name;
}

// The case the next map is written for.
SLayoutCase g_layoutCase;

void LayOutLabelArea(MapGameLayout& layout) {
    layout.content->m_StartupHierarchy = layout.Location("Layout", "layout.morlmap");
    FileBuilder map;
    auto level = map.Add<zk::CNonWideScene2D>("LayoutLevel");
    auto inventory = map.Add<zk::CHOInventory>("Inv", level);
    auto area = map.Add<zk::CPanel>("Labels", inventory);
    area->SetWidth(g_layoutCase.area.width);
    area->SetHeight(g_layoutCase.area.height);
    area->SetPivot(g_layoutCase.area.pivot);
    inventory->m_LabelsArea = area;
    inventory->m_MaxLabelColumnsCount = g_layoutCase.area.maxColumns;
    inventory->m_UseOldLogic = g_layoutCase.area.oldLogic;
    inventory->m_CenterHorizontalLabels = g_layoutCase.area.centre;
    inventory->m_ItemNameSpacing = 0.5f;
    inventory->m_MinLineSpacing = 0.2f;
    inventory->m_MaxLineSpacing = 0.3f;
    for (size_t i = 0; i < g_layoutCase.widths.size(); ++i) {
        auto label = map.Add<zk::CLabel>(LayoutLabelName(i), area);
        label->SetWidth(g_layoutCase.widths[i]);
        label->SetHeight(kLayoutLabelHeight);
        label->SetPosition(kLayoutUnplaced);
    }
    map.Save(layout.folder, "layout.morlmap");
}

// The case's map played, its labels handed to the effects.
struct LayoutRun {
    explicit LayoutRun(const SLayoutCase& layoutCase) : game((g_layoutCase = layoutCase, LayOutLabelArea)) {
        entered = game.Enter("Layout");
        inventory = game.In<zk::CHOInventory>("Inv");
        effects = inventory ? std::dynamic_pointer_cast<zk::CHOStdEffects>(inventory->GetEffects()) : nullptr;
        std::vector<zk::CHOStdEffects::SPlacedLabel> placed;
        for (size_t i = 0; i < layoutCase.widths.size(); ++i) {
            labels.push_back(game.In<zk::CLabel>(LayoutLabelName(i)));
            placed.push_back({labels.back(), 0});
        }
        if (effects) effects->SetPlacedLabels(placed);
    }
    bool Ready() const {
        if (!entered || !effects) return false;
        for (const auto& label : labels)
            if (!label) return false;
        return true;
    }
    // Lays out and answers the error lines it logged.
    std::vector<std::string> LayOut() {
        LogCapture log;
        effects->SetHoItemLabelPositions();
        return log.Messages('e');
    }

    MapGame game;
    bool entered = false;
    std::shared_ptr<zk::CHOInventory> inventory;
    std::shared_ptr<zk::CHOStdEffects> effects;
    std::vector<std::shared_ptr<zk::CLabel>> labels;
};

// Labels listed out of width order: the layout sorts them widest first.
const std::vector<float> kSixWidths = {60, 100, 50, 90, 70, 80};
// Sorted: 100 90 | 80 70 | 60 50. Columns 100, 80 and 60 wide: S = 240.
// Three columns of two rows fit: 240 < 1000, 0.5 x 240 / 3 x 2 + 240 < 1000,
// (0.2 x 20 + 20) x 2 <= 200. gap = max(760 / 3, 40) = 253.33; the line gap
// 0.3 x 20 = 6 fits. x = (1000 - (2 x 253.33 + 240)) / 2 = 126.67, then
// 480 and 813.33; y0 = (200 - (6 + 40)) / 2 = 77, the second row at 103.
const std::vector<zk::vec2> kSixPlaced = {{813, 77}, {127, 77}, {813, 103}, {127, 103}, {480, 103}, {480, 77}};

std::vector<SLayoutCase> LayoutCases() {
    std::vector<zk::vec2> pivoted;
    for (const zk::vec2& at : kSixPlaced) pivoted.push_back({at.x - 10.25f, at.y - 4.75f});
    return {
        {"six labels, at most 3 columns, wide area: 3 columns of 2",
         {1000, 200, {0, 0}, 3, false, false},
         kSixWidths,
         kSixPlaced,
         {}},
        {"the old search places them alike", {1000, 200, {0, 0}, 3, true, false}, kSixWidths, kSixPlaced, {}},
        // Snapped first (126.67 + 0.5 truncated to 127), then the pivot is
        // taken off: 127 - 10.25.
        {"positions snap to whole units before the pivot is taken off",
         {1000, 200, {10.25f, 4.75f}, 3, false, false},
         kSixWidths,
         pivoted,
         {}},
        // Seven labels 80..20, area 400 x 80: three lines of 24 fit, four do
        // not. Pass 0 takes only n = 1 (7 rows); pass 1 takes n = 2 (4 rows)
        // and n = 1; pass 2 takes n = 3: (3 - 2) mod 3 = 1 <= 7 mod 3, rows 3,
        // S = 80 + 50 + 20 = 150, gap = max(250 / 3, 25) = 83.33, line gap 6
        // ((6 + 20) x 3 = 78 <= 80). x = (400 - (166.67 + 150)) / 2 = 41.67,
        // then 205 and 338.33; y0 = (80 - 72) / 2 = 4, rows at 4, 30, 56.
        {"seven labels in three lines: columns of 3, 3 and 1",
         {400, 80, {0, 0}, 3, false, false},
         {80, 70, 60, 50, 40, 30, 20},
         {{42, 4}, {42, 30}, {42, 56}, {205, 4}, {205, 30}, {205, 56}, {338, 4}},
         {}},
        {"the old search finds the same short last column",
         {400, 80, {0, 0}, 3, true, false},
         {80, 70, 60, 50, 40, 30, 20},
         {{42, 4}, {42, 30}, {42, 56}, {205, 4}, {205, 30}, {205, 56}, {338, 4}},
         {}},
        // Area 50 high: 2 x (20 + 6) = 52 does not fit, so the line gap
        // becomes 50 / 2 - 20 = 5 and the rows fill it exactly: y0 =
        // (50 - 45) / 2 = 2.5 (snapped to 3), the second row 27.5 (28).
        {"the line gap shrinks so that the rows fill the height",
         {1000, 50, {0, 0}, 3, false, false},
         kSixWidths,
         {{813, 3}, {127, 3}, {813, 28}, {127, 28}, {480, 28}, {480, 3}},
         {}},
        // No width at all: the columns are min(6, 3) = 3 of 2 rows, S = 0,
        // gap = 600 / 3 = 200, x = (600 - 400) / 2 = 100, then 300 and 500;
        // y0 = (100 - 46) / 2 = 27, then 53.
        {"labels of width 0 spread without dividing by zero",
         {600, 100, {0, 0}, 3, false, false},
         {0, 0, 0, 0, 0, 0},
         {{100, 27}, {100, 53}, {300, 27}, {300, 53}, {500, 27}, {500, 53}},
         {}},
        {"an area narrower than one label: no column, no label moved",
         {50, 200, {0, 0}, 3, false, false},
         {100, 100, 100},
         {kLayoutUnplaced, kLayoutUnplaced, kLayoutUnplaced},
         {kLayoutGenetic, kLayoutTrying}},
        {"the old search leaves the labels of an area too narrow",
         {50, 200, {0, 0}, 3, true, false},
         {100, 100, 100},
         {kLayoutUnplaced, kLayoutUnplaced, kLayoutUnplaced},
         {kLayoutSorry}},
        // Five labels 90..50 in 400 x 10: the average 70 gives 5 columns,
        // the setting 4; no row fits the height. The fallback takes 4
        // columns of 2 rows, of which 3 hold labels: the step is (400 - 50,
        // the first of the last filled column) / 3 - 0.5 = 116.17 from x = 0.
        // Line gap 10 / 2 - 20 = -15, y0 = (10 - 25) / 2 = -7.5 (snapped to
        // -7), then -2.5 (-2).
        {"a fallback with more columns than filled ones",
         {400, 10, {0, 0}, 4, false, false},
         {90, 80, 70, 60, 50},
         {{0, -7}, {0, -2}, {116, -7}, {116, -2}, {232, -7}},
         {kLayoutGenetic, kLayoutTrying}},
        // Eight labels 80..45, the setting 5 (the average 62.5 would give 6):
        // 5 columns of 2 rows, 4 of them filled. The step comes from label 6,
        // the first of the last filled column, not from label 7, the last:
        // (400 - 50) / 4 - 0.5 = 87.
        {"a fallback whose last filled column holds two labels",
         {400, 10, {0, 0}, 5, false, false},
         {80, 75, 70, 65, 60, 55, 50, 45},
         {{0, -7}, {0, -2}, {87, -7}, {87, -2}, {174, -7}, {174, -2}, {261, -7}, {261, -2}},
         {kLayoutGenetic, kLayoutTrying}},
        // One column allowed and no row fits: one column of 3 rows at x = 0.
        // Line gap 10 / 3 - 20 = -16.67, y0 = (10 - 26.67) / 2 = -8.33, so
        // rows at -8.33, -5 and -1.67, snapped to -7, -4 and -1.
        {"a fallback to one column",
         {400, 10, {0, 0}, 1, false, false},
         {30, 20, 10},
         {{0, -7}, {0, -4}, {0, -1}},
         {kLayoutGenetic, kLayoutTrying}},
        {"the old search gives up where the new one falls back",
         {400, 10, {0, 0}, 4, true, false},
         {90, 80, 70, 60, 50},
         {kLayoutUnplaced, kLayoutUnplaced, kLayoutUnplaced, kLayoutUnplaced, kLayoutUnplaced},
         {kLayoutSorry}},
    };
}

TEST(HOLabelLayout, LabelsAreLaidOutInColumnsAsTheSearchFindsThem) {
    for (const SLayoutCase& layoutCase : LayoutCases()) {
        SCOPED_TRACE(layoutCase.what);
        LayoutRun run(layoutCase);
        ASSERT_TRUE(run.Ready());
        EXPECT_EQ(run.LayOut(), layoutCase.errors);
        for (size_t i = 0; i < run.labels.size(); ++i) {
            SCOPED_TRACE(LayoutLabelName(i));
            const zk::vec2 at = run.labels[i]->GetPosition();
            EXPECT_FLOAT_EQ(at.x, layoutCase.expected[i].x);
            EXPECT_FLOAT_EQ(at.y, layoutCase.expected[i].y);
            EXPECT_EQ(run.labels[i]->GetHorizontalAlign(), zk::EHorizontalAlign::Left);
        }
    }
}

TEST(HOLabelLayout, CentredLabelsTakeTheirColumnsWidthAndCentredText) {
    SLayoutCase centred{"centred", {1000, 200, {0, 0}, 3, false, true}, kSixWidths, kSixPlaced, {}};
    LayoutRun run(centred);
    ASSERT_TRUE(run.Ready());
    EXPECT_TRUE(run.LayOut().empty());
    // Columns 100 | 80 | 60 wide, as the six-label case works them out.
    const std::vector<float> columnWidths = {60, 100, 60, 100, 80, 80};
    for (size_t i = 0; i < run.labels.size(); ++i) {
        SCOPED_TRACE(LayoutLabelName(i));
        EXPECT_FLOAT_EQ(run.labels[i]->GetWidth(), columnWidths[i]);
        EXPECT_EQ(run.labels[i]->GetHorizontalAlign(), zk::EHorizontalAlign::Center);
        EXPECT_EQ(run.labels[i]->GetPosition(), kSixPlaced[i]);
    }
}

TEST(HOLabelLayout, AnEmptyListMovesNothingAndLogsNothing) {
    for (bool oldLogic : {false, true}) {
        SCOPED_TRACE(oldLogic ? "old search" : "new search");
        SLayoutCase empty{"empty", {1000, 200, {0, 0}, 3, oldLogic, false}, kSixWidths, kSixPlaced, {}};
        LayoutRun run(empty);
        ASSERT_TRUE(run.Ready());
        run.effects->SetPlacedLabels({});
        EXPECT_TRUE(run.LayOut().empty());
        for (const auto& label : run.labels) EXPECT_EQ(label->GetPosition(), kLayoutUnplaced);
    }
}

}  // namespace
}  // namespace projecttest
