// The diary's map marker in a real project over map files the engine's
// writer put into a temporary game folder, asking the real hint system
// about two small locations: shown while a linked location has a step to
// suggest, judged only when its parent turns visible (and on the first
// frame when the parent is visible from the start), hidden while the
// player's difficulty hides available actions; the stored single link
// "Hierarchy" read through the real loader.

#include "Tests/Support/Game/MapGame.h"
#include "Tests/Support/Game/MapParts.h"

#include "Core/Source/GameObjects/Actions/Objects/DeactivateAction.h"
#include "Core/Source/GameObjects/ActiveElement.h"
#include "Core/Source/GameObjects/Diary/DiaryMapObjective.h"
#include "Core/Source/GameObjects/HUD.h"
#include "Core/Source/GameObjects/HintSystem/HintSystem.h"
#include "Core/Source/Profile/IProfile.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/ProjectObjects/ProjectNodes.h"
#include "Core/Source/ProjectObjects/ProjectSettings.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/Widgets/Panel.h"
#include "Tests/Support/FileContents.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using projecttest::AddPlaced;
using projecttest::FileBuilder;
using projecttest::MapGameLayout;
using zk::CDiaryMapObjective;
using MmNodes = std::map<std::string, std::shared_ptr<zk::CProject_Location>>;

struct MmOptions {
    // The locations whose scene holds a lever to pull: the hint search finds
    // it until it is pulled.
    std::vector<std::string> levers;
    // How every marker is written: shown or hidden.
    bool markersShown = false;
    // Stored properties added to the marker "Stored" of location A's map as
    // the file gives them (name, node letter).
    std::vector<std::pair<std::string, std::string>> stored;
};

// The markers of the board, each with the locations it stands for.
const std::vector<std::pair<std::string, std::vector<std::string>>>& MmBoardMarkers() {
    static const std::vector<std::pair<std::string, std::vector<std::string>>> markers = {
        {"MarkA", {"A"}}, {"MarkB", {"B"}}, {"MarkBoth", {"A", "B"}}, {"MarkNone", {}}, {"MarkGone", {"Gone"}}};
    return markers;
}

std::shared_ptr<CDiaryMapObjective> AddMmMarker(FileBuilder& file, const std::string& name,
                                                const zk::HierarchyObjectPtr& parent, const zk::vec2& at,
                                                const std::vector<std::string>& letters, const MmNodes& nodes,
                                                bool shown) {
    auto marker = AddPlaced<CDiaryMapObjective>(file, name, parent, at, {40, 40});
    EXPECT_TRUE(marker) << name;
    if (!marker) return nullptr;
    for (const std::string& letter : letters) {
        marker->m_Hierarchies.emplace_back();
        marker->m_Hierarchies.back() = nodes.at(letter)->GetSelf();
    }
    marker->SetVisible(shown);
    return marker;
}

// "<X>Scene" with, when asked, "Lever<X>": an active element whose "OnUse"
// deactivates it. A's scene also holds the hidden panel "Board" with the
// board's markers, the marker "OnScene" (for A) right under the scene and
// the marker "Stored" with the stored properties.
void WriteMmLocation(const std::string& folder, const std::string& letter, const MmNodes& nodes,
                     const MmOptions& options) {
    FileBuilder file;
    auto scene = projecttest::AddShownScene(file, letter + "Scene");
    if (std::find(options.levers.begin(), options.levers.end(), letter) != options.levers.end()) {
        auto lever = AddPlaced<zk::CActiveElement>(file, "Lever" + letter, scene, {100, 100}, {100, 100});
        ASSERT_TRUE(lever);
        ASSERT_TRUE(file.Add<zk::CDeactivateAction>("OnUse_Deactivate", lever->GetObjectSelf()));
    }
    const std::string name = letter == "A" ? "a.morlmap" : "b.morlmap";
    if (letter != "A") {
        file.Save(folder, name);
        return;
    }
    auto board = AddPlaced<zk::CPanel>(file, "Board", scene, {500, 600}, {500, 100});
    ASSERT_TRUE(board);
    board->SetVisible(false);
    float x = 0.0f;
    for (const auto& [marker, letters] : MmBoardMarkers()) {
        AddMmMarker(file, marker, board->GetObjectSelf(), {x, 0}, letters, nodes, options.markersShown);
        x += 50.0f;
    }
    AddMmMarker(file, "OnScene", scene, {900, 20}, {"A"}, nodes, options.markersShown);
    AddMmMarker(file, "Stored", scene, {950, 20}, {}, nodes, options.markersShown);
    file.Save(folder, name);
    if (options.stored.empty()) return;
    // The stored properties go into the marker's own record, as an older
    // writer left them.
    const std::string path = folder + "/" + name;
    std::string xml = ZarnelTest::ReadFileBytes(path);
    std::string properties;
    for (const auto& [stored, node] : options.stored)
        properties += "<PROPERTY NAME=\"" + stored + "\">" + projecttest::IdOf(*nodes.at(node)) + "</PROPERTY>";
    const size_t marker = xml.find("NAME=\"Stored\"");
    const size_t schemaEnd = xml.find("</SCHEMA>", marker);
    ASSERT_NE(schemaEnd, std::string::npos);
    xml.insert(schemaEnd, properties);
    ZarnelTest::WriteFileBytes(path, xml);
}

// hud.morlmap: HUDScene with the CHUD and the hint system "Hints".
void WriteMmHud(const std::string& folder) {
    FileBuilder file;
    auto scene = projecttest::AddShownScene(file, "HUDScene");
    ASSERT_TRUE(file.Add<zk::CHUD>("HUD", scene));
    ASSERT_TRUE(file.Add<zk::CHintSystem>("Hints", scene));
    file.Save(folder, "hud.morlmap");
}

void LayOutMm(MapGameLayout& layout, const MmOptions& options) {
    MmNodes nodes;
    nodes["A"] = layout.Location("A", "a.morlmap");
    nodes["B"] = layout.Location("B", "b.morlmap");
    // Its map file is missing: the project never loads it.
    nodes["Gone"] = layout.Location("Gone", "gone.morlmap");
    layout.content->m_StartupHierarchy = nodes.at("A");
    layout.file.Node<zk::CProject_HUD>("HUD", "hud.morlmap", layout.content);
    for (const char* letter : {"A", "B"}) WriteMmLocation(layout.folder, letter, nodes, options);
    WriteMmHud(layout.folder);
}

class MmGame : public projecttest::MapGame {
public:
    explicit MmGame(const MmOptions& options = {})
        : MapGame([options](MapGameLayout& layout) { LayOutMm(layout, options); }) {}
    ~MmGame() { Close(); }

    std::shared_ptr<zk::CHierarchy> LocationMap(const std::string& letter) const {
        std::shared_ptr<zk::CProject_Hierarchy> node = Node(letter);
        return node && project ? project->GetHierarchyForNode(node.get()) : nullptr;
    }
    std::shared_ptr<CDiaryMapObjective> Marker(const std::string& name) const {
        return projecttest::FindAs<CDiaryMapObjective>(LocationMap("A"), name);
    }
    bool Shown(const std::string& name) const {
        std::shared_ptr<CDiaryMapObjective> marker = Marker(name);
        EXPECT_TRUE(marker) << name;
        return marker && marker->IsVisibleLocal();
    }
    // The board's markers that are shown, in board order.
    std::vector<std::string> ShownOnBoard() const {
        std::vector<std::string> shown;
        for (const auto& [name, letters] : MmBoardMarkers())
            if (Shown(name)) shown.push_back(name);
        return shown;
    }
    void ShowBoard(bool show) {
        std::shared_ptr<zk::CPanel> board = projecttest::FindAs<zk::CPanel>(LocationMap("A"), "Board");
        ASSERT_TRUE(board);
        board->SetVisible(show);
        Frames(1);
    }
    // Pulls the lever of A with a click through the input queue.
    void PullA() {
        auto lever = projecttest::FindAs<zk::CActiveElement>(LocationMap("A"), "LeverA");
        ASSERT_TRUE(lever);
        ASSERT_TRUE(lever->IsActive());
        Click(lever->LocalToGlobal(zk::vec2{50.0f, 50.0f}, true));
        ASSERT_FALSE(lever->IsActive()) << "pulled";
    }
    void SetShowAvailableActions(bool show) {
        std::shared_ptr<zk::IProfile> profile = UseRealProfile();
        ASSERT_TRUE(profile);
        profile->GetDifficultyParameters().ShowAvailableActions = show;
    }
};

using Names = std::vector<std::string>;

TEST(MmMarkerDeclaration, OneListOfHierarchiesBoundToTheClassWideReference) {
    const zk::ClassTypeInfoPtr type = CDiaryMapObjective::GetStaticTypeInfo();
    ASSERT_TRUE(type);
    EXPECT_EQ(type->GetName(), "CDiaryMapObjective");
    EXPECT_EQ(type->GetBaseClass(), zk::CPanel::GetStaticTypeInfo());
    ASSERT_EQ(type->GetOwnFields().size(), 1u);
    const zk::FieldPtr& field = type->GetOwnFields()[0];
    EXPECT_EQ(field->GetFullName(), "Hierarchies");
    EXPECT_EQ(field->GetDescription(), "A reference to Hierarchies, about which the information is provided.");
    EXPECT_EQ(field->GetFlags() & (zk::kFieldFlag1 | zk::kFieldDropDown | zk::kFieldNamedValues), 0u);
    EXPECT_EQ(CDiaryMapObjective::GetHierarchiesField(), field);
    CDiaryMapObjective fresh;
    EXPECT_TRUE(fresh.m_Hierarchies.empty());
}

TEST(MmMarkerDeclaration, OnlyTheExactStoredNameWithoutGroupFindsTheList) {
    const struct {
        const char* name;
        const char* group;
        bool found;
    } rows[] = {
        {"Hierarchy", "", true},        {"hierarchy", "", false},   {"HIERARCHY", "", false},
        {"Hierarchy ", "", false},      {"Hierarchys", "", false},  {"Hierarch", "", false},
        {"Hierarchy", "Events", false}, {"Hierarchies", "", false}, {"", "", false},
    };
    CDiaryMapObjective marker;
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string("\"") + row.group + "\" / \"" + row.name + "\"");
        bool whole = true;
        std::shared_ptr<zk::CClassField> field = marker.FindLegacyField(row.name, row.group, whole);
        EXPECT_EQ(field, row.found ? CDiaryMapObjective::GetHierarchiesField() : nullptr);
        EXPECT_EQ(whole, !row.found) << "set to false only when answering";
    }
}

TEST(MmMarkerFiles, TheStoredSingleLinkLoadsIntoTheList) {
    const struct {
        const char* name;
        std::vector<std::pair<std::string, std::string>> stored;
        Names loaded;
    } rows[] = {
        {"the single link", {{"Hierarchy", "B"}}, {"B"}},
        {"two single links add up", {{"Hierarchy", "B"}, {"Hierarchy", "A"}}, {"B", "A"}},
        {"another letter case", {{"hierarchy", "B"}}, {}},
        {"a longer name", {{"HierarchyB", "B"}}, {}},
        {"in a group", {{"Events.Hierarchy", "B"}}, {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        MmOptions options;
        options.stored = row.stored;
        MmGame game(options);
        ASSERT_TRUE(game.Enter("A"));
        std::shared_ptr<CDiaryMapObjective> marker = game.Marker("Stored");
        ASSERT_TRUE(marker);
        Names loaded;
        for (const auto& link : marker->m_Hierarchies) {
            std::shared_ptr<zk::CProject_Hierarchy> node = link.lock();
            loaded.push_back(node ? node->GetName() : "(unresolved)");
        }
        EXPECT_EQ(loaded, row.loaded);
    }
}

TEST(MmMarkerHints, ShownExactlyWhileALinkedLocationHasAStepToSuggest) {
    const struct {
        const char* name;
        std::vector<std::string> levers;
        bool markersShown;
        Names shown;
    } rows[] = {
        {"nothing to do, markers written shown", {}, true, {}},
        {"nothing to do, markers written hidden", {}, false, {}},
        {"a lever in A", {"A"}, false, {"MarkA", "MarkBoth"}},
        {"a lever in B, the other location", {"B"}, true, {"MarkB", "MarkBoth"}},
        {"levers in both", {"A", "B"}, false, {"MarkA", "MarkB", "MarkBoth"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        MmGame game(MmOptions{row.levers, row.markersShown, {}});
        ASSERT_TRUE(game.Enter("A"));
        game.Frames(3);
        Names written;
        if (row.markersShown)
            for (const auto& [name, letters] : MmBoardMarkers()) written.push_back(name);
        EXPECT_EQ(game.ShownOnBoard(), written) << "nothing is judged while the board stays hidden";
        game.ShowBoard(true);
        EXPECT_EQ(game.ShownOnBoard(), row.shown) << "an empty list and a location never loaded hide the marker";
    }
}

TEST(MmMarkerHints, JudgedOnlyOnTheFrameItsParentTurnsVisible) {
    MmGame game(MmOptions{{"A"}, false, {}});
    ASSERT_TRUE(game.Enter("A"));
    game.ShowBoard(true);
    ASSERT_TRUE(game.Shown("MarkA"));
    ASSERT_FALSE(game.Shown("MarkB"));

    // While the board stays shown nothing is judged again.
    game.Marker("MarkB")->SetVisible(true);
    game.PullA();
    game.Frames(5);
    EXPECT_TRUE(game.Shown("MarkA")) << "the pulled lever is seen at the next opening only";
    EXPECT_TRUE(game.Shown("MarkB")) << "not hidden again every frame";

    game.ShowBoard(false);
    game.Frames(2);
    EXPECT_TRUE(game.Shown("MarkA")) << "a hidden board judges nothing";
    game.ShowBoard(true);
    EXPECT_EQ(game.ShownOnBoard(), Names{}) << "nothing left to do anywhere";
}

TEST(MmMarkerHints, AParentVisibleFromTheStartIsJudgedOnTheFirstFrame) {
    for (bool lever : {true, false}) {
        SCOPED_TRACE(lever ? "a lever in A" : "nothing to do");
        MmGame game(MmOptions{lever ? std::vector<std::string>{"A"} : std::vector<std::string>{}, !lever, {}});
        ASSERT_TRUE(game.Enter("A"));
        EXPECT_EQ(game.Shown("OnScene"), lever);
        EXPECT_EQ(game.Shown("Stored"), false) << "its list is empty";
    }
}

TEST(MmMarkerHints, WhileTheDifficultyHidesAvailableActionsTheMarkerStaysHidden) {
    MmGame game(MmOptions{{"A", "B"}, false, {}});
    ASSERT_TRUE(game.Enter("A"));
    game.ShowBoard(true);
    ASSERT_EQ(game.ShownOnBoard(), (Names{"MarkA", "MarkB", "MarkBoth"}));
    ASSERT_TRUE(game.Shown("OnScene"));

    game.SetShowAvailableActions(false);
    game.Frames(1);
    EXPECT_EQ(game.ShownOnBoard(), Names{}) << "a shown marker hides itself";
    EXPECT_FALSE(game.Shown("OnScene"));
    game.Marker("MarkNone")->SetVisible(true);
    game.ShowBoard(false);
    game.ShowBoard(true);
    game.Frames(2);
    EXPECT_EQ(game.ShownOnBoard(), Names{}) << "opening the board shows none, whatever shows it";

    game.SetShowAvailableActions(true);
    game.ShowBoard(false);
    game.ShowBoard(true);
    EXPECT_EQ(game.ShownOnBoard(), (Names{"MarkA", "MarkB", "MarkBoth"})) << "judged again at the next opening";
}

}  // namespace
