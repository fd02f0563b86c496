#pragma once
// The stage-minigame tests' map: "Stages" with its stages "S1", "S2", ...
// (help texts "Help S1", ...), journal actions under the composite's stage,
// hint and end events, a start action "StartStages" and a start-next-stage
// action "NextStage"; and the game played on it, with the triggers the
// tests follow heard into the journal. A stage's end is heard through the
// composite's "OnStageFinished_<n>": the composite's own connection to the
// stage's "Minigame finished" is made first, so it answers before any ear.

#include "Tests/Core/Minigames/CompTestMinigame.h"
#include "Tests/Core/Minigames/CompWorld.h"

#include "Core/Source/Minigames/Core/StageMinigame.h"
#include "Tests/Support/Game/TriggerLog.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace comptest {

struct CompStageOptions {
    size_t stages = 3;
    bool autostart = true;
    bool startAllOnSkip = false;
    bool noSkipInActiveStage = false;
    bool useStageHelp = false;
    bool hud = false;
};

void LayOutCompStages(CompLayout& layout, const CompStageOptions& options);

class CompStageGame {
public:
    explicit CompStageGame(const CompStageOptions& options = {});

    // The game entered "Hall" and every object was found.
    bool Ready() const { return m_Ready; }
    // The stage of that number (from 1).
    const std::shared_ptr<CCompTestMinigame>& Stage(size_t number) const { return stages.at(number - 1); }
    bool Launch() { return game.Fire("StartStages"); }
    // What the journal holds, and the journal emptied.
    Journal Take();
    size_t CountHeard(const std::string& line) const;

    CompGame game;
    std::shared_ptr<zk::CStageMinigame> composite;
    std::vector<std::shared_ptr<CCompTestMinigame>> stages;
    projecttest::TriggerLog heard{TheJournal()};

private:
    bool m_Ready = false;
};

}  // namespace comptest
