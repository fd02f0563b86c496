// The HO list of a second-generation HO game in a played hall on real map
// files through the real project: entries grouped from the instance's items
// and placed in the grid (column by column, found groups last) or by the
// items' smart-label placements, their names, labels and icons in the
// mechanics' three looks, their changes through the mechanics' transitions
// when items are found, the counter, the sonar under the real pointer, the
// font texts, and the mechanics' fields as the editor sees them.

#include "Tests/Core/GameObjects/HOGame/HOGameMapParts.h"
#include "Tests/Core/GameObjects/HOGame/HOListWorld.h"
#include "Tests/Support/LogCapture.h"

#include "Core/Source/GameObjects/HOGame/HOGame.h"
#include "Core/Source/GameObjects/HOGame/HOGameInstance.h"
#include "Core/Source/GameObjects/HOGame/HOGameItem.h"
#include "Core/Source/GameObjects/HOGame/HOItemDistribution.h"
#include "Core/Source/GameObjects/HOGame/HOList.h"
#include "Core/Source/GameObjects/HOGame/HOListItem.h"
#include "Core/Source/GameObjects/HOGame/HOMechanics.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Objects/Timer.h"
#include "Core/Source/Objects/Transition.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/ClassTypeInfo.h"
#include "Core/Source/RTTI/RttiSystem.h"
#include "Core/Source/Widgets/Label.h"
#include "Core/Source/Widgets/Panel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace projecttest {
namespace {

using HOListNames = std::vector<std::vector<std::string>>;
using HOListLines = std::vector<std::string>;

const zk::color kHOListWhite{1.0f, 1.0f, 1.0f, 1.0f};

// The names of the transitions playing under the entry.
HOListLines HOListTransitionsUnder(const zk::CHOListItem& entry) { return HONames(ChildrenAs<zk::CTransition>(entry)); }

std::shared_ptr<zk::CTransition> HOListTransitionOf(const zk::CHOListItem& entry) {
    const std::vector<std::shared_ptr<zk::CTransition>> transitions = ChildrenAs<zk::CTransition>(entry);
    return transitions.empty() ? nullptr : transitions.front();
}

// The object still belongs to its hierarchy.
bool HOListStillThere(zk::CHierarchy& hierarchy, const zk::CHierarchyObject& object) {
    return hierarchy.FindObjectByGuid(*object.GetGuid()) != nullptr;
}

int HOListEntryNumber(const std::string& name) {
    const std::string prefix = "listitem_";
    if (name.compare(0, prefix.size(), prefix) != 0) return -1;
    return std::stoi(name.substr(prefix.size()));
}

// --- Grouping and placement ---

TEST(HOListFill, LinkedItemsJoinTheGroupOfTheItemBeforeThem) {
    HOListHall hall;
    ASSERT_TRUE(hall.entered);
    struct SCase {
        const char* name;
        HOListLines assigned;
        HOListNames groups;
    };
    const SCase cases[] = {
        {"TwoGroups", {"A", "B+", "C", "D+", "E+"}, {{"A", "B"}, {"C", "D", "E"}}},
        {"LinkedFirstStartsAGroup", {"A+", "B"}, {{"A"}, {"B"}}},
        {"NoItems", {}, {}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        hall.ResetItems();
        hall.Assign(c.assigned);
        HOListNames groups;
        for (const auto& group : zk::CHOList::GroupItems(hall.Round()->GetAssignedItems())) {
            groups.emplace_back();
            for (const auto& item : group) groups.back().push_back(item->GetName());
        }
        EXPECT_EQ(groups, c.groups);
    }
}

TEST(HOListFill, TheGridIsFilledColumnByColumnWithFoundGroupsLast) {
    HOListHall hall;
    ASSERT_TRUE(hall.entered);
    struct SCell {
        int col;
        int row;
    };
    struct SCase {
        const char* name;
        int32_t rows;
        int32_t cols;
        HOListLines assigned;
        HOListLines found;
        HOListNames entries;
        std::vector<SCell> cells;
    };
    const SCase cases[] = {
        {"FoundGroupIsNotShown",
         2,
         2,
         {"A", "B", "C", "D", "E"},
         {"B"},
         {{"A"}, {"C"}, {"D"}, {"E"}},
         {{0, 0}, {0, 1}, {1, 0}, {1, 1}}},
        {"FoundGroupTakesAFreeCell", 2, 2, {"A", "B"}, {"B"}, {{"A"}, {"B"}}, {{0, 0}, {0, 1}}},
        {"GroupsPastTheCellsAreLeftOut", 1, 2, {"A", "B", "C"}, {}, {{"A"}, {"B"}}, {{0, 0}, {1, 0}}},
        {"SimilarItemsShareACell",
         1,
         2,
         {"Vase1", "Vase2+", "Cup"},
         {},
         {{"Vase1", "Vase2"}, {"Cup"}},
         {{0, 0}, {1, 0}}},
        {"FoundGroupsAreGroupedAgain",
         1,
         3,
         {"Vase1", "Vase2+", "A", "Cup"},
         {"Vase1", "Vase2"},
         {{"A"}, {"Cup"}, {"Vase1", "Vase2"}},
         {{0, 0}, {1, 0}, {2, 0}}},
        {"NoColumns", 2, 0, {"A", "B"}, {}, {}, {}},
        {"NoRows", -1, 2, {"A", "B"}, {}, {}, {}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        hall.ResetItems();
        hall.Assign(c.assigned);
        for (const std::string& name : c.found) hall.MarkFound(name);
        hall.UseGrid(c.rows, c.cols);
        hall.Fill();
        EXPECT_EQ(hall.EntryItems(), c.entries);
        const auto entries = hall.Entries();
        ASSERT_EQ(entries.size(), c.cells.size());
        const float cellWidth = c.cols > 0 ? kHOListSize.x / float(c.cols) : 0.0f;
        const float cellHeight = c.rows > 0 ? kHOListSize.y / float(c.rows) : 0.0f;
        for (size_t i = 0; i < entries.size(); ++i) {
            const auto& entry = entries[i];
            EXPECT_FLOAT_EQ(entry->GetWidth(), cellWidth);
            EXPECT_FLOAT_EQ(entry->GetHeight(), cellHeight);
            EXPECT_TRUE(entry->IsPivotInCenter());
            EXPECT_FLOAT_EQ(entry->GetPivot().x, cellWidth * 0.5f);
            EXPECT_FLOAT_EQ(entry->GetPivot().y, cellHeight * 0.5f);
            // The cell's centre, less the list's pivot (its own centre).
            const zk::vec2 centre{(float(c.cells[i].col) + 0.5f) * cellWidth,
                                  (float(c.cells[i].row) + 0.5f) * cellHeight};
            EXPECT_NEAR(entry->GetPosition().x, centre.x - 200.0f, 1e-3) << i;
            EXPECT_NEAR(entry->GetPosition().y, centre.y - 50.0f, 1e-3) << i;
            EXPECT_NEAR(entry->GetPositionAbsolute().x, kHOListCorner.x + centre.x, 1e-3) << i;
            EXPECT_NEAR(entry->GetPositionAbsolute().y, kHOListCorner.y + centre.y, 1e-3) << i;
            for (const auto& item : entry->GetItems()) EXPECT_EQ(item->GetListItem(), entry) << item->GetName();
        }
        // Items left out of the list have no entry.
        for (const std::string& name : c.assigned) {
            const auto item = hall.Item(name.back() == '+' ? name.substr(0, name.size() - 1) : name);
            bool shown = false;
            for (const auto& group : c.entries)
                for (const std::string& listed : group) shown = shown || listed == item->GetName();
            EXPECT_EQ(item->GetListItem() != nullptr, shown) << item->GetName();
        }
    }
}

TEST(HOListFill, SmartLabelsArePlacedByTheirFirstItemsCorners) {
    HOListHall hall;
    ASSERT_TRUE(hall.entered);
    auto mechanics = hall.Mechanics();
    ASSERT_TRUE(mechanics->IsSmartLabelList()) << "labels of a known font, all items on the list";
    hall.Assign({"Teapot", "Vase1", "Vase2+", "Cup"});
    // A grid that would put everything in one cell is not used.
    hall.Game()->m_ListLayoutRows = 1;
    hall.Game()->m_ListLayoutCols = 1;
    hall.Item("Teapot")->m_ListPlacementTl = {10.0f, 10.0f};
    hall.Item("Teapot")->m_ListPlacementBr = {150.0f, 40.0f};
    hall.Item("Vase1")->m_ListPlacementTl = {160.0f, 10.0f};
    hall.Item("Vase1")->m_ListPlacementBr = {300.0f, 40.0f};
    hall.Item("Vase2")->m_ListPlacementTl = {0.0f, 0.0f};
    hall.Item("Vase2")->m_ListPlacementBr = {400.0f, 100.0f};
    hall.Item("Cup")->m_ListPlacementTl = {10.0f, 50.0f};
    hall.Item("Cup")->m_ListPlacementBr = {100.0f, 90.0f};
    hall.Fill();
    EXPECT_EQ(hall.EntryItems(), (HOListNames{{"Teapot"}, {"Vase1", "Vase2"}, {"Cup"}}));
    const auto entries = hall.Entries();
    ASSERT_EQ(entries.size(), 3u);
    const zk::vec2 sizes[] = {{140.0f, 30.0f}, {140.0f, 30.0f}, {90.0f, 40.0f}};
    const zk::vec2 centres[] = {{80.0f, 25.0f}, {230.0f, 25.0f}, {55.0f, 70.0f}};
    for (size_t i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(entries[i]->GetWidth(), sizes[i].x) << i;
        EXPECT_EQ(entries[i]->GetHeight(), sizes[i].y) << i;
        EXPECT_EQ(entries[i]->GetPosition(), (zk::vec2{centres[i].x - 200.0f, centres[i].y - 50.0f})) << i;
    }
}

TEST(HOListFill, TheSmartLabelTestNeedsAllItemsLabelsAndAKnownFont) {
    HOListHall hall;
    ASSERT_TRUE(hall.entered);
    auto mechanics = hall.Mechanics();
    auto known = mechanics->m_ActiveAppearance.LabelTemplate.lock();
    ASSERT_TRUE(known);
    auto unknown = hall.In<zk::CLabel>("CounterTemplate");
    ASSERT_TRUE(unknown);
    unknown->SetFont("NoSuchFont");
    struct SCase {
        const char* name;
        bool allItems;
        int32_t presentation;
        std::shared_ptr<zk::CLabel> labelTemplate;
        bool smart;
    };
    const SCase cases[] = {
        {"Labels", true, 0, known, true},         {"NotAllItemsOnList", false, 0, known, false},
        {"Icons", true, 1, known, false},         {"NoTemplate", true, 0, nullptr, false},
        {"UnknownFont", true, 0, unknown, false},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        mechanics->m_AllItemsOnList = c.allItems;
        mechanics->m_ActiveAppearance.Presentation = c.presentation;
        if (c.labelTemplate)
            mechanics->m_ActiveAppearance.LabelTemplate = c.labelTemplate;
        else
            mechanics->m_ActiveAppearance.LabelTemplate = zk::reference_ptr<zk::CLabel>();
        EXPECT_EQ(mechanics->IsSmartLabelList(), c.smart);
    }
}

TEST(HOListFill, EntryNamesKeepCountingAndOnlyTemplatesSurviveAFill) {
    HOListHall hall;
    ASSERT_TRUE(hall.entered);
    auto list = hall.List();
    ASSERT_TRUE(list->FindChild("Scratch"));
    hall.Assign({"A", "B", "C"});
    hall.UseGrid(1, 3);
    hall.Fill();
    HOListLines first;
    for (const auto& entry : hall.Entries()) first.push_back(entry->GetName());
    ASSERT_EQ(first.size(), 3u);
    const int base = HOListEntryNumber(first[0]);
    ASSERT_GE(base, 0);
    EXPECT_EQ(first, (HOListLines{"listitem_" + std::to_string(base), "listitem_" + std::to_string(base + 1),
                                  "listitem_" + std::to_string(base + 2)}));
    hall.Fill();
    HOListLines second;
    for (const auto& entry : hall.Entries()) second.push_back(entry->GetName());
    EXPECT_EQ(second, (HOListLines{"listitem_" + std::to_string(base + 3), "listitem_" + std::to_string(base + 4),
                                   "listitem_" + std::to_string(base + 5)}));
    // The designer's template children stay, everything else went.
    HOListLines children;
    for (zk::CHierarchyObject* child : list->GetChildren()) children.push_back(child->GetName());
    EXPECT_EQ(children,
              (HOListLines{"Keep", "OnGameActivated_Note", "OnGameDeactivated_Note", second[0], second[1], second[2]}));
    // A game without mechanics empties the list and makes nothing.
    auto mechanics = hall.Game()->m_Mechanics;
    hall.Game()->m_Mechanics = zk::reference_ptr<zk::CHOMechanics>();
    hall.Fill();
    EXPECT_TRUE(hall.Entries().empty());
    hall.Game()->m_Mechanics = mechanics;
}

// --- Looks ---

TEST(HOListLooks, LabelsShowTheKeyOfOneItemOrTheTranslatedNameWithTheCount) {
    HOListHall hall;
    ASSERT_TRUE(hall.entered);
    auto mechanics = hall.Mechanics();
    struct SCase {
        const char* name;
        HOListLines assigned;
        HOListLines found;
        const char* separator;
        bool withTemplate;
        const char* caption;
        bool keyCaption;
        const char* shown;
    };
    const SCase cases[] = {
        {"OneItem", {"Teapot"}, {}, "/", true, "ITEM_TEAPOT", true, "Blue teapot"},
        {"ThreeSimilarOneFound", {"Vase1", "Vase2+", "Vase3+"}, {"Vase2"}, "/", true, "Vase 1/3", false, "Vase 1/3"},
        {"OtherSeparator", {"Vase1", "Vase2+"}, {}, " of ", true, "Vase 0 of 2", false, "Vase 0 of 2"},
        {"PlainLabel", {"Cup"}, {}, "/", false, "ITEM_CUP", true, "Cup"},
    };
    const auto nameTemplate = mechanics->m_ActiveAppearance.LabelTemplate;
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        hall.ResetItems();
        hall.Assign(c.assigned);
        for (const std::string& name : c.found) hall.MarkFound(name);
        mechanics->m_ActiveAppearance.MultipleSeparator = c.separator;
        if (c.withTemplate)
            mechanics->m_ActiveAppearance.LabelTemplate = nameTemplate;
        else
            mechanics->m_ActiveAppearance.LabelTemplate = zk::reference_ptr<zk::CLabel>();
        hall.UseGrid(1, 1);
        hall.Fill();
        const auto entries = hall.Entries();
        ASSERT_EQ(entries.size(), 1u);
        const auto presentation = entries[0]->GetPresentation();
        ASSERT_TRUE(presentation);
        EXPECT_EQ(presentation->GetName(), "appearance");
        EXPECT_EQ(presentation->GetParent(), entries[0]->GetObjectSelf());
        ASSERT_EQ(presentation->GetChildren().size(), 1u);
        const auto label = HOListLabelOf(*entries[0]);
        ASSERT_TRUE(label);
        EXPECT_EQ(label->GetName(), c.withTemplate ? "NameTemplate" : "label");
        EXPECT_EQ(label->GetFont(), c.withTemplate ? kHOListFont : "Default");
        EXPECT_EQ(label->GetHorizontalAlign(), zk::EHorizontalAlign::Center);
        EXPECT_EQ(label->GetVerticalAlign(), zk::EVerticalAlign::Center);
        EXPECT_EQ(label->GetCaption(), c.caption);
        EXPECT_EQ(label->IsTranslateText(), c.keyCaption);
        EXPECT_EQ(label->BuildDisplayText(), c.shown);
        EXPECT_EQ(label->GetColor(), kHOListWhite);
        EXPECT_EQ(label->GetWidth(), kHOListSize.x);
        EXPECT_EQ(label->GetHeight(), kHOListSize.y);
        EXPECT_TRUE(label->IsPivotInCenter());
        EXPECT_EQ(label->GetPosition(), (zk::vec2{0.0f, 0.0f}));
        // Centred on the entry.
        EXPECT_EQ(label->GetPositionAbsolute(), entries[0]->GetPositionAbsolute());
    }
}

TEST(HOListLooks, IconsShowTheItemsPictureAtTheEntrySizeAndCountSeveralItems) {
    HOListHall hall;
    ASSERT_TRUE(hall.entered);
    auto mechanics = hall.Mechanics();
    auto& active = mechanics->m_ActiveAppearance;
    const auto iconTemplate = hall.In<zk::CPanel>("IconTemplate");
    const auto counterTemplate = hall.In<zk::CLabel>("CounterTemplate");
    ASSERT_TRUE(iconTemplate && counterTemplate);
    active.Size = {64.0f, 48.0f};
    active.Color = zk::color{0.2f, 0.4f, 0.6f, 1.0f};
    struct SCase {
        const char* name;
        HOListLines assigned;
        HOListLines found;
        int32_t presentation;
        bool iconTemplate;
        bool labelTemplate;
        const char* texture;
        bool wide;            // the picture is wider than high
        const char* counter;  // the counter label's caption, or none
    };
    const SCase cases[] = {
        {"OneItemNoCounter", {"Teapot"}, {}, 1, true, true, "teapot.png", true, nullptr},
        {"Shadow", {"Teapot"}, {}, 2, true, true, "teapot_shadow.png", false, nullptr},
        {"ShadowFallsBackToIcon", {"Vase1"}, {}, 2, true, false, "vase.png", false, nullptr},
        {"IconFallsBackToTexture", {"Cup"}, {}, 1, true, false, "cup.png", false, nullptr},
        {"PlainIcon", {"Teapot"}, {}, 1, false, false, "teapot.png", true, nullptr},
        {"SeveralCounted", {"Vase1", "Vase2+", "Vase3+"}, {"Vase3"}, 1, true, true, "vase.png", false, "1/3"},
        {"SeveralWithoutLabel", {"Vase1", "Vase2+"}, {}, 1, true, false, "vase.png", false, nullptr},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        hall.ResetItems();
        hall.Assign(c.assigned);
        for (const std::string& name : c.found) hall.MarkFound(name);
        active.Presentation = c.presentation;
        active.IconTemplate =
            c.iconTemplate ? zk::reference_ptr<zk::CPanel>(iconTemplate) : zk::reference_ptr<zk::CPanel>();
        active.LabelTemplate =
            c.labelTemplate ? zk::reference_ptr<zk::CLabel>(counterTemplate) : zk::reference_ptr<zk::CLabel>();
        hall.UseGrid(1, 1);
        hall.Fill();
        const auto entries = hall.Entries();
        ASSERT_EQ(entries.size(), 1u);
        const auto panels = HOListPanelsOf(*entries[0]);
        ASSERT_EQ(panels.size(), 1u);
        const auto& icon = panels[0];
        EXPECT_EQ(icon->GetName(), c.iconTemplate ? "IconTemplate" : "icon");
        if (!c.iconTemplate) EXPECT_EQ(icon->GetAlphaMode(), 1u);
        EXPECT_EQ(icon->GetTextureName(), c.texture);
        const auto size = zk::MeasureEntry(*mechanics, *entries[0]->GetItems().at(0), c.assigned.size() > 1);
        // The longer side takes the entry's size, the other keeps the aspect.
        if (c.wide) {
            EXPECT_EQ(icon->GetWidth(), size.first);
            EXPECT_EQ(icon->GetHeight(), size.first * 0.5f);
        } else if (std::string(c.texture) == "cup.png") {
            EXPECT_EQ(icon->GetHeight(), size.second);
            EXPECT_EQ(icon->GetWidth(), size.second);
        } else {
            EXPECT_EQ(icon->GetHeight(), size.second);
            EXPECT_EQ(icon->GetWidth(), size.second * 0.5f);
        }
        EXPECT_TRUE(icon->IsPivotInCenter());
        EXPECT_EQ(icon->GetPosition(), (zk::vec2{0.0f, 0.0f}));
        EXPECT_EQ(icon->GetColor(), active.Color);
        const auto counter = HOListLabelOf(*entries[0]);
        ASSERT_EQ(counter != nullptr, c.counter != nullptr);
        EXPECT_EQ(entries[0]->GetPresentation()->GetChildren().size(), c.counter ? 2u : 1u);
        if (!counter) continue;
        EXPECT_EQ(counter->GetName(), "CounterTemplate");
        EXPECT_EQ(counter->GetCaption(), c.counter);
        EXPECT_FALSE(counter->IsTranslateText());
        EXPECT_EQ(counter->GetWidth(), size.first);
        EXPECT_EQ(counter->GetHeight(), size.second);
        EXPECT_EQ(counter->GetPosition(), (zk::vec2{0.0f, 0.0f}));
        // The counter keeps its template's colour.
        EXPECT_EQ(counter->GetColor(), counterTemplate->GetColor());
    }
}

TEST(HOListLooks, AnEntryStartsActiveInactiveOrFoundAsItsItemsAre) {
    HOListHall hall;
    ASSERT_TRUE(hall.entered);
    auto mechanics = hall.Mechanics();
    mechanics->m_InactiveAppearance.Presentation = 0;
    // Any other presentation shows nothing.
    mechanics->m_FoundAppearance.Presentation = 7;
    struct SCase {
        const char* name;
        HOListLines assigned;
        HOListLines found;
        HOListLines inactive;
        bool zoomClosed;
        const char* look;  // "active", "inactive" or "found"
    };
    const SCase cases[] = {
        {"Active", {"Teapot"}, {}, {}, false, "active"},
        {"SwitchedOff", {"Teapot"}, {}, {"Teapot"}, false, "inactive"},
        {"InAClosedZoom", {"Teapot"}, {}, {}, true, "inactive"},
        {"OneOfSeveralStillActive", {"Vase1", "Vase2+"}, {"Vase1"}, {}, false, "active"},
        {"RestSwitchedOff", {"Vase1", "Vase2+"}, {"Vase1"}, {"Vase2"}, false, "inactive"},
        {"AllFound", {"Vase1", "Vase2+"}, {"Vase1", "Vase2"}, {}, false, "found"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        hall.ResetItems();
        hall.Assign(c.assigned);
        for (const std::string& name : c.found) hall.MarkFound(name);
        for (const std::string& name : c.inactive) hall.Item(name)->m_IsActive = false;
        hall.Item(c.assigned[0])->ZoomClosed = c.zoomClosed;
        hall.UseGrid(1, 1);
        hall.Fill();
        const auto entries = hall.Entries();
        ASSERT_EQ(entries.size(), 1u);
        const auto presentation = entries[0]->GetPresentation();
        ASSERT_TRUE(presentation);
        const std::string look = c.look;
        if (look == "found") {
            EXPECT_TRUE(presentation->GetChildren().empty());
            continue;
        }
        const auto label = HOListLabelOf(*entries[0]);
        ASSERT_TRUE(label);
        EXPECT_EQ(label->GetColor(), look == "active" ? kHOListWhite : kHOListGrey);
    }
}

TEST(HOListLooks, AnEntryWithoutAGameOrMechanicsHasNoLook) {
    HOListHall hall;
    ASSERT_TRUE(hall.entered);
    hall.Assign({"Teapot", "Cup"});
    hall.UseGrid(1, 2);
    hall.Fill();
    const auto entries = hall.Entries();
    ASSERT_EQ(entries.size(), 2u);
    auto teapot = hall.Item("Teapot");
    auto game = teapot->m_Game;
    teapot->m_Game = zk::reference_ptr<zk::CHOGame>();
    EXPECT_FALSE(entries[0]->CreatePresentation(hall.Mechanics()->m_ActiveAppearance));
    entries[0]->ApplyAppearance(hall.Mechanics()->m_ActiveAppearance);
    EXPECT_FALSE(entries[0]->GetPresentation());
    teapot->m_Game = game;
    entries[1]->ClearItems();
    EXPECT_FALSE(entries[1]->CreatePresentation(hall.Mechanics()->m_ActiveAppearance));
}

// --- Finds and transitions ---

TEST(HOListFinds, AFindChangesTheEntrysLookThroughTheMatchingTransition) {
    HOListHall hall;
    ASSERT_TRUE(hall.entered);
    auto mechanics = hall.Mechanics();
    auto map = hall.Current();
    struct SCase {
        const char* name;
        HOListLines assigned;
        HOListLines inactive;
        const char* found;
        bool immediate;
        const char* transition;  // none when immediate
        zk::color colour;
        const char* caption;
        HOListLines items;  // the entry's items afterwards
        const char* counter;
    };
    const SCase cases[] = {
        {"LastItem", {"Teapot"}, {}, "Teapot", false, "FindFx", kHOListRed, "ITEM_TEAPOT", {"Teapot"}, "1/1"},
        {"LastItemAtOnce", {"Teapot"}, {}, "Teapot", true, nullptr, kHOListRed, "ITEM_TEAPOT", {"Teapot"}, "1/1"},
        {"OneOfSeveral",
         {"Vase1", "Vase2+", "Vase3+"},
         {},
         "Vase1",
         false,
         "NumberFx",
         kHOListWhite,
         "Vase 1/3",
         {"Vase1", "Vase2", "Vase3"},
         "1/3"},
        {"OneOfSeveralRestOff",
         {"Vase1", "Vase2+", "Vase3+"},
         {"Vase2", "Vase3"},
         "Vase1",
         false,
         "DeactivateFx",
         kHOListGrey,
         "Vase 1/3",
         {"Vase1", "Vase2", "Vase3"},
         "1/3"},
        {"NextItemsTakeOver",
         {"A", "Vase1", "Vase2", "Cup"},
         {},
         "A",
         false,
         "NextFx",
         kHOListWhite,
         "Vase 0/2",
         {"Vase1", "Vase2"},
         "1/4"},
        {"NextItemsSwitchedOff",
         {"A", "Vase1", "Vase2", "Cup"},
         {"Vase1", "Vase2"},
         "A",
         false,
         "NextFx",
         kHOListGrey,
         "Vase 0/2",
         {"Vase1", "Vase2"},
         "1/4"},
        {"NextItemsAtOnce", {"A", "Cup"}, {}, "A", true, nullptr, kHOListWhite, "ITEM_CUP", {"Cup"}, "1/2"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        hall.ResetItems();
        hall.Assign(c.assigned);
        hall.UseGrid(1, 1);
        hall.Fill();
        for (const std::string& name : c.inactive) hall.Item(name)->m_IsActive = false;
        const auto entries = hall.Entries();
        ASSERT_EQ(entries.size(), 1u);
        const auto entry = entries[0];
        const auto old = entry->GetPresentation();
        ASSERT_TRUE(old);
        auto found = hall.Item(c.found);
        found->m_Found = true;
        hall.List()->ItemFound(mechanics, found, c.immediate);

        const auto fresh = entry->GetPresentation();
        ASSERT_TRUE(fresh);
        EXPECT_NE(fresh, old);
        EXPECT_FALSE(HOListStillThere(*map, *old)) << "the old look goes at once";
        EXPECT_EQ(HOListTransitionsUnder(*entry), c.transition ? HOListLines{c.transition} : HOListLines{});
        const auto label = HOListLabelOf(*entry);
        ASSERT_TRUE(label);
        EXPECT_EQ(label->GetColor(), c.colour);
        EXPECT_EQ(label->GetCaption(), c.caption);
        EXPECT_EQ(hall.EntryItems(), (HOListNames{c.items}));
        for (const auto& item : entry->GetItems()) EXPECT_EQ(item->GetListItem(), entry);
        if (c.items[0] != c.found) EXPECT_FALSE(found->GetListItem()) << "the found item left the entry";
        EXPECT_EQ(hall.Counter()->GetCaption(), c.counter);
        // While the transition plays its copy shows the new look in place
        // of the look itself.
        if (auto transition = HOListTransitionOf(*entry)) {
            EXPECT_EQ(transition->GetHiddenTarget(), fresh);
            EXPECT_FALSE(fresh->IsVisible());
        } else {
            EXPECT_TRUE(fresh->IsVisible());
        }
    }
}

TEST(HOListFinds, TheTransitionsEndShowsTheNewLook) {
    HOListHall hall;
    ASSERT_TRUE(hall.entered);
    hall.Assign({"Teapot"});
    hall.UseGrid(1, 1);
    hall.Fill();
    const auto entry = hall.Entries().at(0);
    hall.MarkFound("Teapot");
    hall.List()->ItemFound(hall.Mechanics(), hall.Item("Teapot"), false);
    const auto transition = HOListTransitionOf(*entry);
    ASSERT_TRUE(transition);
    const auto fresh = entry->GetPresentation();
    ASSERT_FALSE(fresh->IsVisible());
    zk::CHierarchyObject* timer = zk::CHierarchyObject::From(transition->FindChild("Done"));
    ASSERT_TRUE(timer);
    auto done = zk::rtti_pointer_cast<zk::CTimer>(timer->GetSelf());
    ASSERT_TRUE(done);
    done->StopTimer();
    EXPECT_TRUE(fresh->IsVisible());
    hall.Frames(1);
    EXPECT_TRUE(HOListTransitionsUnder(*entry).empty());
    EXPECT_EQ(entry->GetPresentation(), fresh);
}

TEST(HOListFinds, AChangeWithoutATransitionIsImmediate) {
    HOListHall hall;
    ASSERT_TRUE(hall.entered);
    hall.Assign({"Teapot"});
    hall.UseGrid(1, 1);
    hall.Fill();
    const auto entry = hall.Entries().at(0);
    const auto old = entry->GetPresentation();
    entry->ChangeAppearance(hall.Mechanics()->m_InactiveAppearance, nullptr);
    EXPECT_TRUE(HOListTransitionsUnder(*entry).empty());
    EXPECT_FALSE(HOListStillThere(*hall.Current(), *old));
    ASSERT_TRUE(HOListLabelOf(*entry));
    EXPECT_EQ(HOListLabelOf(*entry)->GetColor(), kHOListGrey);
    EXPECT_TRUE(entry->GetPresentation()->IsVisible());
    // With a transition the look changes through it.
    entry->ChangeAppearance(hall.Mechanics()->m_ActiveAppearance, hall.Mechanics()->m_ActivateTransition.lock());
    EXPECT_EQ(HOListTransitionsUnder(*entry), HOListLines{"ActivateFx"});
    EXPECT_EQ(HOListLabelOf(*entry)->GetColor(), kHOListWhite);
}

TEST(HOListFinds, AnItemOffTheListOnlyUpdatesTheCounter) {
    HOListHall hall;
    ASSERT_TRUE(hall.entered);
    hall.Assign({"A", "B"});
    hall.UseGrid(1, 1);
    hall.Fill();
    EXPECT_EQ(hall.Counter()->GetCaption(), "0/2");
    const auto entry = hall.Entries().at(0);
    const auto look = entry->GetPresentation();
    hall.MarkFound("B");
    hall.List()->ItemFound(hall.Mechanics(), hall.Item("B"), false);
    EXPECT_EQ(entry->GetPresentation(), look);
    EXPECT_EQ(hall.EntryItems(), (HOListNames{{"A"}}));
    EXPECT_EQ(hall.Counter()->GetCaption(), "1/2");
}

TEST(HOListFinds, NextItemsAreTheFirstUnlistedItemToFindAndItsSimilarFollowers) {
    HOListHall hall;
    ASSERT_TRUE(hall.entered);
    struct SCase {
        const char* name;
        HOListLines assigned;
        HOListLines found;
        HOListLines listed;
        bool current;
        HOListLines next;
    };
    const SCase cases[] = {
        {"FirstAndSimilar", {"A", "Vase1", "Vase2", "Vase3", "Cup"}, {"A"}, {}, true, {"Vase1", "Vase2", "Vase3"}},
        {"StopsAtTheFirstOther", {"Vase1", "Cup", "Vase2"}, {}, {}, true, {"Vase1"}},
        {"FoundAndListedSkipped", {"A", "B", "C", "D"}, {"A"}, {"B"}, true, {"C"}},
        {"FollowersMayBeFound", {"Vase1", "Vase2", "Cup"}, {"Vase2"}, {}, true, {"Vase1", "Vase2"}},
        {"NothingLeft", {"A", "B"}, {"A"}, {"B"}, true, {}},
        {"NoCurrentInstance", {"A", "B"}, {}, {}, false, {}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        hall.ResetItems();
        hall.Assign(c.assigned);
        hall.UseGrid(1, 1);
        hall.Fill();
        const auto entry = hall.Entries().at(0);
        for (const std::string& name : c.assigned) hall.Item(name)->SetListItem(nullptr);
        for (const std::string& name : c.found) hall.MarkFound(name);
        for (const std::string& name : c.listed) hall.Item(name)->SetListItem(entry);
        if (!c.current) hall.Game()->m_CurrentInstance = zk::reference_ptr<zk::CHOGameInstance>();
        HOListLines next;
        for (const auto& item : hall.Game()->GetNextListItems()) next.push_back(item->GetName());
        EXPECT_EQ(next, c.next);
    }
}

// --- Counter and events ---

TEST(HOListCounter, TheCounterReadsFoundOverAssigned) {
    HOListHall hall;
    ASSERT_TRUE(hall.entered);
    struct SCase {
        const char* name;
        HOListLines assigned;
        HOListLines found;
        const char* counter;
    };
    const SCase cases[] = {
        {"NoItems", {}, {}, "0/0"},
        {"ThreeOfTen",
         {"Teapot", "Vase1", "Vase2", "Vase3", "Cup", "A", "B", "C", "D", "E"},
         {"Vase2", "Cup", "E"},
         "3/10"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        hall.ResetItems();
        hall.Assign(c.assigned);
        for (const std::string& name : c.found) hall.MarkFound(name);
        hall.Counter()->SetTranslatedCaption("-");
        hall.List()->UpdateCounter(hall.Game());
        EXPECT_EQ(hall.Counter()->GetCaption(), c.counter);
        EXPECT_FALSE(hall.Counter()->IsTranslateText());
    }
    // No current instance, no game or no counter label: nothing changes.
    hall.Counter()->SetTranslatedCaption("-");
    hall.Game()->m_CurrentInstance = zk::reference_ptr<zk::CHOGameInstance>();
    hall.List()->UpdateCounter(hall.Game());
    hall.List()->UpdateCounter(nullptr);
    EXPECT_EQ(hall.Counter()->GetCaption(), "-");
    hall.Game()->m_CurrentInstance = hall.Round();
    hall.List()->m_CountLabel = zk::reference_ptr<zk::CBaseLabel>();
    hall.List()->UpdateCounter(hall.Game());
    EXPECT_EQ(hall.Counter()->GetCaption(), "-");
}

TEST(HOListCounter, TheGamesActivationRunsTheListsEvents) {
    HOListHall hall;
    ASSERT_TRUE(hall.entered);
    LogCapture log;
    hall.List()->GameActivated();
    EXPECT_EQ(log.Count("List activated"), 1u);
    EXPECT_EQ(log.Count("List deactivated"), 0u);
    hall.List()->GameDeactivated();
    EXPECT_EQ(log.Count("List activated"), 1u);
    EXPECT_EQ(log.Count("List deactivated"), 1u);
}

// --- Sonar ---

TEST(HOListSonar, ThePointerOverAnEntryShowsItsIconInTheSonar) {
    struct SCase {
        const char* name;
        const char* item;
        const char* texture;
        zk::vec2 size;
    };
    // The panel (60 x 40) takes the square of its larger side.
    const SCase cases[] = {
        {"WidePicture", "Teapot", "teapot.png", {60.0f, 30.0f}},
        {"TallPicture", "Vase1", "vase.png", {30.0f, 60.0f}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        HOListHall hall;
        ASSERT_TRUE(hall.entered);
        hall.Assign({c.item, "Cup"});
        hall.UseGrid(1, 2);
        hall.Fill();
        const auto entries = hall.Entries();
        ASSERT_EQ(entries.size(), 2u);
        EXPECT_FALSE(entries[0]->IsNoInput());
        const auto sonar = hall.Sonar();
        LogCapture log;
        hall.PointAt(entries[0]->GetPositionAbsolute());
        EXPECT_EQ(log.Count("Sonar shown"), 1u);
        EXPECT_EQ(log.Count("Sonar hidden"), 0u);
        EXPECT_EQ(sonar->GetTextureName(), c.texture);
        EXPECT_EQ(sonar->GetWidth(), c.size.x);
        EXPECT_EQ(sonar->GetHeight(), c.size.y);
        EXPECT_EQ(sonar->GetPosition(), (zk::vec2{900.0f, 50.0f}));
        hall.PointAt(zk::vec2{500.0f, 300.0f});
        EXPECT_EQ(log.Count("Sonar hidden"), 1u);
        EXPECT_EQ(sonar->GetTextureName(), c.texture) << "leaving keeps the panel";
        // Onto the other entry.
        hall.PointAt(entries[1]->GetPositionAbsolute());
        EXPECT_EQ(log.Count("Sonar shown"), 2u);
        EXPECT_EQ(sonar->GetTextureName(), "cup.png");
    }
}

TEST(HOListSonar, NothingShowsOverAFoundEntryOrWithoutASonarPanel) {
    HOListHall hall;
    ASSERT_TRUE(hall.entered);
    hall.Assign({"Teapot", "Cup"});
    hall.MarkFound("Teapot");
    hall.UseGrid(1, 2);
    hall.Fill();
    // The found teapot went last.
    EXPECT_EQ(hall.EntryItems(), (HOListNames{{"Cup"}, {"Teapot"}}));
    const auto entries = hall.Entries();
    ASSERT_EQ(entries.size(), 2u);
    const auto sonar = hall.Sonar();
    LogCapture log;
    hall.PointAt(entries[1]->GetPositionAbsolute());
    hall.PointAt(zk::vec2{500.0f, 300.0f});
    EXPECT_EQ(log.Count("Sonar shown"), 0u);
    EXPECT_EQ(log.Count("Sonar hidden"), 0u);
    EXPECT_EQ(sonar->GetTextureName(), "");
    EXPECT_EQ(sonar->GetWidth(), 60.0f);
    EXPECT_EQ(sonar->GetHeight(), 40.0f);
    // Without a sonar panel the entries take no part.
    hall.Mechanics()->m_SonarPanel = zk::reference_ptr<zk::CPanel>();
    hall.PointAt(entries[0]->GetPositionAbsolute());
    hall.PointAt(zk::vec2{500.0f, 300.0f});
    EXPECT_EQ(log.Count("Sonar shown"), 0u);
    EXPECT_EQ(log.Count("Sonar hidden"), 0u);
    EXPECT_EQ(sonar->GetTextureName(), "");
}

// --- Font texts ---

TEST(HOListFonts, TheListAndItsEntriesNameTheGlyphsTheyDraw) {
    HOListHall hall;
    ASSERT_TRUE(hall.entered);
    auto list = hall.List();
    std::vector<std::pair<std::string, std::string>> out;
    list->GatherFontTexts(out);
    ASSERT_FALSE(out.empty());
    EXPECT_EQ(out.back(), (std::pair<std::string, std::string>{kHOListFont, "0123456789/"}));
    list->m_CountLabel = zk::reference_ptr<zk::CBaseLabel>();
    std::vector<std::pair<std::string, std::string>> without;
    list->GatherFontTexts(without);
    // Without a counter label only the counter's pair is missing.
    EXPECT_EQ(without, (std::vector<std::pair<std::string, std::string>>(out.begin(), out.end() - 1)));

    const auto nameTemplate = hall.In<zk::CLabel>("NameTemplate");
    const auto counterTemplate = hall.In<zk::CLabel>("CounterTemplate");
    counterTemplate->SetFont("CounterFont");
    zk::SHOAppearance label, icon, shadow, plain, other, bare;
    label.LabelTemplate = nameTemplate;
    icon.Presentation = 1;
    icon.LabelTemplate = counterTemplate;
    icon.MultipleSeparator = " of ";
    shadow.Presentation = 2;
    shadow.LabelTemplate = counterTemplate;
    other.Presentation = 5;
    other.LabelTemplate = nameTemplate;
    bare.Presentation = 1;
    std::vector<std::pair<std::string, std::string>> texts;
    zk::GatherEntryFontTexts(texts, {&label, &icon, &shadow, &plain, &other, &bare}, *hall.Item("Teapot"));
    EXPECT_EQ(texts, (std::vector<std::pair<std::string, std::string>>{{kHOListFont, "ITEM_TEAPOT/ 0123456789"},
                                                                       {"CounterFont", " of  0123456789"},
                                                                       {"CounterFont", "/ 0123456789"}}));
}

// --- Mechanics ---

TEST(HOListMechanics, ANewMechanicsHasItsDefaults) {
    auto mechanics = std::make_shared<zk::CHOMechanics>();
    EXPECT_EQ(mechanics->m_MaxElements, 25);
    EXPECT_EQ(mechanics->m_EasyMaxElements, 4);
    EXPECT_EQ(mechanics->m_MaxVisibleItemsOnScene, 40);
    EXPECT_EQ(mechanics->m_MaxMultipleItemCount, 1);
    EXPECT_TRUE(mechanics->m_AllItemsOnList);
    EXPECT_FALSE(mechanics->m_MisplacedObjects);
    EXPECT_EQ(mechanics->m_MaxVisibleItemsOnList, 0);
    EXPECT_EQ(mechanics->m_MaxSpaceBetweenItems, (zk::vec2{0.0f, 0.0f}));
    for (const zk::SHOAppearance* record :
         {&mechanics->m_ActiveAppearance, &mechanics->m_InactiveAppearance, &mechanics->m_FoundAppearance}) {
        EXPECT_EQ(record->Presentation, 0);
        EXPECT_EQ(record->MultipleSeparator, "/");
        EXPECT_EQ(record->Color, kHOListWhite);
        EXPECT_EQ(record->Size, (zk::vec2{0.0f, 0.0f}));
        EXPECT_TRUE(record->LabelTemplate.IsEmpty());
        EXPECT_TRUE(record->IconTemplate.IsEmpty());
    }
    for (const auto* reference :
         {&mechanics->m_DeactivateTransition, &mechanics->m_ActivateTransition, &mechanics->m_FindTransition,
          &mechanics->m_NumberTransition, &mechanics->m_NextItemTransition})
        EXPECT_TRUE(reference->IsEmpty());
    EXPECT_TRUE(mechanics->m_PickAnimation.IsEmpty());
    EXPECT_TRUE(mechanics->m_DefaultHOList.IsEmpty());
    EXPECT_TRUE(mechanics->m_BackSwitcher.IsEmpty());
    EXPECT_TRUE(mechanics->m_PunishSettings.IsEmpty());
    EXPECT_TRUE(mechanics->m_SonarPanel.IsEmpty());
    EXPECT_TRUE(mechanics->m_Flashlight.IsEmpty());
    EXPECT_EQ(mechanics->m_TargetFindTimeEasy, 0.0f);
    EXPECT_EQ(mechanics->m_TargetFindTimeMedium, 0.0f);
    EXPECT_EQ(mechanics->m_TargetFindTimeHard, 0.0f);
    EXPECT_FALSE(mechanics->GetPunishSettings());
    EXPECT_FALSE(mechanics->IsSmartLabelList()) << "no label template";
}

TEST(HOListMechanics, TheEditorTellsTheAppearanceFieldsApartByTheirGroups) {
    zk::ClassTypeInfoPtr type = zk::CRTTISystem::FindType("CHOMechanics", false);
    ASSERT_TRUE(type);
    std::vector<std::pair<std::string, std::string>> fields;
    for (const auto& field : type->GetOwnFields())
        if (field->GetGroup() != "Events") fields.emplace_back(field->GetGroup(), field->GetName());
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"Animations", "Pick animation"},
        {"Active appearance", "Presentation"},
        {"Active appearance", "Label template"},
        {"Active appearance", "Icon template"},
        {"Active appearance", "Color"},
        {"Active appearance", "Size"},
        {"Active appearance", "Multiple separator"},
        {"Inactive appearance", "Presentation"},
        {"Inactive appearance", "Label template"},
        {"Inactive appearance", "Icon template"},
        {"Inactive appearance", "Color"},
        {"Inactive appearance", "Multiple separator"},
        {"Found appearance", "Presentation"},
        {"Found appearance", "Label template"},
        {"Found appearance", "Icon template"},
        {"Found appearance", "Color"},
        {"Found appearance", "Multiple separator"},
        {"Transitions", "Deactivate transition"},
        {"Transitions", "Activate transition"},
        {"Transitions", "Find transition"},
        {"Transitions", "Number transition"},
        {"Transitions", "Next item transition"},
        {"", "Misplaced objects"},
        {"", "Default HO list"},
        {"", "Back switcher"},
        {"", "Max elements"},
        {"", "Easy max elements"},
        {"", "Max visible items on scene"},
        {"", "Max multiple item count"},
        {"List options", "All items on list"},
        {"List options", "Max visible items on list"},
        {"List options", "Max space between items"},
        {"", "Punish Settings"},
        {"", "Sonar panel"},
        {"EASY", "Target find time"},
        {"MEDIUM", "Target find time"},
        {"HARD", "Target find time"},
        {"", "Flashlight"},
    };
    EXPECT_EQ(fields, expected);
    struct SPresentation {
        const char* fullName;
        const char* description;
    };
    for (const SPresentation& p :
         {SPresentation{"Active appearance.Presentation", "How HO item should be presented on HO list when active"},
          SPresentation{"Inactive appearance.Presentation", "How HO item should be presented on HO list when inactive"},
          SPresentation{"Found appearance.Presentation", "How HO item should be presented on HO list when found"}}) {
        const auto field = type->FindField(p.fullName);
        ASSERT_TRUE(field) << p.fullName;
        EXPECT_EQ(field->GetFlags() & 0xFFu, zk::kFieldNamedValues) << p.fullName;
        EXPECT_EQ(field->GetDescription(), p.description);
    }
    EXPECT_FALSE(type->FindField("Inactive appearance.Size"));
    EXPECT_FALSE(type->FindField("Found appearance.Size"));
}

TEST(HOListMechanics, EachGroupedFieldLoadsIntoItsOwnRecord) {
    HOListHall hall;
    ASSERT_TRUE(hall.entered);
    auto mechanics = hall.Mechanics();
    // Written into the map as the hall's looks, read back from the file.
    EXPECT_EQ(mechanics->m_ActiveAppearance.Color, kHOListWhite);
    EXPECT_EQ(mechanics->m_InactiveAppearance.Color, kHOListGrey);
    EXPECT_EQ(mechanics->m_FoundAppearance.Color, kHOListRed);
    for (const zk::SHOAppearance* record :
         {&mechanics->m_ActiveAppearance, &mechanics->m_InactiveAppearance, &mechanics->m_FoundAppearance})
        EXPECT_EQ(record->LabelTemplate.lock(), hall.In<zk::CLabel>("NameTemplate"));
    EXPECT_EQ(mechanics->GetSonarPanel(), hall.Sonar());
    EXPECT_EQ(mechanics->m_FindTransition.lock(), hall.In<zk::CTransition>("FindFx"));
}

}  // namespace
}  // namespace projecttest
