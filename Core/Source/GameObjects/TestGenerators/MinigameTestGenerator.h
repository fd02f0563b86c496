#pragma once
// CMinigameTestGenerator: a developer widget placed in a scene whose
// switchers lead to minigames. In the game it only makes sure the project
// knows the scene's switchers: its first enter in a play hierarchy asks the
// project to collect them again and sets the saved "Init". Its method
// "OnGeneratedSwitcherClicked", which data may connect switcher events to,
// does nothing.

#include "Core/Source/Widgets/Widget.h"

namespace zk {

class CMinigameTestGenerator : public CWidget {
    ZK_RTTI_CLASS(CMinigameTestGenerator)

public:
    CMinigameTestGenerator() = default;
    ~CMinigameTestGenerator() override;

    void EnterLocation() override;
    // Reflected "OnGeneratedSwitcherClicked": nothing happens.
    void OnGeneratedSwitcherClicked();

    bool m_Init = false;  // "Init" (game state)
};

}  // namespace zk
