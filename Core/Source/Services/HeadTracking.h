#pragma once
// Head tracking as a feature pack may offer it (its motion-sensor service):
// listeners registered with the service receive the viewer's head position
// in front of a camera. This engine's feature pack offers no such service,
// so nothing calls a listener unless a pack that has one is installed.

#include "Core/Source/Services/FeaturePackServices.h"

#include <memory>

namespace zk {

// One head position: x to the side, y up, z away from the camera.
struct SHeadTrackingInfo {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    bool valid = false;
};

class IHeadTrackingListener {
public:
    virtual ~IHeadTrackingListener() = default;
    // Whether the listener wants head positions now.
    virtual bool IsListening() = 0;
    virtual void OnHeadPositionChanged(const SHeadTrackingInfo& info) = 0;
};

class IMotionSensorService : public IFeaturePackService {
public:
    virtual void AddListener(const std::shared_ptr<IHeadTrackingListener>& listener) = 0;
    virtual void RemoveListener(const std::shared_ptr<IHeadTrackingListener>& listener) = 0;
};

}  // namespace zk
