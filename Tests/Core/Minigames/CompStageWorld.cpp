// The stage-minigame tests' map and the game played on it.

#include "Tests/Core/Minigames/CompStageWorld.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace comptest {

void LayOutCompStages(CompLayout& layout, const CompStageOptions& options) {
    auto stages = layout.map.Add<zk::CStageMinigame>("Stages", layout.scene);
    ASSERT_TRUE(stages);
    stages->m_HelpText = "Help Stages";
    stages->m_AutostartNextStage = options.autostart;
    stages->m_StartAndFinishAllOnSkip = options.startAllOnSkip;
    stages->m_NoSkipInActiveStage = options.noSkipInActiveStage;
    stages->m_UseStageHelpTexts = options.useStageHelp;
    std::vector<std::string> events;
    for (const char* kind : {"OnStageStarted_", "OnStageFinished_"})
        for (size_t number = 1; number <= 6; ++number) events.push_back(kind + std::to_string(number));
    for (const char* event : {"OnShowHint", "OnShowHintWhenMGIsntActive", "OnFinished"}) events.push_back(event);
    AddJournalEntries(layout.map, *stages, events);
    for (size_t number = 1; number <= options.stages; ++number) {
        const std::string name = "S" + std::to_string(number);
        auto stage = AddTestMinigame(layout.map, name, layout.scene, "Help " + name);
        stages->m_Minigames.emplace_back(stage->GetSelf());
    }
    AddStartAction(layout.map, "StartStages", layout.scene, *stages);
    AddNextStageAction(layout.map, "NextStage", layout.scene, *stages);
}

CompStageGame::CompStageGame(const CompStageOptions& options)
    : game([&](CompLayout& layout) { LayOutCompStages(layout, options); }, CompGameOptions{options.hud}) {
    if (!game.EnterHall()) return;
    composite = game.Find<zk::CStageMinigame>("Stages");
    if (!composite) return;
    if (!heard.Listen(composite, {"OnSwitchStage", "OnSwitchedStageStarted", "Minigame skipped", "Minigame finished"}))
        return;
    for (size_t number = 1; number <= options.stages; ++number) {
        auto stage = game.Find<CCompTestMinigame>("S" + std::to_string(number));
        if (!stage || !heard.Listen(stage, {"Minigame started", "Minigame skipped"})) return;
        stages.push_back(stage);
    }
    TheJournal()->clear();
    m_Ready = true;
}

Journal CompStageGame::Take() {
    Journal taken;
    taken.swap(*TheJournal());
    return taken;
}

size_t CompStageGame::CountHeard(const std::string& line) const {
    return static_cast<size_t>(std::count(TheJournal()->begin(), TheJournal()->end(), line));
}

}  // namespace comptest
