// The saver's tables of trigger and function definitions. Until classes
// declare triggers and methods no definition of either kind exists, so the
// tables hold nothing and every reference to one is refused.

#include "Core/Source/RTTI/Serialization/GameSaver.h"

#include "ZarnelKernel/Source/IO/Stream.h"

namespace zk {

uint32_t CGameSaver::TriggerDefCapacity() { return 1; }
uint32_t CGameSaver::FunctionDefCapacity() { return 1; }

bool CGameSaver::WriteTriggerDefRef(const CTriggerDef*) {
    if (!m_writer) return false;
    RefuseReference("zk::CGameSaver::WriteTriggerDefRef", "trigger definition", 0);
    return false;
}

bool CGameSaver::WriteFunctionDefRef(const CFunctionDef*) {
    if (!m_writer) return false;
    RefuseReference("zk::CGameSaver::WriteFunctionDefRef", "function definition", 0);
    return false;
}

void CGameSaver::WriteTriggerDefTable() { EndTable(BeginTable(m_triggerDefs.capacity), 0); }
void CGameSaver::WriteFunctionDefTable() { EndTable(BeginTable(m_functionDefs.capacity), 0); }

}  // namespace zk
