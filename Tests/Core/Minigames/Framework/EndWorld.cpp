// The game of the minigame-end tests and its journal.

#include "Tests/Core/Minigames/Framework/EndWorld.h"

#include "Core/Source/AchievementEventInfo.h"
#include "Core/Source/GameObjects/Comment.h"
#include "Core/Source/GameObjects/HUD.h"
#include "Core/Source/GameObjects/Inventory/Inventory.h"
#include "Core/Source/GameObjects/Inventory/Item.h"
#include "Core/Source/GameObjects/Switchers/LocationSwitcher.h"
#include "Core/Source/GameObjects/Zoom/PopUpContent.h"
#include "Core/Source/GameObjects/Zoom/ZoomContent.h"
#include "Core/Source/GameObjects/Zoom/ZoomGroup.h"
#include "Core/Source/GameObjects/Zoom/ZoomScene.h"
#include "Core/Source/GameObjects/Zoom/ZoomTemplateDescriptor.h"
#include "Core/Source/Minigames/Core/MinigameObject.h"
#include "Core/Source/Morl.h"
#include "Core/Source/Objects/HierarchySwitcher.h"
#include "Core/Source/Objects/Scenario.h"
#include "Core/Source/Objects/ZoomingRectangle.h"
#include "Core/Source/RTTI/Guid.h"
#include "Core/Source/Services/CheatMode.h"
#include "Core/Source/Widgets/Button.h"
#include "Core/Source/Widgets/Label.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"
#include "Tests/Support/Core/SceneEditing.h"
#include "Tests/Support/FileContents.h"
#include "Tests/Support/Game/AchievementEar.h"
#include "Tests/Support/Game/InventoryBar.h"
#include "Tests/Support/Game/MapParts.h"
#include "Tests/Support/Game/ZoomSetUp.h"
#include "Tests/Support/GameFiles.h"
#include "Tests/Support/Minigames/KitHud.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <utility>

namespace endtest {

using namespace zk;
using projecttest::FileBuilder;
using projecttest::MapGameLayout;

ZK_RTTI_IMPLEMENT_NO_FIELDS(CEndGame, CBaseMinigame, 0)
ZK_RTTI_IMPLEMENT(CEndEar, CHierarchyObject, 0)

namespace {

// Everything the journal hears is a message of this form.
constexpr const char* kEndJournalPrefix = "end| ";
constexpr const char* kEndPieceTexture = "piece.png";

void EndNote(const std::string& text) { ZK_LOG_MESSAGE(0, "end| %s", text.c_str()); }

template <class T>
reference_ptr<T> EndRefTo(const std::shared_ptr<T>& object) {
    return reference_ptr<T>(object);
}

// The kit's standard HUD: the skip button, blocked while its progress runs.
void EndLayOutHud(MapGameLayout& layout) {
    layout.file.Node<CProject_HUD>("HUD", "hud.morlmap", layout.content);
    FileBuilder map;
    mgkit::WriteStandardHud(map, mgkit::SHudOptions{});
    map.Save(layout.folder, "hud.morlmap");
}

// The puzzle's pieces: PieceA (with PieceA1 under it), PieceB on a board
// panel, PieceC; each shows "piece.png".
void EndAddPieces(FileBuilder& map, const HierarchyObjectPtr& puzzle) {
    auto a = projecttest::AddPlaced<CMinigameObject>(map, "PieceA", puzzle, {100, 100}, {50, 50});
    auto a1 = projecttest::AddPlaced<CMinigameObject>(map, "PieceA1", a, {0, 0}, {20, 20});
    auto board = projecttest::AddPlaced<CPanel>(map, "Board", puzzle, {300, 100}, {200, 200});
    auto b = projecttest::AddPlaced<CMinigameObject>(map, "PieceB", board, {10, 10}, {50, 50});
    auto c = projecttest::AddPlaced<CMinigameObject>(map, "PieceC", puzzle, {600, 100}, {50, 50});
    for (const auto& piece : {a, a1, b, c}) ZarnelTest::SetField(*piece, "Texture Name", kEndPieceTexture);
}

void EndAddRoomExtras(FileBuilder& map, const HierarchyObjectPtr& scene, CBaseMinigame& puzzle,
                      const std::shared_ptr<CProject_Location>& hall, bool withInventory) {
    auto popup = map.Add<CPopUpContent>("Guidelines", scene);
    popup->SetVisible(false);
    puzzle.m_GuidelinesPopup = EndRefTo(popup);
    auto rectangle = map.Add<CZoomingRectangle>("GameRect", scene);
    puzzle.m_ZoomingRectangle = EndRefTo(rectangle);
    auto switcher = projecttest::AddPlaced<CLocationSwitcher>(map, "ToHall", scene, {0, 700}, {60, 60});
    switcher->m_Target = hall;
    puzzle.m_LocationSwitcher = EndRefTo(switcher);
    map.Add<CZoomContent>("Closeup", scene)->SetVisible(false);
    map.Add<CZoomScene>("Zooms", scene)->m_ZoomSceneMigratedFlag = true;
    auto comment = projecttest::AddPlaced<CComment>(map, "Remark", scene, {200, 600}, {400, 80});
    auto label = projecttest::AddPlaced<CLabel>(map, "RemarkText", comment, {0, 0}, {400, 80});
    ZarnelTest::SetField(*comment, "Comment Text Label", MORL_GUID::ToString(*label->GetGuid()));
    projecttest::AddPlaced<CWidget>(map, "PlainWidget", scene, {900, 600}, {40, 40});
    projecttest::AddPlaced<CButton>(map, "RoomButton", scene, {900, 650}, {40, 40});
    if (!withInventory) return;
    projecttest::AddInventoryBar(map, "Bar", scene);
    map.Add<CItem>("Lamp", scene)->m_Collectable = false;
}

projecttest::MapGame::Layout EndLayOut(const EndOptions& options) {
    return [options](MapGameLayout& layout) {
        layout.content->m_StartupHierarchy = layout.Location("Room", "dusty_room.morlmap");
        auto hall = layout.Location("Hall", "hall.morlmap");
        projecttest::AddMechanicsSounds(layout.file, {{"Minigame_Starting", "minigame.wav"},
                                                      {"Minigame_Finishing", "minigame.wav"},
                                                      {"Minigame_Skipping", "minigame.wav"}});
        EndLayOutHud(layout);
        FileBuilder room;
        auto scene = projecttest::AddShownScene(room, "RoomScene");
        auto puzzle = projecttest::AddPlaced<CEndGame>(room, "Puzzle", scene, {0, 0}, {1024, 768});
        puzzle->m_MinigameTimeModifier = options.timeModifier;
        EndAddPieces(room, puzzle);
        projecttest::AddLogNote(room, "OnSkipped_note", puzzle, "OnSkipped");
        projecttest::AddLogNote(room, "OnFinished_note", puzzle, "OnFinished");
        projecttest::AddLogNote(room, "OnShowHint_note", puzzle, "OnShowHint");
        EndAddRoomExtras(room, scene, *puzzle, hall, options.withInventory);
        auto other = projecttest::AddPlaced<CEndGame>(room, "Other", scene, {0, 0}, {1024, 768});
        projecttest::AddPlaced<CMinigameObject>(room, "OtherPiece", other, {0, 0}, {30, 30});
        room.Save(layout.folder, "dusty_room.morlmap");
        ZarnelTest::WriteFileBytes(layout.folder + "/" + kEndPieceTexture, ZarnelTest::SolidPng(8, 8, 0xFF00FF00u));
        FileBuilder hallMap;
        auto hallScene = projecttest::AddShownScene(hallMap, "HallScene");
        projecttest::AddPlaced<CEndGame>(hallMap, "HallPuzzle", hallScene, {0, 0}, {1024, 768});
        hallMap.Save(layout.folder, "hall.morlmap");
    };
}

}  // namespace

void CEndGame::SkipGame() {
    std::shared_ptr<CZoomScene> zooms = CZoomScene::GetVisibleZoomScene();
    const bool zoomOpen = zooms && zooms->GetCurrentContent();
    std::shared_ptr<CHUD> hud = GetHUD();
    std::shared_ptr<CWidget> button = hud ? hud->GetSkipButton() : nullptr;
    EndNote(std::string("SkipGame zoom ") + (zoomOpen ? "open" : "closed") + " button " +
            (button && button->IsNoInput() ? "blocked" : "free") + (IsSkipping() ? " skipping" : ""));
    if (finishOnSkip) CBaseMinigame::SkipGame();
}

void CEndGame::Hold(const std::shared_ptr<CMinigameObject>& piece, bool followPointer) {
    SetHoldObject(piece);
    SetFollowPointer(followPointer);
    if (!followPointer) {
        SetCursorTextAt(piece->GetTextureName(), vec2{4.0f, 6.0f});
        piece->SetTextureName(std::string());
    }
    RestrictInputToMinigame(true);
}

bool CEndEar::DeclareFields(const ClassTypeInfoPtr& type) {
    DeclareFunction(type, "Heard", &CEndEar::Heard);
    return true;
}

void CEndEar::Heard() { EndNote(GetName()); }

EndAnimator::EndAnimator(std::string name, float duration)
    : CForwarder(std::weak_ptr<CHierarchyObject2D>()), m_Name(std::move(name)), m_Left(duration) {}

void EndAnimator::Finish() {
    EndNote("finish " + m_Name);
    m_Finished = true;
}

void EndAnimator::Update(float timeStep) {
    steps.push_back(timeStep);
    m_Left -= timeStep;
    if (m_Left <= 1e-6f) m_Finished = true;
}

EndWorld::EndWorld(const EndOptions& options)
    : game(EndLayOut(options)),
      m_Ears(CMorl::Morl()->CreateHierarchy(false, false)),
      m_CheatsBefore(AreCheatsEnabled()) {
    reporter->listener = [](const projecttest::SMinigameReport& report) {
        EndNote(report.event + " " + report.subject);
    };
    pack->tracker->listener = [](const projecttest::SMinigameReport& report) {
        if (report.event == "custom")
            EndNote("custom " + report.subject + " " + report.value);
        else
            EndNote("pack " + report.event + " " + report.subject);
    };
    m_AchievementEar =
        std::make_unique<projecttest::AchievementEar>("EndAchievements", [this](const SAchievementEventInfo& info) {
            if (info.category != EAchievementCategory::Minigame) return;
            m_Achievements.push_back(std::to_string(info.event) + "/" + std::to_string(info.attribute));
        });
}

EndWorld::~EndWorld() {
    m_AchievementEar.reset();
    SetCheatsEnabled(m_CheatsBefore);
    if (m_Ears) m_Ears->Finalize();
}

bool EndWorld::EnterRoom() {
    if (!game.Enter("Room")) return false;
    // The zoom scene's template, in which the guidelines pop-up shows.
    std::shared_ptr<CPopUpContent> guidelines = In<CPopUpContent>("Guidelines");
    if (guidelines) guidelines->m_ContentTemplate = zktest::ReadyZoomScene(In<CZoomScene>("Zooms"));
    puzzle = In<CEndGame>("Puzzle");
    return puzzle != nullptr && Hud() != nullptr;
}

std::shared_ptr<CMinigameObject> EndWorld::Piece(const std::string& name) const { return In<CMinigameObject>(name); }

std::shared_ptr<CHUD> EndWorld::Hud() const { return In<CHUD>("HUD"); }

std::vector<std::string> EndWorld::Journal() const {
    static const std::string kSound = "Playing mechanics sound ";
    std::vector<std::string> lines;
    for (const TestSupport::CapturedLogEntry& entry : m_Log.Entries()) {
        if (entry.kind != 'm') continue;
        const std::string& message = entry.message;
        if (message.rfind(kEndJournalPrefix, 0) == 0)
            lines.push_back(message.substr(std::string(kEndJournalPrefix).size()));
        else if (message.rfind(kSound, 0) == 0)
            lines.push_back("sound " + message.substr(kSound.size()));
        else if (message.rfind("Skipping MG ", 0) == 0 || message.rfind("Skip of MG ", 0) == 0)
            lines.push_back("log " + message);
        else if (entry.function.find("CLogDebugInfoAction") != std::string::npos)
            lines.push_back("note " + message);
    }
    return lines;
}

std::shared_ptr<CEndEar> EndWorld::MakeEar(const std::string& name) {
    return projecttest::HeldAs<CEndEar>(m_Ears->CreateObject(CEndEar::GetStaticTypeInfo(), name, nullptr));
}

bool EndWorld::Listen(const std::shared_ptr<CHierarchyObject>& source, const std::vector<std::string>& triggers) {
    if (!source) return false;
    bool connected = true;
    for (const std::string& trigger : triggers) {
        std::shared_ptr<CEndEar> ear = MakeEar(source->GetName() + "." + trigger);
        connected = ear && source->ConnectTriggerTo(trigger, ear, "Heard") && connected;
    }
    return connected;
}

void EndWorld::Launch(const std::shared_ptr<CEndGame>& minigame) {
    minigame->LaunchGame();
    game.Frames(2);
}

}  // namespace endtest
