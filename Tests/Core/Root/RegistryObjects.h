#pragma once
// Plain reflected objects with chosen identities, for the registry tests.

#include "Core/Source/RTTI/RttiClass.h"

#include <memory>

namespace roottest {

class CRegistryProbe : public zk::CRttiClass {
public:
    explicit CRegistryProbe(const zk::MORL_GUID& id) { m_Guid = id; }
};

inline zk::MORL_GUID ProbeId(uint32_t number) {
    zk::MORL_GUID id;
    id.data1 = number;
    id.data2 = static_cast<uint16_t>(number >> 7);
    id.data4[2] = static_cast<uint8_t>(number * 31);
    id.data4[7] = static_cast<uint8_t>(number);
    return id;
}

inline std::shared_ptr<zk::CRttiClass> MakeProbe(const zk::MORL_GUID& id) {
    return std::make_shared<CRegistryProbe>(id);
}

}  // namespace roottest
