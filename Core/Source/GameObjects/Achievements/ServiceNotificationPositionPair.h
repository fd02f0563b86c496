#pragma once
// CServiceNotificationPositionPair: where a platform service presents its own
// achievement notifications: the service's name and a screen position. The
// achievements node lists such pairs and hands each position to its service.

#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"

#include <cstdint>
#include <string>

namespace zk {

class CServiceNotificationPositionPair : public CHierarchyObject {
    ZK_RTTI_CLASS(CServiceNotificationPositionPair)
public:
    CServiceNotificationPositionPair() = default;

    const std::string& GetServiceName() const { return m_ServiceName; }
    int32_t GetPosition() const { return m_Position; }

    std::string m_ServiceName;  // "Service"
    int32_t m_Position = 0;     // "Position"
};

}  // namespace zk
