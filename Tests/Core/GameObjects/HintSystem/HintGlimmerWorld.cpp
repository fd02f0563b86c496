#include "Tests/Core/GameObjects/HintSystem/HintGlimmerWorld.h"

#include "Core/Source/GameObjects/Actions/ActionLogic.h"
#include "Core/Source/GameObjects/Actions/SetStateAction.h"
#include "Core/Source/GameObjects/ActiveElement.h"
#include "Core/Source/GameObjects/HintSystem/GlimmerableWrapper.h"
#include "Core/Source/GameObjects/HintSystem/HintSystem.h"
#include "Core/Source/GameObjects/Map/GameMap.h"
#include "Core/Source/GameObjects/Zoom/ZoomContent.h"
#include "Core/Source/GameObjects/Zoom/ZoomScene.h"
#include "Core/Source/Input/LowLevelInput.h"
#include "Core/Source/Input/NewInput.h"
#include "Core/Source/Profile/IProfile.h"
#include "Core/Source/ProjectObjects/ProjectSettings.h"
#include "Core/Source/Widgets/Widget.h"
#include "Tests/Support/Core/SceneEditing.h"
#include "Tests/Support/Game/ZoomSetUp.h"

#include <gtest/gtest.h>

namespace hgtest {

namespace {

const zk::vec2 kHgScreen{1024.0f, 768.0f};
const std::string kHgGlimmerTail = " is glimmering";

// The last part of a dotted path.
std::string HgLastPart(const std::string& path) {
    const size_t dot = path.rfind('.');
    return dot == std::string::npos ? path : path.substr(dot + 1);
}

}  // namespace

std::shared_ptr<zk::CZoomContent> HgFiles::Content(const std::string& name) {
    auto content = InYard<zk::CZoomContent>(name, {300.0f, 200.0f}, {}, zk::vec2{400.0f, 300.0f});
    if (content) content->SetVisible(false);
    return content;
}

std::shared_ptr<zk::CActiveElement> HgFiles::Progressing(projecttest::FileBuilder& map, const std::string& name,
                                                         const zk::HierarchyObjectPtr& parent, const zk::vec2& at) {
    auto element = projecttest::AddPlaced<zk::CActiveElement>(map, name, parent, at, zk::vec2{100.0f, 80.0f});
    if (!element) return element;
    auto turn = map.Add<zk::CSetStateAction>("OnUse_Turn", element->GetObjectSelf());
    if (turn) turn->m_Target = element->GetSelf();
    return element;
}

HgGame::HgGame(const HgLayout& layout, const HgSettings& settings)
    : HintGame([&](projecttest::MapGameLayout& written) {
          auto yardNode = written.Location("Yard", "yard.morlmap");
          auto shedNode = written.Location("Shed", "shed.morlmap");
          written.content->m_StartupHierarchy = yardNode;
          projecttest::FileBuilder yard;
          projecttest::FileBuilder shed;
          auto yardScene = projecttest::AddShownScene(yard, "YardScene");
          auto shedScene = projecttest::AddShownScene(shed, "ShedScene");
          yard.Add<zk::CHintSystem>("Hints", yardScene->GetObjectSelf());
          HgFiles files{written, yard, yardScene, shed, shedScene, yardNode, shedNode};
          if (layout) layout(files);
          auto zooms = yard.Add<zk::CZoomScene>("Zooms", yardScene->GetObjectSelf());
          if (zooms) ZarnelTest::SetField(*zooms, "ZoomSceneMigratedFlag", "true");
          yard.Add<zk::CGameMap>("Map", yardScene->GetObjectSelf());
          yard.Save(written.folder, "yard.morlmap");
          shed.Save(written.folder, "shed.morlmap");
      }) {
    UsePointer(std::make_shared<ZarnelTest::PointerInputSource>(kHgScreen));
    m_Ready = static_cast<bool>(Enter("Yard")) && Hints() && Zooms();
    if (m_Ready) EXPECT_TRUE(zktest::ReadyZoomScene(Zooms()));
    // The player's difficulty values, applied as the difficulty settings
    // apply a change.
    std::shared_ptr<zk::IProfile> profile = UseRealProfile();
    if (profile && Hints()) {
        zk::SDifficultyParameters& parameters = profile->GetDifficultyParameters();
        parameters.GlimmerInterval = settings.interval;
        parameters.GlimmeringEnabled = settings.enabled;
        Hints()->OnDifficultySettingsUpdate();
    }
    // No progress carried in from the start.
    zk::CActionLogic::ResetFakeFireState();
    m_LogSeen = log.Size();
}

// Closed while the log capture still listens.
HgGame::~HgGame() { Close(); }

std::shared_ptr<zk::CHintSystem> HgGame::Hints() const { return In<zk::CHintSystem>("Hints"); }
std::shared_ptr<zk::CZoomScene> HgGame::Zooms() const { return In<zk::CZoomScene>("Zooms"); }
std::shared_ptr<zk::CGameMap> HgGame::Map() const { return In<zk::CGameMap>("Map"); }

std::shared_ptr<zk::CHierarchy> HgGame::Shed() const {
    std::shared_ptr<zk::CProject_Hierarchy> node = Node("Shed");
    return node ? project->GetHierarchyForNode(node.get()) : nullptr;
}

void HgGame::Advance(double seconds) {
    for (double done = 0.0; done < seconds - 1e-6; done += kHgFrame) Frames(1, kHgFrame);
}

bool HgGame::RunToNextGlimmer(double timeout) {
    std::shared_ptr<zk::CHintSystem> hints = Hints();
    if (!hints) return false;
    for (double done = 0.0; done < timeout; done += kHgFrame) {
        const float before = hints->GetGlimmerTimer();
        Frames(1, kHgFrame);
        if (hints->GetGlimmerTimer() < before) return true;
    }
    return false;
}

std::vector<std::string> HgGame::TakeGlimmers() {
    std::vector<zk::TestSupport::CapturedLogEntry> entries = log.Entries();
    std::vector<std::string> names;
    for (size_t i = m_LogSeen; i < entries.size(); ++i) {
        const std::string& message = entries[i].message;
        if (message.size() > kHgGlimmerTail.size() &&
            message.compare(message.size() - kHgGlimmerTail.size(), kHgGlimmerTail.size(), kHgGlimmerTail) == 0)
            names.push_back(HgLastPart(message.substr(0, message.size() - kHgGlimmerTail.size())));
    }
    m_LogSeen = entries.size();
    return names;
}

std::vector<std::string> HgGame::Queue() const {
    std::vector<std::string> names;
    std::shared_ptr<zk::CHintSystem> hints = Hints();
    if (!hints) return names;
    for (const std::shared_ptr<zk::CGlimmerableWrapper>& entry : hints->GetGlimmerQueue()) {
        std::shared_ptr<zk::CHierarchyObject> object = entry ? entry->GetObject() : nullptr;
        names.push_back(object ? object->GetName() : std::string("(gone)"));
    }
    return names;
}

void HgGame::OpenZoom(const std::string& content) {
    zktest::OpenZoomAtOnce(Zooms(), projecttest::FindNamed(Current(), content));
}

void HgGame::CloseZoom() { zktest::CloseZoomAtOnce(Zooms()); }

void HgGame::ClickOn(const std::string& name) {
    std::shared_ptr<zk::CWidget> widget = In<zk::CWidget>(name);
    ASSERT_TRUE(widget) << name;
    const zk::vec2 at = widget->LocalToGlobal(zk::vec2{widget->GetWidth() / 2.0f, widget->GetHeight() / 2.0f}, true);
    source->cursor = at;
    Click(at);
}

::testing::AssertionResult HgGame::SaveAndRestart() {
    ::testing::AssertionResult entered = RestartFromSave("Yard", kHgFrame);
    m_LogSeen = log.Size();
    return entered;
}

}  // namespace hgtest
