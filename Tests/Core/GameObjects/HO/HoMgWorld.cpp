#include "Tests/Core/GameObjects/HO/HoMgWorld.h"

#include "Tests/Core/GameObjects/HO/HiddenObjectsWorld.h"

#include "Core/Source/FileSystem/IOManager.h"
#include "Core/Source/GameObjects/HO/HOInstance.h"
#include "Core/Source/GameObjects/HO/HOInventory.h"
#include "Core/Source/GameObjects/HO/HOItem.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/ProjectObjects/ProjectCustomMap.h"
#include "Core/Source/ProjectObjects/ProjectGameContent.h"
#include "Core/Source/ProjectObjects/ProjectNodes.h"
#include "Core/Source/Services/Services.h"
#include "Core/Source/Widgets/Label.h"
#include "Include/RTTI/ClassRegistration.h"

namespace homg {

ZK_RTTI_IMPLEMENT_NO_FIELDS(CHoMgPuzzle, zk::CBaseMinigame, 0)

void CHoMgPuzzle::OnHintRequested(bool hidden) { notes.push_back(hidden ? "put away" : "brought back"); }

void CHoMgPuzzle::StartGame() { notes.push_back("start"); }

void CHoMgPuzzle::OnSkipRequested() {
    notes.push_back("skip requested");
    if (skipOnRequest) InvokeSkip();
}

void CHoMgPuzzle::OnGameSwitched() {
    std::shared_ptr<zk::CHOInstance> hunt = scene.lock();
    notes.push_back(hunt && hunt->IsActive() ? "switched while the scene runs" : "switched after the scene stopped");
}

void CHoMgReporter::ReportHoMinigameTimes(const std::string& path, int32_t minigameTime, int32_t hoMinigameTime) {
    lines.push_back("mg times " + path + " " + std::to_string(minigameTime) + " " + std::to_string(hoMinigameTime));
}

namespace {

using projecttest::FileBuilder;
using projecttest::MapGameLayout;

void WriteHoMgPuzzleFile(const SHoMgLayout& options, const std::string& folder) {
    FileBuilder file;
    auto root = file.Add<zk::CWidget>("PuzzleRoot");
    auto puzzle = file.Add<CHoMgPuzzle>("Puzzle", root->GetObjectSelf());
    puzzle->m_Active = options.storedActive;
    puzzle->m_FirstTimeStarted = !options.storedActive;
    file.Save(folder, "puzzle.morlmap");
}

void LayOutHoMgGame(const SHoMgLayout& options, MapGameLayout& layout) {
    layout.content->m_StartupHierarchy = layout.Location("Room", "room.morlmap");
    layout.Location("Hall", "hall.morlmap");
    FileBuilder hud;
    // Room for the labels, so that the list places them.
    std::shared_ptr<zk::CHOInventory> inventory = projecttest::AddHudInventory(layout, hud).inventory;
    inventory->SetWidth(600.0f);
    inventory->SetHeight(120.0f);
    auto puzzleFile = layout.file.Node<zk::CProject_CustomMap>("PuzzleFile", "puzzle.morlmap", layout.content);
    hud.Save(layout.folder, "hud.morlmap");

    projecttest::WriteHuntRoomAndHall(layout, kHoMgItemCount, puzzleFile);

    WriteHoMgPuzzleFile(options, layout.folder);
}

}  // namespace

HoMgGame::HoMgGame(const SHoMgLayout& layout)
    : MapGame([layout](MapGameLayout& written) { LayOutHoMgGame(layout, written); }) {
    io = zk::CIOManager::GetInstance();
    m_PreviousIO = zk::GetIOManager();
    zk::SetIOManager(io);
    if (project && project->GetGameContent()) project->GetGameContent()->SetInactive(true);
}

HoMgGame::~HoMgGame() {
    if (io) io->WaitForIdle();
    Close();
    zk::SetIOManager(m_PreviousIO);
}

std::shared_ptr<zk::CHOInstance> HoMgGame::Hunt() const { return In<zk::CHOInstance>("Hunt"); }

std::shared_ptr<zk::CHOInventory> HoMgGame::Inventory() const {
    return zk::CHOInventory::FindHoInventory(false, false);
}

std::shared_ptr<CHoMgPuzzle> HoMgGame::Puzzle() const { return In<CHoMgPuzzle>("Puzzle"); }

bool HoMgGame::EnterRoomAndLoad() {
    if (!Enter("Room")) return false;
    for (int frame = 0; frame < 200 && !Puzzle(); ++frame) {
        if (io) io->WaitForIdle();
        Frames(1);
    }
    Frames(1);
    std::shared_ptr<CHoMgPuzzle> puzzle = Puzzle();
    if (puzzle) puzzle->scene = Hunt();
    return puzzle != nullptr;
}

void HoMgGame::SetGameTime(uint32_t milliseconds) {
    if (project && project->GetGameContent()) project->GetGameContent()->SetPlayTime(milliseconds);
}

void HoMgGame::FindItem(int index) {
    auto item = In<zk::CHOItemBase>(projecttest::ShelfItemName(index));
    if (!item || item->IsItemFound()) return;
    item->PickItem();
    if (!item->IsItemInInventory()) item->PerformOnFinishedFlightToInventory();
}

void HoMgGame::FindAllItems() {
    for (int i = 0; i < kHoMgItemCount; ++i) FindItem(i);
}

std::vector<std::shared_ptr<zk::CLabel>> HoMgGame::Labels() const {
    std::vector<std::shared_ptr<zk::CLabel>> labels;
    std::shared_ptr<zk::CHOInventory> inventory = Inventory();
    if (!inventory) return labels;
    for (zk::CHierarchyObject* child : inventory->GetChildren())
        if (auto label = zk::rtti_pointer_cast<zk::CLabel>(child->GetSelf())) labels.push_back(label);
    return labels;
}

}  // namespace homg
