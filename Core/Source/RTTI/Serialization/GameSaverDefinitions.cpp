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
    if (!m_Writer) return false;
    if (!definition || definition->GetSerial() >= m_TriggerDefs.capacity ||
        !RecordClass(definition->GetOwnerClassRaw())) {
        RefuseReference("zk::CGameSaver::WriteTriggerDefRef", "trigger definition",
                        definition ? definition->GetSerial() : 0);
        return false;
    }
    m_TriggerDefs.entries[definition->GetSerial()] = definition;
    WriteVarUInt(definition->GetSerial());
    return true;
}

bool CGameSaver::CanRecordFunctionDef(const CFunctionDef* definition) const {
    const CClassTypeInfo* scope = definition ? definition->GetScopeClassRaw() : nullptr;
    return m_Writer && scope && definition->GetSerial() < m_FunctionDefs.capacity &&
           scope->GetSerial() < m_Classes.capacity;
}

bool CGameSaver::WriteFunctionDefRef(const CFunctionDef* definition) {
    if (!m_Writer) return false;
    if (!CanRecordFunctionDef(definition)) {
        RefuseReference("zk::CGameSaver::WriteFunctionDefRef", "function definition",
                        definition ? definition->GetSerial() : 0);
        return false;
    }
    RecordClass(definition->GetScopeClassRaw());
    m_FunctionDefs.entries[definition->GetSerial()] = definition;
    WriteVarUInt(definition->GetSerial());
    return true;
}

void CGameSaver::WriteTriggerDefTable() {
    const uint32_t countPosition = BeginTable(m_TriggerDefs.capacity);
    uint32_t count = 0;
    for (uint32_t serial = 0; serial < m_TriggerDefs.capacity; ++serial) {
        const CTriggerDef* definition = m_TriggerDefs.entries[serial];
        if (!definition) continue;
        const CClassTypeInfo* owner = definition->GetOwnerClassRaw();
        m_Total += zk::WriteVarUInt(serial, *m_Writer, 0);
        m_Total += zk::WriteVarUInt(owner ? owner->GetSerial() : 0, *m_Writer, 0);
        m_Total += m_Writer->WriteCompactString(definition->GetName());
        ++count;
    }
    EndTable(countPosition, count);
}

void CGameSaver::WriteFunctionDefTable() {
    const uint32_t countPosition = BeginTable(m_FunctionDefs.capacity);
    uint32_t count = 0;
    for (uint32_t serial = 0; serial < m_FunctionDefs.capacity; ++serial) {
        const CFunctionDef* definition = m_FunctionDefs.entries[serial];
        if (!definition) continue;
        const CClassTypeInfo* scope = definition->GetScopeClassRaw();
        m_Total += zk::WriteVarUInt(serial, *m_Writer, 0);
        m_Total += zk::WriteVarUInt(scope ? scope->GetSerial() : 0, *m_Writer, 0);
        m_Total += m_Writer->WriteCompactString(definition->GetIdentity());
        ++count;
    }
    EndTable(countPosition, count);
}

}  // namespace zk
