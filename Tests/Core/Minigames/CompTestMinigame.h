#pragma once
// Classes: CCompTestMinigame, CCompJournalAction
// Test classes of the composite-minigame tests, registered in this program
// only: a minigame that counts what its composite asks of it, and an action
// that writes its note into the shared journal when its event fires, so
// actions and triggers (heard through a TriggerLog on the same journal)
// line up in one order.

#include "Core/Source/GameObjects/Actions/ActionLogic.h"
#include "Core/Source/Minigames/Core/BaseMinigame.h"

#include <memory>
#include <string>
#include <vector>

namespace comptest {

using Journal = std::vector<std::string>;

// The journal the journal actions write into; tests hand it to their
// TriggerLog and clear it between steps.
std::shared_ptr<Journal> TheJournal();

class CCompTestMinigame : public zk::CBaseMinigame {
    ZK_RTTI_CLASS(CCompTestMinigame)

public:
    CCompTestMinigame() noexcept = default;

    void InitializeGame() override { ++initializations; }
    void StartGame() override { ++starts; }
    // Counts, then the base's skip (which finishes the game).
    void SkipGame() override;

    int initializations = 0;
    int starts = 0;
    int skips = 0;
};

class CCompJournalAction : public zk::CActionLogic {
    ZK_RTTI_CLASS(CCompJournalAction)

public:
    CCompJournalAction() noexcept = default;

    std::string m_Note;  // "Note"

protected:
    bool DoFireAction() override;
};

}  // namespace comptest
