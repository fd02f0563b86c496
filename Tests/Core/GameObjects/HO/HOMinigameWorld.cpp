#include "Tests/Core/GameObjects/HO/HOMinigameWorld.h"

#include "Tests/Core/GameObjects/HO/HiddenObjectsWorld.h"

#include "Core/Source/AchievementEventInfo.h"
#include "Core/Source/FileSystem/IOManager.h"
#include "Core/Source/GameObjects/Actions/CallFunctionAction.h"
#include "Core/Source/GameObjects/HO/HOInstance.h"
#include "Core/Source/GameObjects/HO/HOInventory.h"
#include "Core/Source/GameObjects/HO/HOItem.h"
#include "Core/Source/GameObjects/HO/HoMinigameBackground.h"
#include "Core/Source/Objects/Key.h"
#include "Core/Source/Objects/Scenario.h"
#include "Core/Source/Objects/Track.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/ProjectObjects/ProjectCustomMap.h"
#include "Core/Source/ProjectObjects/ProjectGameContent.h"
#include "Core/Source/ProjectObjects/ProjectNodes.h"
#include "Core/Source/ProjectObjects/ProjectParticipants.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/Property.h"
#include "Core/Source/Services/Services.h"
#include "Include/RTTI/ClassRegistration.h"

#include <gtest/gtest.h>

namespace hominigame {

ZK_RTTI_IMPLEMENT(CHOTestPuzzle, zk::CHoMinigameBase, 0)
ZK_RTTI_IMPLEMENT(CHOTestPuzzleConfig, zk::CHoMinigameConfig, 0)
ZK_RTTI_IMPLEMENT_NO_FIELDS(CHOTestRetiredPart, zk::CWidget, 0)

bool CHOTestPuzzle::DeclareFields(const zk::ClassTypeInfoPtr& type) {
    zk::FieldTable<CHOTestPuzzle> fields(type);
    fields.Field("Board", &CHOTestPuzzle::m_Board);
    return true;
}

bool CHOTestPuzzleConfig::DeclareFields(const zk::ClassTypeInfoPtr& type) {
    zk::FieldTable<CHOTestPuzzleConfig> fields(type);
    fields.Field("Board", &CHOTestPuzzleConfig::m_Board);
    return true;
}

bool CHOTestPuzzle::DoStartMinigame() {
    hooks.push_back("start");
    return true;
}

bool CHOTestPuzzle::DoPauseMinigame() {
    hooks.push_back("pause");
    return true;
}

bool CHOTestPuzzle::DoResumeMinigame() {
    hooks.push_back("resume");
    return true;
}

bool CHOTestPuzzle::DoSkipMinigame() {
    hooks.push_back("skip");
    WinMinigame();
    return true;
}

bool CHOTestPuzzle::DoCancelMinigame() {
    hooks.push_back("cancel");
    if (finishOnCancel) {
        m_MinigameActive = false;
        m_Finished = true;
    }
    return true;
}

const std::string& CHOTestRetiredPart::GetClassName() const {
    static const std::string kName = "CHOTestRemovedPluginPart";
    return kName;
}

namespace {

using projecttest::FileBuilder;
using projecttest::MapGameLayout;

std::vector<std::string>* g_puzzleReports = nullptr;

// Hears the achievement reports of the HO minigames and inventories.
class CPuzzleReportEar : public zk::CProjectParticipant {
public:
    CPuzzleReportEar() : zk::CProjectParticipant("HO minigame test ear", 0) {}
    void OnGameEvent(zk::CProject&, const zk::SAchievementEventInfo& info) override {
        if (!g_puzzleReports) return;
        if (!zk::rtti_pointer_cast<zk::CHoMinigameBase>(info.sender) &&
            !zk::rtti_pointer_cast<zk::CHOInventory>(info.sender))
            return;
        auto sender = zk::rtti_pointer_cast<zk::CHierarchyObject>(info.sender);
        auto about = zk::rtti_pointer_cast<zk::CHierarchyObject>(info.object);
        g_puzzleReports->push_back(PuzzleReport(sender->GetName(), info.event, info.attribute, info.category,
                                                about ? about->GetName() : "(none)"));
    }
};
ZK_PROJECT_PARTICIPANT(CPuzzleReportEar);

// A scenario whose one track widens the target over the frame's time.
std::shared_ptr<zk::CScenario> AddWidening(FileBuilder& map, const std::string& name,
                                           const std::shared_ptr<zk::CHoMinigameBackground>& parent,
                                           const std::shared_ptr<zk::CWidget>& target) {
    auto scenario = map.Add<zk::CScenario>(name, parent->GetObjectSelf());
    auto track = map.Add<zk::CTrack>("Width", scenario->GetObjectSelf());
    track->SetObject(*target->GetGuid());
    track->SetProperty("Width", "");
    map.Add<zk::CKeyBaseFloat>("K0", track->GetObjectSelf());
    map.Add<zk::CKeyBaseFloat>("K1", track->GetObjectSelf())->SetTimeOffset(kPuzzleScenarioSeconds);
    return scenario;
}

void WritePuzzleFile(const SPuzzleLayout& options, const std::string& folder) {
    FileBuilder puzzle;
    auto root = puzzle.Add<zk::CWidget>("PuzzleRoot");
    auto frame = puzzle.Add<zk::CHoMinigameBackground>("Frame", root->GetObjectSelf());
    auto board = puzzle.Add<zk::CWidget>("Board", frame->GetObjectSelf());
    frame->m_MinigameAttachNode = board->GetSelf();
    if (options.showScenario) frame->m_ShowScenario = AddWidening(puzzle, "ShowFrame", frame, board)->GetSelf();
    if (options.hideScenario) frame->m_HideScenario = AddWidening(puzzle, "HideFrame", frame, board)->GetSelf();
    frame->m_HideHOWhenGameShown = options.hideScene;
    frame->m_BlockHOZooming = options.blockZooming;

    std::shared_ptr<zk::CHoMinigameBase> game;
    if (options.plainBase) {
        game = puzzle.Add<zk::CHoMinigameBase>("Puzzle", root->GetObjectSelf());
    } else {
        auto own = puzzle.Add<CHOTestPuzzle>("Puzzle", root->GetObjectSelf());
        own->m_Board = board->GetSelf();
        game = own;
    }
    game->SetPosition(zk::vec2{30.0f, 40.0f});
    if (options.background) game->m_BackgroundObject = frame->GetSelf();
    auto settings =
        puzzle.Add<CHOTestPuzzleConfig>("Settings", options.ownConfig ? game->GetObjectSelf() : root->GetObjectSelf());
    settings->m_Board = board->GetSelf();
    game->m_ConfigObject = settings->GetSelf();
    auto nudge = puzzle.Add<zk::CCallFunctionAction>("Nudge", game->GetObjectSelf());
    nudge->FindProperty("Object", "")->SetString(zk::MORL_GUID::ToString(*board->GetGuid()));
    puzzle.Save(folder, "puzzle.morlmap");
}

void LayOutPuzzleGame(const SPuzzleLayout& options, MapGameLayout& layout) {
    layout.content->m_StartupHierarchy = layout.Location("Room", "room.morlmap");
    layout.Location("Hall", "hall.morlmap");
    FileBuilder hud;
    AddHudInventory(layout, hud);
    auto puzzleFile = layout.file.Node<zk::CProject_CustomMap>("PuzzleFile", "puzzle.morlmap", layout.content);
    hud.Save(layout.folder, "hud.morlmap");

    projecttest::WriteHuntRoomAndHall(layout, kPuzzleItemCount, puzzleFile);

    WritePuzzleFile(options, layout.folder);
}

}  // namespace

std::string PuzzleReport(const std::string& sender, int32_t event, int32_t attribute, int32_t category,
                         const std::string& about) {
    return sender + " " + std::to_string(event) + "/" + std::to_string(attribute) + " in " + std::to_string(category) +
           " about " + about;
}

PuzzleGame::PuzzleGame(const SPuzzleLayout& layout)
    : MapGame([layout](MapGameLayout& written) { LayOutPuzzleGame(layout, written); }) {
    g_puzzleReports = &m_Reports;
    io = zk::CIOManager::GetInstance();
    m_PreviousIO = zk::GetIOManager();
    zk::SetIOManager(io);
    if (project && project->GetGameContent()) project->GetGameContent()->SetInactive(true);
}

PuzzleGame::~PuzzleGame() {
    g_puzzleReports = nullptr;
    if (io) io->WaitForIdle();
    Close();
    zk::SetIOManager(m_PreviousIO);
}

std::shared_ptr<zk::CHOInstance> PuzzleGame::Hunt() const { return In<zk::CHOInstance>("Hunt"); }

std::shared_ptr<zk::CHOInventory> PuzzleGame::Inventory() const {
    return zk::CHOInventory::FindHoInventory(false, false);
}

std::shared_ptr<zk::CHoMinigameBase> PuzzleGame::Game() const { return In<zk::CHoMinigameBase>("Puzzle"); }

std::shared_ptr<CHOTestPuzzle> PuzzleGame::Puzzle() const { return In<CHOTestPuzzle>("Puzzle"); }

std::shared_ptr<zk::CHoMinigameBackground> PuzzleGame::Background(const std::string& name) const {
    return In<zk::CHoMinigameBackground>(name);
}

std::shared_ptr<zk::CWidget> PuzzleGame::Widget(const std::string& name) const { return In<zk::CWidget>(name); }

bool PuzzleGame::EnterRoomAndLoad() {
    if (!Enter("Room")) return false;
    for (int frame = 0; frame < 200 && !Game(); ++frame) {
        if (io) io->WaitForIdle();
        Frames(1, kPuzzleFrameStep);
    }
    Frames(1, kPuzzleFrameStep);
    return Game() != nullptr;
}

void PuzzleGame::PlayScenarios() {
    Frames(static_cast<int>(kPuzzleScenarioSeconds / kPuzzleFrameStep) + 3, kPuzzleFrameStep);
}

void PuzzleGame::SetGameTime(uint32_t milliseconds) {
    if (project && project->GetGameContent()) project->GetGameContent()->SetPlayTime(milliseconds);
}

void PuzzleGame::FindAllItems() {
    for (int i = 0; i < kPuzzleItemCount; ++i) {
        auto item = In<zk::CHOItemBase>(projecttest::ShelfItemName(i));
        if (!item || item->IsItemFound()) continue;
        item->PickItem();
        if (!item->IsItemInInventory()) item->PerformOnFinishedFlightToInventory();
    }
}

}  // namespace hominigame
