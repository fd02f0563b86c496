// The journal action of the IHOS scene tests: the entry and the game time of
// the project whose map holds the action.

#include "Tests/Core/GameObjects/Items/Inventories/ScnJournalAction.h"

#include "Tests/Support/Game/ProjectWorld.h"

#include "Core/Source/ProjectObjects/Project.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FieldTable.h"

namespace scenetest {

ZK_RTTI_IMPLEMENT(CScnJournalAction, zk::CActionLogic, 0)

const std::shared_ptr<ScnJournal>& ScnJournalLines() {
    static const std::shared_ptr<ScnJournal> journal = std::make_shared<ScnJournal>();
    return journal;
}

bool CScnJournalAction::DeclareFields(const zk::ClassTypeInfoPtr& type) {
    zk::FieldTable<CScnJournalAction> fields(type);
    fields.Field("Entry", &CScnJournalAction::m_Entry);
    return true;
}

bool CScnJournalAction::DoFireAction() {
    std::shared_ptr<zk::CProject> project = projecttest::HeldAs<zk::CProject>(GetProject());
    ScnJournalLines()->push_back(SScnJournalLine{m_Entry, project ? project->GetGameTime() : -1});
    return true;
}

}  // namespace scenetest
