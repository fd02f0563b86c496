// CZoomFrame: the keys of its show and hide scenarios that the zoom scene
// writes before playing them: the first or last key of the first track of
// the scenario that animates the "Transformation" property named.

#include "Core/Source/GameObjects/Zoom/ZoomFrame.h"
#include "Core/Source/Objects/Key.h"
#include "Core/Source/Objects/Scenario.h"
#include "Core/Source/Objects/Track.h"

#include <string>

namespace zk {

namespace {

enum class EKeyEnd { First, Last };

std::shared_ptr<CKey> FindTransformationKey(const std::shared_ptr<CScenario>& scenario, const char* property,
                                            EKeyEnd end) {
    if (!scenario) return nullptr;
    const std::string path = std::string("Transformation.") + property;
    const int32_t count = scenario->GetTrackCount();
    for (int32_t index = 0; index < count; ++index) {
        std::shared_ptr<CTrack> track = scenario->GetTrack(index);
        if (!track || track->GetPropertyPath() != path) continue;
        const int32_t keys = track->GetKeyCount();
        if (keys <= 0) return nullptr;
        return track->GetKey(end == EKeyEnd::First ? 0 : keys - 1);
    }
    return nullptr;
}

}  // namespace

std::shared_ptr<CKey> CZoomFrame::GetShowStartPositionKey() {
    return FindTransformationKey(GetShowScenario(), "Position", EKeyEnd::First);
}
std::shared_ptr<CKey> CZoomFrame::GetShowEndPositionKey() {
    return FindTransformationKey(GetShowScenario(), "Position", EKeyEnd::Last);
}
std::shared_ptr<CKey> CZoomFrame::GetShowStartRotationKey() {
    return FindTransformationKey(GetShowScenario(), "Rotation", EKeyEnd::First);
}
std::shared_ptr<CKey> CZoomFrame::GetShowStartScaleKey() {
    return FindTransformationKey(GetShowScenario(), "Scale", EKeyEnd::First);
}
std::shared_ptr<CKey> CZoomFrame::GetHideStartPositionKey() {
    return FindTransformationKey(GetHideScenario(), "Position", EKeyEnd::First);
}
std::shared_ptr<CKey> CZoomFrame::GetHideEndPositionKey() {
    return FindTransformationKey(GetHideScenario(), "Position", EKeyEnd::Last);
}
std::shared_ptr<CKey> CZoomFrame::GetHideEndRotationKey() {
    return FindTransformationKey(GetHideScenario(), "Rotation", EKeyEnd::Last);
}
std::shared_ptr<CKey> CZoomFrame::GetHideEndScaleKey() {
    return FindTransformationKey(GetHideScenario(), "Scale", EKeyEnd::Last);
}

}  // namespace zk
