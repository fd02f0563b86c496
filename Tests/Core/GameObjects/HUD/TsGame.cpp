#include "Tests/Core/GameObjects/HUD/TsGame.h"

#include "Core/Source/FileSystem/FileSystem.h"
#include "Core/Source/GameObjects/MinigameDescriptionLabel.h"
#include "Core/Source/GameObjects/SaveIndicator.h"
#include "Core/Source/GameObjects/Subtitle.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Morl.h"
#include "Core/Source/Objects/Scenario.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/ProjectObjects/ProjectFileLoader.h"
#include "Core/Source/Widgets/Panel.h"
#include "Tests/Audio/AudioFixtures.h"
#include "Tests/Support/Core/SceneEditing.h"
#include "Tests/Support/FileContents.h"
#include "Tests/Support/Game/MapParts.h"

#include <gtest/gtest.h>

namespace hudtest {

using projecttest::FileBuilder;
using projecttest::IdOf;
using ZarnelTest::SetField;

namespace {

struct STsIndicatorLayout {
    const char* name;
    bool widget;
    float minimumVisibleTime;
    float animationSeconds;  // 0: no animation
};

constexpr STsIndicatorLayout kTsIndicators[] = {
    {"Plain", true, 0.0f, 0.0f},
    {"Timed", true, 1.0f, 0.0f},
    {"Looped", true, 0.0f, 2.0f},
    {"Bare", false, 0.0f, 0.0f},
};

constexpr const char* kTsIndicatorEvents[] = {"WillStart", "WasStarted", "WillStop", "WasStopped"};

std::shared_ptr<zk::CSaveIndicator> TsAddIndicator(FileBuilder& map, const zk::HierarchyObjectPtr& scene,
                                                   const STsIndicatorLayout& row) {
    const std::string name = row.name;
    auto indicator = map.Add<zk::CSaveIndicator>(name, scene);
    EXPECT_TRUE(indicator) << name;
    if (!indicator) return nullptr;
    SetField(*indicator, "Minimum Visible Time", std::to_string(row.minimumVisibleTime));
    for (const char* event : kTsIndicatorEvents)
        projecttest::AddLogNote(map, std::string(event) + "_Note", indicator->GetObjectSelf(), name + " " + event);
    if (!row.widget) return indicator;
    auto icon = projecttest::AddPlaced<zk::CPanel>(map, name + "Icon", scene, {900, 700}, {64, 64});
    SetField(*icon, "Color", "1:1:1:0");
    SetField(*indicator, "Indicator", IdOf(*icon));
    if (row.animationSeconds > 0.0f) {
        auto spin = projecttest::AddWidthRun(map, name + "Spin", scene, *icon, row.animationSeconds);
        SetField(*indicator, "Animation", IdOf(*spin));
    }
    return indicator;
}

std::shared_ptr<zk::CHierarchyObject2D> TsAddHook(FileBuilder& map, const std::string& name,
                                                  const zk::HierarchyObjectPtr& scene, float x) {
    return projecttest::AddPlaced<zk::CPanel>(map, name, scene, {x, 300}, {4, 4});
}

std::shared_ptr<zk::CMinigameDescriptionLabel> TsAddDescription(FileBuilder& map, const std::string& name,
                                                                const zk::HierarchyObjectPtr& parent,
                                                                zk::CHierarchyObject* hookA,
                                                                zk::CHierarchyObject* hookB, float width = 50.0f) {
    auto label = map.Add<zk::CMinigameDescriptionLabel>(name, parent);
    EXPECT_TRUE(label) << name;
    if (!label) return nullptr;
    // The pivot first: a pivot change keeps the corner where it is.
    label->SetPivot({10, 5});
    label->SetPosition({0, 400});
    label->SetWidth(width);
    label->SetHeight(20);
    if (hookA) SetField(*label, "Resize Hook A", IdOf(*hookA));
    if (hookB) SetField(*label, "Resize Hook B", IdOf(*hookB));
    return label;
}

void TsAddDescriptions(FileBuilder& map, const zk::HierarchyObjectPtr& scene) {
    auto hookA = TsAddHook(map, "HookA", scene, 200.2f);
    auto hookB = TsAddHook(map, "HookB", scene, 300.9f);
    auto plate = projecttest::AddPlaced<zk::CPanel>(map, "Plate", scene, {0, 0}, {1024, 768})->GetObjectSelf();
    TsAddDescription(map, "Fitted", plate, hookA.get(), hookB.get());
    TsAddDescription(map, "OneHook", plate, hookA.get(), nullptr);
    TsAddDescription(map, "Sized", plate, hookA.get(), hookB.get(), 100.0f);
    TsAddDescription(map, "Loose", scene, hookA.get(), hookB.get());
    auto board = projecttest::AddPlaced<zk::CPanel>(map, "Board", scene, {100, 100}, {400, 300});
    board->SetScale({2, 2});
    auto farA = TsAddHook(map, "FarA", scene, 300.0f);
    auto farB = TsAddHook(map, "FarB", scene, 500.6f);
    TsAddDescription(map, "Scaled", board->GetObjectSelf(), farA.get(), farB.get());
}

void TsWriteVoices(const std::string& game) {
    ZarnelTest::WriteFileBytes(game + "/tone.wav", audiotest::SquareWave(3.0f, 50, 12000));
    ZarnelTest::WriteFileBytes(game + "/LINE_A.snd",
                               "<Sound><CSample><CSampleFile FileName=\"tone.wav\"/></CSample></Sound>");
    // Beside the game folder: a caption that climbs out of it would reach it.
    ZarnelTest::WriteFileBytes(game + "/../outside.snd",
                               "<Sound><CSample><CSampleFile FileName=\"Game/tone.wav\"/></CSample></Sound>");
}

}  // namespace

void TsGame::Lay(projecttest::MapGameLayout& layout) {
    layout.Location("Room", "room.morlmap");
    FileBuilder map;
    auto scene = projecttest::AddShownScene(map, "RoomScene")->GetObjectSelf();
    std::shared_ptr<zk::CSaveIndicator> shown;
    for (const STsIndicatorLayout& row : kTsIndicators) {
        auto indicator = TsAddIndicator(map, scene, row);
        if (!shown) shown = indicator;
    }
    ASSERT_TRUE(shown);
    SetField(*layout.file.project, "Save Indicator", IdOf(*shown));
    auto speaker = projecttest::AddPlaced<zk::CSubtitle>(map, "Speaker", scene, {100, 700}, {800, 40});
    speaker->SetVisible(false);
    TsAddDescriptions(map, scene);
    map.Save(layout.folder, "room.morlmap");
    TsWriteVoices(layout.folder);
}

TsGame::TsGame() : MapGame(&TsGame::Lay) { EXPECT_TRUE(GameAudioDevice::Open(world.fileSystem)); }

TsGame::~TsGame() {
    if (m_Again) m_Again->Finalize();
}

std::shared_ptr<zk::CHierarchy> TsGame::LoadRoomAgain(bool editorMode) {
    if (m_Again) m_Again->Finalize();
    m_Again = zk::CMorl::Morl()->CreateHierarchy(editorMode, false);
    EXPECT_TRUE(m_Again && m_Again->Load(zk::ResolveGameFilePath("room.morlmap"), true));
    return m_Again;
}

}  // namespace hudtest
