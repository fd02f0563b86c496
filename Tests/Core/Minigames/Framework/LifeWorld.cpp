// The game of the minigame base's own tests and its probe minigame.

#include "Tests/Core/Minigames/Framework/LifeWorld.h"

#include "Core/Source/AchievementEventInfo.h"
#include "Core/Source/GameObjects/Dialogs/MGHelpDialog.h"
#include "Core/Source/GameObjects/HUD.h"
#include "Core/Source/GameObjects/Zoom/ZoomContent.h"
#include "Core/Source/GameObjects/Visual/AnimationObject.h"
#include "Core/Source/InputObjects/GamepadInput.h"
#include "Core/Source/Objects/NonWideScene2D.h"
#include "Core/Source/Objects/Scenario.h"
#include "Core/Source/Profile/IProfile.h"
#include "Core/Source/ProjectObjects/ProjectGameContent.h"
#include "Core/Source/ProjectObjects/ProjectSettings.h"
#include "Core/Source/RTTI/Guid.h"
#include "Core/Source/Widgets/DynamicLabel.h"
#include "Core/Source/Widgets/Label.h"
#include "Core/Source/Widgets/Panel.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Tests/Support/Core/SceneEditing.h"
#include "Tests/Support/Game/AchievementEar.h"
#include "Tests/Support/Game/MapParts.h"
#include "Tests/Support/Game/TriggerEar.h"

#include <gtest/gtest.h>

#include <utility>

namespace lifetest {

using projecttest::FileBuilder;
using projecttest::MapGameLayout;

ZK_RTTI_IMPLEMENT_NO_FIELDS(CLifeProbeGame, CBaseMinigame, 0)

namespace {

std::string LifeProbeState(const CLifeProbeGame& game, const char* what) {
    return std::string(what) + " init=" + (game.IsFirstTimeInitialized() ? "1" : "0") +
           " started=" + (game.IsFirstTimeStarted() ? "1" : "0") + " active=" + (game.m_Active ? "1" : "0");
}

// The HUD map: a HUD whose help label and help dialog label carry fonts of
// their own, and whose skip progress plays on an animation object.
void LifeWriteHudMap(const std::string& folder, bool withHelpLabel) {
    FileBuilder hud;
    auto scene = hud.Add<zk::CNonWideScene2D>("HUDScene");
    auto made = hud.Add<zk::CHUD>("HUD", scene);
    auto help = hud.Add<zk::CLabel>("Help Label", made);
    auto dialog = hud.Add<zk::CMGHelpDialog>("MG Help", made);
    auto dialogLabel = dialog ? hud.Add<zk::CDynamicLabel>("Context Label", dialog) : nullptr;
    auto progress = hud.Add<zk::CAnimationObject>("Skip Progress", made);
    auto progressScenario = progress ? hud.Add<zk::CScenario>("Skip Progress Scenario", progress) : nullptr;
    auto bar = hud.Add<zk::CPanel>("Skip Progress Bar", made);
    ASSERT_TRUE(made && help && dialogLabel && progressScenario && bar);
    projecttest::AddWidthTrack(hud, *progressScenario, *bar);
    ZarnelTest::SetField(*help, "Font Name", "MinigameHelpFont");
    ZarnelTest::SetField(*dialogLabel, "Font Name", "HelpDialogFont");
    dialog->m_ContextDynamicLabel = zk::reference_ptr<zk::CDynamicLabel>(dialogLabel->GetSelf());
    progress->SetScenario(progressScenario);
    if (withHelpLabel) made->m_HelpLabel = zk::reference_ptr<zk::CLabel>(help->GetSelf());
    made->m_MGHelpDialog = zk::reference_ptr<zk::CMGHelpDialog>(dialog->GetSelf());
    made->m_SkipProgressAnimation = zk::reference_ptr<zk::CAnimationObject>(progress->GetSelf());
    hud.Save(folder, "hud.morlmap");
}

// The attic: the puzzle (in its zoom when asked), an ear per heard event
// list called by the list, and the gamepad controller the puzzle drives.
void LifeWriteAtticMap(const std::string& folder, const LifeOptions& options) {
    FileBuilder attic;
    auto scene = attic.Add<zk::CNonWideScene2D>("AtticScene");
    zk::HierarchyObjectPtr parent = scene;
    if (options.zoomed) {
        auto zoom = attic.Add<zk::CZoomContent>("Closeup", scene);
        ASSERT_TRUE(zoom);
        zoom->SetVisible(false);
        parent = zoom;
    }
    auto puzzle = attic.Add<CLifeProbeGame>("Puzzle", parent);
    ASSERT_TRUE(puzzle);
    puzzle->m_DontTouchHUD = options.dontTouchHUD;
    puzzle->m_MinigameTimeModifier = options.timeModifier;
    puzzle->m_HelpText = options.helpText;
    if (options.savedRunning) {
        puzzle->m_Active = true;
        puzzle->m_WasLeaved = true;
        puzzle->m_FirstTimeInitialized = false;
        puzzle->m_FirstTimeStarted = false;
        puzzle->m_PlayTime = 1500;
    }
    for (const std::string& event : kLifeHeardEvents) {
        auto ear = attic.Add<projecttest::CTriggerEar>("Ear " + event, scene);
        ASSERT_TRUE(ear);
        projecttest::AddCallAction(attic, event + "_Ear", puzzle->GetObjectSelf(), *ear, "Heard");
    }
    projecttest::AddLogNote(attic, "OnStart_Note", puzzle->GetObjectSelf(), kLifeStartNote);
    auto pad = attic.Add<zk::CGamepadInput>("PuzzlePad", scene);
    ASSERT_TRUE(pad);
    pad->SetActivationObject(puzzle->GetSelf());
    attic.Save(folder, "attic.morlmap");
}

void LifeLayOut(MapGameLayout& layout, const LifeOptions& options) {
    std::vector<std::pair<std::string, std::string>> sounds;
    for (const std::string& name : kLifeMechanicsSounds) sounds.emplace_back(name, name + ".snd");
    projecttest::AddMechanicsSounds(layout.file, sounds);
    layout.content->m_StartupHierarchy = layout.Location("Hall", "hall.morlmap");
    layout.Location("Attic", "attic.morlmap");
    if (options.hud) {
        layout.file.Node<zk::CProject_HUD>("HUD", "hud.morlmap", layout.content);
        LifeWriteHudMap(layout.folder, options.helpLabel);
    }
    FileBuilder hall;
    hall.Add<zk::CNonWideScene2D>("HallScene");
    hall.Save(layout.folder, "hall.morlmap");
    LifeWriteAtticMap(layout.folder, options);
}

}  // namespace

void CLifeProbeGame::InitializeGame() {
    ++initializations;
    calls.push_back(LifeProbeState(*this, "initialize"));
    if (journal) journal->push_back("InitializeGame");
}

void CLifeProbeGame::StartGame() {
    ++starts;
    calls.push_back(LifeProbeState(*this, "start"));
    if (journal) journal->push_back("StartGame");
    if (!endInStart) return;
    m_Active = false;
    m_Finished = true;
}

std::string LifeEventName(int32_t event, int32_t attribute) {
    std::string name = projecttest::AchievementEventName(event);
    if (attribute == zk::EAchievementEventAttribute::Cancel || attribute == zk::EAchievementEventAttribute::Skip)
        name += "/" + projecttest::AchievementAttributeName(attribute);
    return name;
}

std::shared_ptr<CLifeProbeGame> MakeLifeProbe(zk::CHierarchy& map, const zk::HierarchyObjectPtr& parent) {
    return projecttest::HeldAs<CLifeProbeGame>(
        map.CreateObject(CLifeProbeGame::GetStaticTypeInfo(), "Puzzle", parent ? parent : map.GetRoot()));
}

LifeGame::LifeGame(const LifeOptions& options)
    : MapGame([options](MapGameLayout& layout) { LifeLayOut(layout, options); }),
      m_AchievementEar("life test ear", [this](const zk::SAchievementEventInfo& info) {
          auto minigame = zk::rtti_pointer_cast<zk::CBaseMinigame>(info.sender);
          if (!minigame) return;
          std::string entry = minigame->GetName() + " " + LifeEventName(info.event, info.attribute);
          if (info.category != zk::EAchievementCategory::Minigame)
              entry += " (category " + std::to_string(info.category) + ")";
          if (info.object != info.sender) entry += " (about another object)";
          if (info.hasTime) entry += " (with a time)";
          m_Achievements.push_back(entry);
          if (m_HearAchievements) m_Journal->push_back(entry);
      }) {
    if (std::shared_ptr<zk::IProfile> profile = UseRealProfile()) {
        zk::SDifficultyParameters& parameters = profile->GetDifficultyParameters();
        parameters.MGSkipTime = options.skipRecharge;
        parameters.MGDifficulty = options.difficulty;
    }
}

LifeGame::~LifeGame() { m_Triggers.reset(); }

::testing::AssertionResult LifeGame::EnterAttic() {
    ::testing::AssertionResult hall = Enter("Hall");
    return hall ? Enter("Attic") : hall;
}

std::shared_ptr<zk::CHierarchy> LifeGame::Attic() const {
    std::shared_ptr<zk::CProject_GameContent> content = project ? project->GetGameContent() : nullptr;
    if (!content) return nullptr;
    for (const auto& [id, entry] : content->GetCachedMaps())
        if (entry.fileName == "attic.morlmap") return entry.hierarchy;
    return nullptr;
}

std::shared_ptr<CLifeProbeGame> LifeGame::Puzzle() const {
    return projecttest::FindAs<CLifeProbeGame>(Attic(), "Puzzle");
}

std::shared_ptr<zk::CZoomContent> LifeGame::Closeup() const {
    return projecttest::FindAs<zk::CZoomContent>(Attic(), "Closeup");
}

std::shared_ptr<zk::CHUD> LifeGame::Hud() const { return zk::GetActiveHUD(); }

void LifeGame::SetGameTime(uint32_t milliseconds) {
    if (std::shared_ptr<zk::CProject_GameContent> content = project ? project->GetGameContent() : nullptr)
        content->SetPlayTime(milliseconds);
}

void LifeGame::Hear() {
    std::shared_ptr<CLifeProbeGame> puzzle = Puzzle();
    ASSERT_TRUE(puzzle) << "the attic is loaded";
    m_Triggers = std::make_unique<projecttest::TriggerLog>(m_Journal);
    puzzle->journal = m_Journal;
    m_HearAchievements = true;
    EXPECT_TRUE(m_Triggers->Listen(puzzle, kLifeTriggers));
    for (const std::string& event : kLifeHeardEvents) {
        auto ear = projecttest::FindAs<projecttest::CTriggerEar>(Attic(), "Ear " + event);
        ASSERT_TRUE(ear) << event;
        ear->heardAs = event + " actions";
        ear->journal = m_Journal;
    }
}

}  // namespace lifetest
