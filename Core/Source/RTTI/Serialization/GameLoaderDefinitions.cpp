// The loader's tables of trigger and function definitions: a stored trigger
// maps to the owning class's trigger of that name, a stored function to the
// declaring class's method of that identity text (so a renamed method or a
// changed signature maps to none).

#include "Core/Source/FunctionInfo/FunctionDef.h"
#include "Core/Source/RTTI/ClassTypeInfo.h"
#include "Core/Source/RTTI/Serialization/GameLoader.h"
#include "Core/Source/RTTI/TriggerDef.h"
#include "ZarnelKernel/Source/IO/Stream.h"

#include <algorithm>

namespace zk {
namespace {

template <class Map>
auto FindIn(const Map& map, const std::string& key) -> typename Map::mapped_type {
    auto it = map.find(key);
    return it != map.end() ? it->second : typename Map::mapped_type();
}

}  // namespace

bool CGameLoader::ReadTriggerDefTable() {
    STableHead head;
    if (!ReadTableHead("trigger definition", head)) return false;
    m_TriggerDefs.capacity = head.capacity;
    m_TriggerDefs.entries.reserve(head.count);
    for (uint32_t i = 0; i < head.count; ++i) {
        uint32_t serial = 0;
        uint32_t owner = 0;
        bool usable = false;
        std::string name;
        if (!ReadSerial("trigger definition", head.capacity, serial, usable)) return false;
        if (zk::ReadVarUInt(owner, *m_Reader) == 0) return false;
        m_Reader->ReadCompactString(name);
        if (!usable) continue;
        std::shared_ptr<CTriggerDef> definition;
        if (std::shared_ptr<CClassTypeInfo> type = m_Classes.Find(owner))
            definition = FindIn(type->GetTriggerMap(), name);
        m_TriggerDefs.entries.emplace_back(serial, std::move(definition));
    }
    Internal::SortBySerial(m_TriggerDefs.entries);
    return true;
}

bool CGameLoader::ReadFunctionDefTable() {
    STableHead head;
    if (!ReadTableHead("function definition", head)) return false;
    m_FunctionDefs.capacity = head.capacity;
    m_FunctionDefs.entries.reserve(head.count);
    for (uint32_t i = 0; i < head.count; ++i) {
        uint32_t serial = 0;
        uint32_t owner = 0;
        bool usable = false;
        std::string identity;
        if (!ReadSerial("function definition", head.capacity, serial, usable)) return false;
        if (zk::ReadVarUInt(owner, *m_Reader) == 0) return false;
        m_Reader->ReadCompactString(identity);
        if (!usable) continue;
        std::shared_ptr<CFunctionDef> definition;
        if (std::shared_ptr<CClassTypeInfo> type = m_Classes.Find(owner))
            definition = FindIn(type->GetFunctionIdentityMap(), identity);
        m_FunctionDefs.entries.emplace_back(serial, std::move(definition));
    }
    Internal::SortBySerial(m_FunctionDefs.entries);
    return true;
}

std::shared_ptr<CTriggerDef> CGameLoader::ReadTriggerDefRef() {
    uint32_t serial = 0;
    return ReadVarUInt(serial) ? m_TriggerDefs.Find(serial) : std::shared_ptr<CTriggerDef>();
}

std::shared_ptr<CFunctionDef> CGameLoader::ReadFunctionDefRef() {
    uint32_t serial = 0;
    return ReadVarUInt(serial) ? m_FunctionDefs.Find(serial) : std::shared_ptr<CFunctionDef>();
}

}  // namespace zk
