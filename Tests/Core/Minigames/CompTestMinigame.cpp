// The composite tests' counting minigame, journal action and journal.

#include "Tests/Core/Minigames/CompTestMinigame.h"

#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FieldTable.h"

namespace comptest {

ZK_RTTI_IMPLEMENT_NO_FIELDS(CCompTestMinigame, zk::CBaseMinigame, 0)
ZK_RTTI_IMPLEMENT(CCompJournalAction, zk::CActionLogic, 0)

std::shared_ptr<Journal> TheJournal() {
    static const std::shared_ptr<Journal> journal = std::make_shared<Journal>();
    return journal;
}

void CCompTestMinigame::SkipGame() {
    ++skips;
    CBaseMinigame::SkipGame();
}

bool CCompJournalAction::DeclareFields(const zk::ClassTypeInfoPtr& type) {
    zk::FieldTable<CCompJournalAction> fields(type);
    fields.Field("Note", &CCompJournalAction::m_Note);
    return true;
}

bool CCompJournalAction::DoFireAction() {
    TheJournal()->push_back(m_Note);
    return true;
}

}  // namespace comptest
