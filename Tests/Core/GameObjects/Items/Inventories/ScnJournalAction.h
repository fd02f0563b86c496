#pragma once
// CScnJournalAction: the action the IHOS scene tests hang on the events of
// their instance and inventory. When its event fires it appends its "Entry"
// to one process-wide journal, with the game time of its project at that
// moment, so the order of the events and the times the play time is summed
// from are both heard.

#include "Core/Source/GameObjects/Actions/ActionLogic.h"

#include <memory>
#include <string>
#include <vector>

namespace scenetest {

struct SScnJournalLine {
    std::string entry;
    int gameTime = 0;
};

using ScnJournal = std::vector<SScnJournalLine>;

// The journal; the scene game empties it when it starts.
const std::shared_ptr<ScnJournal>& ScnJournalLines();

class CScnJournalAction : public zk::CActionLogic {
    ZK_RTTI_CLASS(CScnJournalAction)

public:
    CScnJournalAction() = default;

    std::string m_Entry;  // "Entry"

protected:
    bool DoFireAction() override;
};

}  // namespace scenetest
