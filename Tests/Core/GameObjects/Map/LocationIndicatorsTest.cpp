// The location indicators in a real project over map files the engine's
// writer put into a temporary game folder, asking the real hint system: the
// group indicator's groups built from hierarchy pointers to the content's
// location nodes, its once-a-second evaluation with the edge-triggered
// "OnActionsFound" and "OnNoActionsFound", a location in no group and one
// whose map is missing, "indicate" through the real save and load; and the
// current-location notifier on a HUD board that travels with the player,
// tested again each time the board is shown.

#include "Tests/Support/Game/MapGame.h"
#include "Tests/Support/Game/MapParts.h"

#include "Core/Source/GameObjects/Actions/Objects/DeactivateAction.h"
#include "Core/Source/GameObjects/ActiveElement.h"
#include "Core/Source/GameObjects/HUD.h"
#include "Core/Source/GameObjects/HierarchyPointer.h"
#include "Core/Source/GameObjects/HintSystem/HintSystem.h"
#include "Core/Source/GameObjects/Map/CurrentLocationNotifier.h"
#include "Core/Source/GameObjects/Map/LocationGroupResolvedIndicator.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/ProjectObjects/ProjectNodes.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/Property.h"
#include "Core/Source/SchemaAndProperty/DropDownList.h"
#include "Core/Source/Widgets/Panel.h"
#include "Tests/Support/Core/SceneEditing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using projecttest::AddPlaced;
using projecttest::FileBuilder;
using projecttest::LogCapture;
using projecttest::MapGameLayout;
using zk::CCurrentLocationNotifier;
using zk::CLocationGroupResolvedIndicator;
using Notes = std::vector<std::string>;
using HlNodes = std::map<std::string, std::shared_ptr<zk::CProject_Location>>;

constexpr const char* kHlLetters[] = {"A", "B", "C", "D"};

std::string HlLower(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

struct HlOptions {
    // The locations whose scene holds a lever to pull: the hint search finds
    // it until it is pulled.
    std::vector<std::string> levers;
    // "indicate" as every indicator's file stores it.
    bool indicate = true;
};

// A hierarchy pointer of the group to the node (none: a pointer to
// nothing).
void AddHlPointer(FileBuilder& file, const std::string& name, const zk::HierarchyObjectPtr& group,
                  const std::shared_ptr<zk::CProject_Location>& node) {
    auto pointer = file.Add<zk::CHierarchyPointer>(name, group);
    ASSERT_TRUE(pointer) << name;
    if (node) pointer->m_Target = node;
}

// The indicator "Indicator<X>" of the location's scene, its groups
//   Near: pointers to A and B, a pointer to nothing and a panel;
//   Far:  pointers to Gone (its map file is missing) and C;
// and the notes "<X> found" / "<X> none" under its events. D lies in no
// group.
void AddHlIndicator(FileBuilder& file, const zk::HierarchyObjectPtr& scene, const std::string& letter,
                    const HlNodes& nodes, const HlOptions& options) {
    auto indicator = AddPlaced<CLocationGroupResolvedIndicator>(file, "Indicator" + letter, scene, {900, 20}, {40, 40});
    ASSERT_TRUE(indicator);
    indicator->m_Indicate = options.indicate;
    const zk::HierarchyObjectPtr under = indicator->GetObjectSelf();
    auto near = file.Add<zk::CHierarchyObject>("Near", under);
    auto far = file.Add<zk::CHierarchyObject>("Far", under);
    ASSERT_TRUE(near && far);
    AddHlPointer(file, "ToA", near->GetObjectSelf(), nodes.at("A"));
    AddHlPointer(file, "ToNothing", near->GetObjectSelf(), nullptr);
    ASSERT_TRUE(file.Add<zk::CPanel>("NotAPointer", near->GetObjectSelf()));
    AddHlPointer(file, "ToB", near->GetObjectSelf(), nodes.at("B"));
    AddHlPointer(file, "ToGone", far->GetObjectSelf(), nodes.at("Gone"));
    AddHlPointer(file, "ToC", far->GetObjectSelf(), nodes.at("C"));
    projecttest::AddLogNote(file, "OnActionsFound_Note", under, letter + " found");
    projecttest::AddLogNote(file, "OnNoActionsFound_Note", under, letter + " none");
}

// "<X>Scene" with the indicator and, when asked, "Lever<X>": an active
// element whose "OnUse" deactivates it.
void WriteHlLocation(const std::string& folder, const std::string& letter, const HlNodes& nodes,
                     const HlOptions& options) {
    FileBuilder file;
    auto scene = projecttest::AddShownScene(file, letter + "Scene");
    AddHlIndicator(file, scene, letter, nodes, options);
    if (std::find(options.levers.begin(), options.levers.end(), letter) != options.levers.end()) {
        auto lever = AddPlaced<zk::CActiveElement>(file, "Lever" + letter, scene, {100, 100}, {100, 100});
        ASSERT_TRUE(lever);
        ASSERT_TRUE(file.Add<zk::CDeactivateAction>("OnUse_Deactivate", lever->GetObjectSelf()));
    }
    file.Save(folder, HlLower(letter) + ".morlmap");
}

// hud.morlmap: HUDScene with the CHUD, the hint system "Hints" and the
// hidden panel "Board" with the notifiers HereA (A), HereB (B), HereGone
// (Gone, hidden) and HereNowhere (no hierarchy, shown).
void WriteHlHud(const std::string& folder, const HlNodes& nodes) {
    FileBuilder file;
    auto scene = projecttest::AddShownScene(file, "HUDScene");
    ASSERT_TRUE(file.Add<zk::CHUD>("HUD", scene));
    ASSERT_TRUE(file.Add<zk::CHintSystem>("Hints", scene));
    auto board = AddPlaced<zk::CPanel>(file, "Board", scene, {600, 600}, {400, 100});
    ASSERT_TRUE(board);
    board->SetVisible(false);
    const std::pair<const char*, const char*> notifiers[] = {
        {"HereA", "A"}, {"HereB", "B"}, {"HereGone", "Gone"}, {"HereNowhere", nullptr}};
    float x = 0.0f;
    for (const auto& [name, letter] : notifiers) {
        auto here = AddPlaced<CCurrentLocationNotifier>(file, name, board->GetObjectSelf(), {x, 0}, {80, 80});
        ASSERT_TRUE(here) << name;
        if (letter) here->m_Hierarchy = nodes.at(letter);
        x += 100.0f;
    }
    projecttest::HeldAs<CCurrentLocationNotifier>(projecttest::FindNamed(file.Get(), "HereGone"))->SetVisible(false);
    file.Save(folder, "hud.morlmap");
}

void LayOutHl(MapGameLayout& layout, const HlOptions& options) {
    HlNodes nodes;
    for (const char* letter : kHlLetters) nodes[letter] = layout.Location(letter, HlLower(letter) + ".morlmap");
    nodes["Gone"] = layout.Location("Gone", "gone.morlmap");
    layout.content->m_StartupHierarchy = nodes.at("A");
    layout.file.Node<zk::CProject_HUD>("HUD", "hud.morlmap", layout.content);
    for (const char* letter : kHlLetters) WriteHlLocation(layout.folder, letter, nodes, options);
    WriteHlHud(layout.folder, nodes);
}

class HlGame : public projecttest::MapGame {
public:
    explicit HlGame(const HlOptions& options = {})
        : MapGame([options](MapGameLayout& layout) { LayOutHl(layout, options); }) {}
    ~HlGame() { Close(); }

    std::shared_ptr<zk::CHierarchy> LocationMap(const std::string& letter) const {
        std::shared_ptr<zk::CProject_Hierarchy> node = Node(letter);
        return node && project ? project->GetHierarchyForNode(node.get()) : nullptr;
    }
    std::shared_ptr<CLocationGroupResolvedIndicator> Indicator(const std::string& letter) const {
        return projecttest::FindAs<CLocationGroupResolvedIndicator>(LocationMap(letter), "Indicator" + letter);
    }
    std::shared_ptr<zk::CActiveElement> Lever(const std::string& letter) const {
        return projecttest::FindAs<zk::CActiveElement>(LocationMap(letter), "Lever" + letter);
    }
    // Objects of the HUD wherever it is (the current location, or its own
    // hierarchy before the first enter).
    template <class T>
    std::shared_ptr<T> Hud(const std::string& name) const {
        if (std::shared_ptr<T> found = projecttest::FindAs<T>(Current(), name)) return found;
        std::shared_ptr<zk::CProject_GameContent> content = project ? project->GetGameContent() : nullptr;
        return content ? projecttest::FindAs<T>(content->GetHUDHierarchy(), name) : nullptr;
    }
    // Frames of 0.05 s until the seconds have passed.
    void Seconds(double seconds) {
        for (double done = 0.0; done < seconds - 1e-6; done += 0.05) Frames(1, 0.05);
    }
    // Pulls the lever with a click through the input queue.
    void Pull(const std::string& letter) {
        std::shared_ptr<zk::CActiveElement> lever = Lever(letter);
        ASSERT_TRUE(lever) << letter;
        ASSERT_TRUE(lever->IsActive());
        Click(lever->LocalToGlobal(zk::vec2{lever->GetWidth() * 0.5f, lever->GetHeight() * 0.5f}, true));
        ASSERT_FALSE(lever->IsActive()) << "pulled";
    }
    // The board shown (or hidden), then a frame.
    void ShowBoard(bool show) {
        std::shared_ptr<zk::CPanel> board = Hud<zk::CPanel>("Board");
        ASSERT_TRUE(board);
        board->SetVisible(show);
        Frames(1);
    }
    bool Shown(const std::string& notifier) const {
        std::shared_ptr<CCurrentLocationNotifier> here = Hud<CCurrentLocationNotifier>(notifier);
        EXPECT_TRUE(here) << notifier;
        return here && here->IsVisibleLocal();
    }
    // A later start over the same files and profile, back in the main menu
    // (the next entry loads the save).
    bool Restart() { return ReopenProject(); }

    using MapGame::Close;
};

struct SHlFieldRow {
    const char* key;
    const char* category;
    const char* description;
    uint32_t flags;
    const char* defaultText;  // nullptr: an event, which holds no value
};

// The class's own fields are the rows, in order, with their category,
// description, flags and the defaults of a new object; an event offers the
// action classes.
void ExpectHlFields(const zk::ClassTypeInfoPtr& type, const std::vector<SHlFieldRow>& rows) {
    ASSERT_TRUE(type);
    ASSERT_EQ(type->GetOwnFields().size(), rows.size());
    std::shared_ptr<zk::CRttiClass> fresh;
    type->CreateInstance(fresh, zk::MORL_GUID(), "Fresh");
    ASSERT_TRUE(fresh);
    const uint32_t checked = zk::kFieldFlag1 | zk::kFieldResourceName | zk::kFieldNamedValues | zk::kFieldDropDown;
    for (size_t i = 0; i < rows.size(); ++i) {
        const SHlFieldRow& row = rows[i];
        const zk::FieldPtr& field = type->GetOwnFields()[i];
        SCOPED_TRACE(row.key);
        EXPECT_EQ(field->GetFullName(), row.key);
        EXPECT_EQ(field->GetCategory(), row.category);
        EXPECT_EQ(field->GetDescription(), row.description);
        EXPECT_EQ(field->GetFlags() & checked, row.flags);
        if (!row.defaultText) {
            const zk::DropDownProvider provider = field->GetDropDownProvider();
            ASSERT_TRUE(provider);
            ASSERT_TRUE(provider());
            EXPECT_GT(provider()->GetCount(), 1) << "the event offers the action classes";
            continue;
        }
        std::shared_ptr<zk::IProperty> property = fresh->GetProperty(field);
        ASSERT_TRUE(property);
        EXPECT_EQ(property->GetString(), row.defaultText);
    }
}

TEST(HlIndicatorDeclaration, BothClassesDeclareTheirFields) {
    ExpectHlFields(CLocationGroupResolvedIndicator::GetStaticTypeInfo(),
                   {{"indicate", "", "", zk::kFieldFlag1, "1"},
                    {"Events.OnNoActionsFound", "Events", "", zk::kFieldDropDown, nullptr},
                    {"Events.OnActionsFound", "Events", "", zk::kFieldDropDown, nullptr}});
    ExpectHlFields(CCurrentLocationNotifier::GetStaticTypeInfo(),
                   {{"Hierarchy", "", "Select a Hierarchy object.", 0, "0:0:0:0:0:0:0:0:0:0:0"}});
    EXPECT_EQ(CLocationGroupResolvedIndicator::GetStaticTypeInfo()->GetBaseClass(), zk::CPanel::GetStaticTypeInfo());
    EXPECT_EQ(CCurrentLocationNotifier::GetStaticTypeInfo()->GetBaseClass(), zk::CButton::GetStaticTypeInfo());
}

TEST(HlIndicatorGroups, EveryChildIsAGroupOfTheNodesItsPointersName) {
    std::shared_ptr<CLocationGroupResolvedIndicator> indicator;
    {
        HlGame game;
        ASSERT_TRUE(game.Enter("A"));
        indicator = game.Indicator("A");
        ASSERT_TRUE(indicator);
        const std::vector<CLocationGroupResolvedIndicator::Group>& groups = indicator->GetGroups();
        // Near, Far and the two notes under the events (children as well,
        // with nothing below them).
        ASSERT_EQ(groups.size(), 4u);
        using Group = CLocationGroupResolvedIndicator::Group;
        EXPECT_EQ(groups[0], (Group{game.Node("A"), game.Node("B")})) << "a pointer to nothing and a panel add nothing";
        EXPECT_EQ(groups[1], (Group{game.Node("Gone"), game.Node("C")}));
        EXPECT_TRUE(groups[2].empty() && groups[3].empty());
        EXPECT_EQ(indicator->FindCurrentGroup(), &groups[0]);
        EXPECT_EQ(game.Indicator("C")->FindCurrentGroup(), &game.Indicator("C")->GetGroups()[1]);
        EXPECT_EQ(game.Indicator("D")->FindCurrentGroup(), nullptr) << "D lies in no group";
        EXPECT_FALSE(game.LocationMap("Gone")) << "its map file is missing";
    }
    EXPECT_TRUE(indicator->GetGroups().empty()) << "emptied when the hierarchy is uninitialized";
}

struct SHlFoundRow {
    const char* name;
    std::vector<std::string> levers;
    Notes notes;
};

TEST(HlIndicatorEvaluation, SomethingToDoInTheGroupIsReportedOnceWithinASecond) {
    const SHlFoundRow rows[] = {
        {"nothing anywhere", {}, {}},
        {"a lever here", {"A"}, {"A found"}},
        {"a lever in the other location of the group", {"B"}, {"A found"}},
        {"a lever only in another group", {"C"}, {}},
        {"levers here and there", {"A", "B", "D"}, {"A found"}},
    };
    for (const SHlFoundRow& row : rows) {
        SCOPED_TRACE(row.name);
        HlGame game(HlOptions{row.levers, true});
        LogCapture log;
        ASSERT_TRUE(game.Enter("A"));
        game.Seconds(1.0);
        EXPECT_EQ(projecttest::LogNotes(log), row.notes);
        game.Seconds(3.0);
        EXPECT_EQ(projecttest::LogNotes(log), row.notes) << "edge-triggered: not again while hints remain";
        EXPECT_EQ(game.Indicator("A")->m_Indicate, row.notes.empty()) << "the answer awaited next";
    }
}

TEST(HlIndicatorEvaluation, TheCountdownRestartsAtOneSecondAfterEachEvaluation) {
    HlGame game(HlOptions{{"B"}, true});
    ASSERT_TRUE(game.Enter("A"));
    std::shared_ptr<CLocationGroupResolvedIndicator> indicator = game.Indicator("A");
    ASSERT_TRUE(indicator);
    int evaluations = 0;
    for (int frame = 0; frame < 60; ++frame) {
        const float before = indicator->GetCountdown();
        game.Frames(1, 0.05);
        const float after = indicator->GetCountdown();
        SCOPED_TRACE(testing::Message() << "frame " << frame << ": " << before << " -> " << after);
        ASSERT_GT(after, 0.0f);
        ASSERT_LE(after, 1.0f);
        if (before - 0.05f >= 0.0f) {
            EXPECT_NEAR(after, before - 0.05f, 1e-4f);
        } else {
            EXPECT_FLOAT_EQ(after, 1.0f);
            ++evaluations;
        }
    }
    // 60 frames of 0.05 s: an evaluation every 21 frames (the countdown
    // runs from 1 to below 0).
    EXPECT_GE(evaluations, 2);
    EXPECT_LE(evaluations, 3);
}

TEST(HlIndicatorEvaluation, NothingLeftIsReportedOnceWhenTheGroupsLastHintIsUsed) {
    HlGame game(HlOptions{{"A", "B"}, true});
    LogCapture log;
    ASSERT_TRUE(game.Enter("A"));
    game.Seconds(1.0);
    ASSERT_EQ(projecttest::LogNotes(log), Notes{"A found"});
    game.Pull("A");
    game.Seconds(2.0);
    EXPECT_EQ(projecttest::LogNotes(log), Notes{"A found"}) << "B still has its lever";

    ASSERT_TRUE(game.Enter("B"));
    game.Seconds(1.0);
    EXPECT_EQ(projecttest::LogNotes(log), (Notes{"A found", "B found"}));
    game.Pull("B");
    game.Seconds(1.05);
    EXPECT_EQ(projecttest::LogNotes(log), (Notes{"A found", "B found", "B none"}))
        << "at the next evaluation, within a second";

    ASSERT_TRUE(game.Enter("A"));
    game.Seconds(1.0);
    EXPECT_EQ(projecttest::LogNotes(log), (Notes{"A found", "B found", "B none", "A none"}));
    game.Seconds(3.0);
    EXPECT_EQ(projecttest::LogNotes(log).size(), 4u) << "once";
    EXPECT_TRUE(game.Indicator("A")->m_Indicate);
}

struct SHlOutsideRow {
    const char* name;
    const char* letter;
    std::vector<std::string> levers;
    bool indicate;
    Notes notes;
};

TEST(HlIndicatorEvaluation, OutsideEveryGroupAndInMissingLocationsNothingIsFound) {
    const SHlOutsideRow rows[] = {
        {"in no group, waiting for something", "D", {"D"}, true, {}},
        {"in no group, waiting for nothing", "D", {"D"}, false, {"D none"}},
        {"the missing location of the group adds nothing", "C", {"A", "B"}, true, {}},
        {"the search goes on past the missing location", "C", {"C"}, true, {"C found"}},
        {"the missing location is nothing found", "C", {}, false, {"C none"}},
    };
    for (const SHlOutsideRow& row : rows) {
        SCOPED_TRACE(row.name);
        HlGame game(HlOptions{row.levers, row.indicate});
        ASSERT_TRUE(game.Enter("A"));
        LogCapture log;
        ASSERT_TRUE(game.Enter(row.letter));
        game.Seconds(4.0);
        EXPECT_EQ(projecttest::LogNotes(log), row.notes);
    }
}

TEST(HlIndicatorEvaluation, TheAwaitedAnswerComesBackFromTheSave) {
    HlGame game(HlOptions{{"B"}, true});
    {
        LogCapture log;
        ASSERT_TRUE(game.Enter("A"));
        game.Seconds(1.0);
        ASSERT_EQ(projecttest::LogNotes(log), Notes{"A found"});
        ASSERT_FALSE(game.Indicator("A")->m_Indicate);
        ASSERT_TRUE(game.project->SaveCurrentGame(false));
    }
    std::weak_ptr<CLocationGroupResolvedIndicator> saved = game.Indicator("A");
    ASSERT_TRUE(game.Restart());
    EXPECT_TRUE(saved.expired()) << "gone with the closed project";
    LogCapture log;
    ASSERT_TRUE(game.Enter("A"));
    std::shared_ptr<CLocationGroupResolvedIndicator> loaded = game.Indicator("A");
    ASSERT_TRUE(loaded);
    EXPECT_FALSE(loaded->m_Indicate) << "kept with the game state";
    game.Seconds(3.0);
    EXPECT_EQ(projecttest::LogNotes(log), Notes{}) << "B's lever was reported before the save";
    EXPECT_EQ(loaded->GetGroups().size(), 4u) << "the groups are built again at load";
}

TEST(HlNotifier, ShownOnlyInItsOwnLocationAndTestedEachTimeTheBoardIsShown) {
    HlGame game;
    ASSERT_TRUE(game.Enter("A"));
    ASSERT_TRUE(game.Hud<CCurrentLocationNotifier>("HereA"));
    EXPECT_EQ(game.Hud<CCurrentLocationNotifier>("HereA")->GetHierarchyRaw(), game.LocationMap("A").get())
        << "the HUD travels with the player";
    game.ShowBoard(true);
    EXPECT_TRUE(game.Shown("HereA"));
    EXPECT_FALSE(game.Shown("HereB"));
    EXPECT_FALSE(game.Shown("HereGone")) << "a location not loaded changes nothing";
    EXPECT_TRUE(game.Shown("HereNowhere")) << "no location named changes nothing";

    // While the board stays shown the notifiers are not tested again.
    game.Hud<CCurrentLocationNotifier>("HereB")->SetVisible(true);
    game.Frames(3);
    EXPECT_TRUE(game.Shown("HereB"));
    game.ShowBoard(false);
    game.ShowBoard(true);
    EXPECT_FALSE(game.Shown("HereB")) << "tested again when the board is shown again";

    game.ShowBoard(false);
    ASSERT_TRUE(game.Enter("B"));
    EXPECT_EQ(game.Hud<CCurrentLocationNotifier>("HereA")->GetHierarchyRaw(), game.LocationMap("B").get());
    game.Frames(3);
    EXPECT_TRUE(game.Shown("HereA")) << "a hidden board tests nothing";
    game.ShowBoard(true);
    EXPECT_FALSE(game.Shown("HereA"));
    EXPECT_TRUE(game.Shown("HereB"));
    EXPECT_FALSE(game.Shown("HereGone"));
    EXPECT_TRUE(game.Shown("HereNowhere"));
}

}  // namespace
