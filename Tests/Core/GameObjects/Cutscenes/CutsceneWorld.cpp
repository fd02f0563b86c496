#include "Tests/Core/GameObjects/Cutscenes/CutsceneWorld.h"

#include "Core/Source/GameObjects/Actions/Scene/InvokeCutsceneAction.h"
#include "Core/Source/GameObjects/Cutscenes/CutsceneInvoker.h"
#include "Core/Source/GameObjects/HUD.h"
#include "Core/Source/Morl.h"
#include "Core/Source/Objects/Scenario.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/RTTI/RttiSystem.h"
#include "Core/Source/Widgets/Panel.h"
#include "Tests/Support/FileContents.h"
#include "Tests/Support/Game/MapParts.h"
#include "Tests/Support/Core/SceneEditing.h"
#include "Tests/Support/GameFiles.h"
#include "Tests/Support/Renderer/NullRenderer.h"

#include <gtest/gtest.h>

namespace cutscenetest {

const char* const kCutsceneEvents[6] = {"OnStepForward", "OnSkip",        "OnFinished",
                                        "OnScenarioPlay", "OnScenarioEnd", "OnCutscenePlay"};

namespace {

void LayOutCutscene(projecttest::MapGameLayout& layout, const CutsceneGame::Lay& lay,
                    const CutsceneOptions& options) {
    layout.file.project->m_NativeResolution = 0;
    layout.content->m_StartupHierarchy = layout.Location("Level1", "level1.morlmap");
    projecttest::FileBuilder file;
    auto scene = projecttest::AddShownScene(file, "Level1Scene");
    auto cutsceneLayer = file.Add<zk::CWidget>("CutsceneLayer", scene);
    if (options.hud) {
        auto hud = file.Add<zk::CHUD>("HUD", scene);
        auto bars = file.Add<zk::CWidget>("Blackbars", hud);
        bars->Hide();
        hud->m_BlackbarsWidget = bars;
        // Above the cut-scene layer, as the skip button must be over the
        // full-screen invoker to take the click.
        auto skipLayer = file.Add<zk::CWidget>("SkipLayer", scene);
        auto skip = projecttest::AddPlaced<zk::CWidget>(file, "CutsceneSkip", skipLayer,
                                                        zk::vec2{900.0f, 700.0f}, zk::vec2{100.0f, 50.0f});
        skip->Hide();
        hud->m_CutsceneSkipButton = skip;
        auto button = file.Add<zk::CWidget>("CutsceneButton", hud);
        button->Hide();
        hud->m_CutsceneButtonRef = button;
        hud->m_CutsceneParent = cutsceneLayer;
    }
    projecttest::AddPlaced<zk::CWidget>(file, "Lamp", scene, zk::vec2{100.0f, 100.0f}, zk::vec2{50.0f, 50.0f});
    auto holder = file.Add<zk::CWidget>("Holder", scene);
    zk::ClassTypeInfoPtr type = zk::CRTTISystem::FindType(options.invokerClass, false);
    EXPECT_TRUE(type) << options.invokerClass;
    auto invoker = zk::rtti_pointer_cast<zk::CCutsceneInvoker>(
        zk::CHierarchyObject::From(file.Get()->CreateObject(type, "Invoker", holder))->GetSelf());
    ASSERT_TRUE(invoker);
    // As a designer leaves it: hidden until it plays.
    invoker->Hide();
    for (const char* event : kCutsceneEvents)
        projecttest::AddLogNote(file, std::string(event) + "_note", invoker->GetObjectSelf(), event);
    CutsceneMap map{file, layout.folder, scene, invoker};
    if (lay) lay(map);
    file.Save(layout.folder, "level1.morlmap", options.twin);
}

}  // namespace

std::shared_ptr<zk::CInvokeCutsceneAction> CutsceneMap::Step(const std::string& name,
                                                             const std::shared_ptr<zk::CHierarchyObject>& target) {
    auto step = file.Add<zk::CInvokeCutsceneAction>("Scenarios_" + name, invoker->GetObjectSelf());
    if (step && target) step->m_Target = target;
    return step;
}

std::shared_ptr<zk::CScenario> CutsceneMap::Scenario(const std::string& name, float seconds) {
    if (seconds <= 0.0f) return file.Add<zk::CScenario>(name, scene);
    auto widened = file.Add<zk::CWidget>(name + "Target", scene);
    return projecttest::AddWidthRun(file, name, scene, *widened, seconds);
}

std::shared_ptr<zk::CPanel> CutsceneMap::Animation(const std::string& name) {
    ZarnelTest::WriteFileBytes(folder + "/" + name + ".png", ZarnelTest::SolidPng(64, 16, 0xFF00FF00u));
    ZarnelTest::WriteFileBytes(folder + "/" + name + ".morlimage",
                               ZarnelTest::StripAnimation(name + ".png", 4, "10"));
    auto panel = file.Add<zk::CPanel>(name, scene);
    if (panel) ZarnelTest::SetField(*panel, "Texture Name", name + ".morlimage");
    return panel;
}

CutsceneGame::CutsceneGame(const Lay& lay, const CutsceneOptions& options)
    : m_Window(std::make_unique<ZarnelTest::FixedSizeHost>(1024, 768)),
      m_Game([lay, options](projecttest::MapGameLayout& layout) { LayOutCutscene(layout, lay, options); }) {
    EXPECT_TRUE(ZarnelTest::UseNullRendererOverEngineFiles(m_Window.get(), zk::CMorl::Instance()));
    m_Entered = static_cast<bool>(m_Game.Enter("Level1"));
    if (std::shared_ptr<zk::CCutsceneInvoker> invoker = Invoker()) {
        EXPECT_TRUE(m_Heard.Listen(invoker, {"OnCutscenePlay", "OnFinished"}));
        for (const char* event : kCutsceneEvents)
            EXPECT_TRUE(m_Heard.Listen(In<zk::CHierarchyObject>(std::string(event) + "_note"), {"OnFired"}));
    }
    log.Clear();
}

std::shared_ptr<zk::CCutsceneInvoker> CutsceneGame::Invoker() const { return In<zk::CCutsceneInvoker>("Invoker"); }

std::vector<std::string> CutsceneGame::Take() {
    std::vector<std::string> heard = m_Heard.Heard();
    m_Heard.Clear();
    return heard;
}

}  // namespace cutscenetest
