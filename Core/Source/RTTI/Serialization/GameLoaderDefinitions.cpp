// The loader's tables of trigger and function definitions. Their entries are
// read (so the tables after them are found) but map to none until classes
// declare triggers and methods.

#include "Core/Source/RTTI/Serialization/GameLoader.h"

#include "ZarnelKernel/Source/IO/Stream.h"

namespace zk {

bool CGameLoader::ReadTriggerDefTable() {
    STableHead head;
    if (!ReadTableHead("trigger definition", head)) return false;
    m_triggerDefs.capacity = head.capacity;
    for (uint32_t i = 0; i < head.count; ++i) {
        uint32_t serial = 0;
        uint32_t owner = 0;
        bool usable = false;
        std::string name;
        if (!ReadSerial("trigger definition", head.capacity, serial, usable)) return false;
        if (zk::ReadVarUInt(owner, *m_reader) == 0) return false;
        m_reader->ReadCompactString(name);
    }
    return true;
}

bool CGameLoader::ReadFunctionDefTable() {
    STableHead head;
    if (!ReadTableHead("function definition", head)) return false;
    m_functionDefs.capacity = head.capacity;
    for (uint32_t i = 0; i < head.count; ++i) {
        uint32_t serial = 0;
        uint32_t owner = 0;
        bool usable = false;
        std::string identity;
        if (!ReadSerial("function definition", head.capacity, serial, usable)) return false;
        if (zk::ReadVarUInt(owner, *m_reader) == 0) return false;
        m_reader->ReadCompactString(identity);
    }
    return true;
}

std::shared_ptr<CTriggerDef> CGameLoader::ReadTriggerDefRef() {
    uint32_t serial = 0;
    ReadVarUInt(serial);
    return std::shared_ptr<CTriggerDef>();
}

std::shared_ptr<CFunctionDef> CGameLoader::ReadFunctionDefRef() {
    uint32_t serial = 0;
    ReadVarUInt(serial);
    return std::shared_ptr<CFunctionDef>();
}

}  // namespace zk
