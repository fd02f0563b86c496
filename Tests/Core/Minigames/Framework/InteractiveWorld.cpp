// The interactive-object base's cases' world.

#include "Tests/Core/Minigames/Framework/InteractiveWorld.h"

#include "Core/Source/GameObjects/Zoom/ZoomContent.h"
#include "Core/Source/Minigames/Core/BaseInteractiveObject.h"
#include "Core/Source/Minigames/Core/BaseInteractiveObjectHintHook.h"
#include "Core/Source/Minigames/Core/MinigameObject.h"
#include "Core/Source/Widgets/Widget.h"
#include "Tests/Support/FileContents.h"
#include "Tests/Support/Game/MapGame.h"
#include "Tests/Support/Game/MapParts.h"
#include "Tests/Support/GameFiles.h"
#include "Tests/Support/Minigames/KitBuilders.h"
#include "Tests/Support/Minigames/KitJournal.h"
#include "Tests/Support/Minigames/KitRecordAction.h"

namespace iktest {

namespace {

const std::vector<std::string> kIkEvents = {"OnStart", "OnFinished", "OnShowHint"};
const std::vector<std::string> kIkTriggers = {"Minigame started", "Minigame stopped", "Minigame finished",
                                              "Minigame skipped"};

mgkit::WorldOptions IkWorldOptions() {
    mgkit::WorldOptions options;
    options.layout = [](projecttest::MapGameLayout& layout) {
        projecttest::AddMechanicsSounds(layout.file, {{"Minigame_Finishing", "minigame.wav"}});
        ZarnelTest::WriteFileBytes(layout.folder + "/" + kIkTorchTexture, ZarnelTest::SolidPng(8, 8, 0xFF2060C0u));
    };
    return options;
}

void IkLayOut(mgkit::World& world, const IkOptions& options) {
    const zk::HierarchyObjectPtr scene = world.RoomScene();
    auto puzzle = mgkit::AddTestInteractive(scene, "Puzzle", 4, {112, 20}, kIkTorchTexture);
    ASSERT_TRUE(puzzle);
    puzzle->m_PlaysMechanicsSounds = options.mechanicsSounds;
    puzzle->m_FollowPointerHold = options.followPointer;
    puzzle->m_Finished = options.writtenFinished;
    mgkit::AddRecordActions(*puzzle, kIkEvents);
    auto plain = mgkit::As<zk::CBaseInteractiveObject>(
        mgkit::AddWidget(scene, "CBaseInteractiveObject", "Plain", {600, 560}, {200, 150}));
    ASSERT_TRUE(plain);
    // Stored with "No Input" clear, as a tool may store it: the load sets it.
    plain->SetNoInput(false);
    mgkit::AddRecordActions(*plain, kIkEvents);
    mgkit::AddPiece(plain->GetObjectSelf(), "PlainPiece", {20, 20}, {60, 60}, kIkTorchTexture);
    mgkit::AddWidget(scene, "CButton", "Button", {100, 720}, {80, 40});
    mgkit::AddWidget(scene, "CImageButton", "ImageButton", {250, 720}, {80, 40});
    mgkit::AddWidget(scene, "CLocationSwitcher", "Switcher", {400, 720}, {80, 40});
    mgkit::AddWidget(scene, "CPanel", "Panel", {550, 720}, {80, 40});
    auto zoom = mgkit::As<zk::CZoomContent>(mgkit::AddWidget(scene, "CZoomContent", "Zoom", {0, 430}, {1024, 120}));
    ASSERT_TRUE(zoom);
    auto inZoom = mgkit::AddTestInteractive(zoom->GetObjectSelf(), "ZoomPuzzle", 2, {112, -40}, kIkTorchTexture);
    ASSERT_TRUE(inZoom);
    mgkit::AddRecordActions(*inZoom, kIkEvents);
}

}  // namespace

IkWorld::IkWorld(const IkOptions& options) : m_World(std::make_unique<mgkit::World>(IkWorldOptions())) {
    IkLayOut(*m_World, options);
    EXPECT_TRUE(m_World->Start(options.startInRoom ? mgkit::kRoom : mgkit::kHall));
    for (const char* name : {"Puzzle", "Plain", "ZoomPuzzle"})
        if (auto object = m_World->Find<zk::CHierarchyObject>(name))
            EXPECT_TRUE(m_World->ListenTo(object, kIkTriggers));
}

std::shared_ptr<mgkit::CKitTestInteractive> IkWorld::Puzzle() const {
    return m_World->Find<mgkit::CKitTestInteractive>("Puzzle");
}

std::shared_ptr<zk::CBaseInteractiveObject> IkWorld::Plain() const {
    return m_World->Find<zk::CBaseInteractiveObject>("Plain");
}

std::shared_ptr<mgkit::CKitTestInteractive> IkWorld::ZoomPuzzle() const {
    return m_World->Find<mgkit::CKitTestInteractive>("ZoomPuzzle");
}

std::shared_ptr<zk::CZoomContent> IkWorld::Zoom() const { return m_World->Find<zk::CZoomContent>("Zoom"); }

std::shared_ptr<zk::CWidget> IkWorld::Widget(const std::string& name) const { return m_World->Find<zk::CWidget>(name); }

std::shared_ptr<zk::CMinigameObject> IkWorld::Piece(zk::CHierarchyObject& owner, const std::string& name) const {
    return mgkit::As<zk::CMinigameObject>(owner.FindChild(name));
}

std::shared_ptr<zk::CBaseInteractiveObjectHintHook> IkWorld::Hook(zk::CBaseInteractiveObject& object) {
    return mgkit::As<zk::CBaseInteractiveObjectHintHook>(object.FindChild(zk::CBaseInteractiveObject::kHintHookName));
}

size_t IkWorld::HookCount(zk::CBaseInteractiveObject& object) {
    size_t count = 0;
    for (uint32_t i = 0; i < object.GetChildCount(); ++i)
        count += mgkit::As<zk::CBaseInteractiveObjectHintHook>(object.GetChild(i)) ? 1 : 0;
    return count;
}

std::vector<std::string> IkWorld::Events(const std::string& who) {
    std::vector<std::string> events;
    for (const mgkit::SJournalLine& line : mgkit::Journal::Lines())
        if ((line.kind == "trigger" || line.kind == "action") && line.who == who)
            events.push_back(line.kind + " " + line.what);
    return events;
}

std::vector<std::string> IkWorld::Calls(mgkit::CKitTestInteractive& object) {
    std::vector<std::string> calls;
    for (const mgkit::CKitTestInteractive::SCall& call : object.GetCalls())
        calls.push_back(call.name + (call.active ? " active" : " idle"));
    return calls;
}

bool IkWorld::Admitted(zk::CWidget& widget) const { return m_World->IsAdmitted(widget); }

}  // namespace iktest
