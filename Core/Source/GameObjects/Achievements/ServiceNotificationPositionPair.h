#pragma once
// CServiceNotificationPositionPair: where an outside achievement service
// presents its own achievement notifications: the feature pack's service id
// and a screen position. The project's achievements node lists such pairs
// and hands each position to its service.

#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"

#include <cstdint>
#include <memory>

namespace zk {

class IFeaturePackService;

class CServiceNotificationPositionPair : public CHierarchyObject {
    ZK_RTTI_CLASS(CServiceNotificationPositionPair)
public:
    // Values of "Position", as the services take them.
    enum ENotificationPosition : int32_t {
        kTopLeft = 0,
        kTopRight = 1,
        kBottomLeft = 2,
        kBottomRight = 3,
        kTopMiddle = 4,
        kBottomMiddle = 5,
    };
    // The service that shows its notifications only in the four corners.
    static constexpr int32_t kCornersOnlyService = 4;

    CServiceNotificationPositionPair() = default;

    // A service that takes only corners moves a middle position to the
    // first corner, and says so.
    void OnPropertyChange(const std::shared_ptr<CClassField>& field) override;

    // The feature pack's social service of "Service"; empty without a pack
    // or when the pack has none of that id.
    std::shared_ptr<IFeaturePackService> GetService() const;
    int32_t GetPosition() const { return m_Position; }

    int32_t m_Service = 0;   // "Service"
    int32_t m_Position = 0;  // "Position"
};

}  // namespace zk
