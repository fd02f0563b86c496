// The saver's tables of trigger and function definitions.

#include "Core/Source/FunctionInfo/FunctionDef.h"
#include "Core/Source/RTTI/ClassTypeInfo.h"
#include "Core/Source/RTTI/Serialization/GameSaver.h"
#include "Core/Source/RTTI/TriggerDef.h"
#include "ZarnelKernel/Source/IO/Stream.h"

namespace zk {

uint32_t CGameSaver::TriggerDefCapacity() { return CTriggerDef::GetSerialCounter() + 1; }
uint32_t CGameSaver::FunctionDefCapacity() { return CFunctionDef::GetSerialCounter() + 1; }

bool CGameSaver::WriteTriggerDefRef(const CTriggerDef* definition) {
    if (!m_writer) return false;
    if (!definition || definition->GetSerial() >= m_triggerDefs.capacity ||
        !RecordClass(definition->GetOwnerClassRaw())) {
        RefuseReference("zk::CGameSaver::WriteTriggerDefRef", "trigger definition",
                        definition ? definition->GetSerial() : 0);
        return false;
    }
    m_triggerDefs.entries[definition->GetSerial()] = definition;
    WriteVarUInt(definition->GetSerial());
    return true;
}

bool CGameSaver::CanRecordFunctionDef(const CFunctionDef* definition) const {
    const CClassTypeInfo* scope = definition ? definition->GetScopeClassRaw() : nullptr;
    return m_writer && scope && definition->GetSerial() < m_functionDefs.capacity &&
           scope->GetSerial() < m_classes.capacity;
}

bool CGameSaver::WriteFunctionDefRef(const CFunctionDef* definition) {
    if (!m_writer) return false;
    if (!CanRecordFunctionDef(definition)) {
        RefuseReference("zk::CGameSaver::WriteFunctionDefRef", "function definition",
                        definition ? definition->GetSerial() : 0);
        return false;
    }
    RecordClass(definition->GetScopeClassRaw());
    m_functionDefs.entries[definition->GetSerial()] = definition;
    WriteVarUInt(definition->GetSerial());
    return true;
}

void CGameSaver::WriteTriggerDefTable() {
    const uint32_t countPosition = BeginTable(m_triggerDefs.capacity);
    uint32_t count = 0;
    for (uint32_t serial = 0; serial < m_triggerDefs.capacity; ++serial) {
        const CTriggerDef* definition = m_triggerDefs.entries[serial];
        if (!definition) continue;
        const CClassTypeInfo* owner = definition->GetOwnerClassRaw();
        m_total += zk::WriteVarUInt(serial, *m_writer, 0);
        m_total += zk::WriteVarUInt(owner ? owner->GetSerial() : 0, *m_writer, 0);
        m_total += m_writer->WriteCompactString(definition->GetName());
        ++count;
    }
    EndTable(countPosition, count);
}

void CGameSaver::WriteFunctionDefTable() {
    const uint32_t countPosition = BeginTable(m_functionDefs.capacity);
    uint32_t count = 0;
    for (uint32_t serial = 0; serial < m_functionDefs.capacity; ++serial) {
        const CFunctionDef* definition = m_functionDefs.entries[serial];
        if (!definition) continue;
        const CClassTypeInfo* scope = definition->GetScopeClassRaw();
        m_total += zk::WriteVarUInt(serial, *m_writer, 0);
        m_total += zk::WriteVarUInt(scope ? scope->GetSerial() : 0, *m_writer, 0);
        m_total += m_writer->WriteCompactString(definition->GetIdentity());
        ++count;
    }
    EndTable(countPosition, count);
}

}  // namespace zk
