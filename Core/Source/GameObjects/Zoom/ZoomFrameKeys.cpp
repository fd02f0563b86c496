// CZoomFrame: the keys of its show and hide scenarios that the zoom scene
// writes before playing them: the first or last key of the first track of
// the scenario that animates the "Transformation" property named.

#include "Core/Source/GameObjects/Zoom/ZoomFrame.h"
#include "Core/Source/GameObjects/Zoom/ZoomNames.h"
#include "Core/Source/Objects/Key.h"
#include "Core/Source/Objects/Scenario.h"
#include "Core/Source/Objects/Track.h"

#include <string>

namespace zk {

namespace {

struct SZoomFrameKeyPlace {
    bool show;             // the show scenario, else the hide scenario
    const char* property;  // of the "Transformation" group
    bool last;             // the last key, else the first
};

SZoomFrameKeyPlace PlaceOf(CZoomFrame::EScenarioKey which) {
    using E = CZoomFrame::EScenarioKey;
    switch (which) {
        case E::ShowStartPosition:
            return {true, zoom_names::kPosition, false};
        case E::ShowEndPosition:
            return {true, zoom_names::kPosition, true};
        case E::ShowStartRotation:
            return {true, "Rotation", false};
        case E::ShowStartScale:
            return {true, zoom_names::kScale, false};
        case E::HideStartPosition:
            return {false, zoom_names::kPosition, false};
        case E::HideEndPosition:
            return {false, zoom_names::kPosition, true};
        case E::HideEndRotation:
            return {false, "Rotation", true};
        case E::HideEndScale:
            return {false, zoom_names::kScale, true};
    }
    return {true, zoom_names::kPosition, false};
}

}  // namespace

bool CZoomFrame::FindScenarioKey(EScenarioKey which, std::shared_ptr<CTrack>& track, int32_t& index) {
    track.reset();
    index = -1;
    const SZoomFrameKeyPlace place = PlaceOf(which);
    std::shared_ptr<CScenario> scenario = place.show ? GetShowScenario() : GetHideScenario();
    if (!scenario) return false;
    const std::string path = std::string("Transformation.") + place.property;
    const int32_t count = scenario->GetTrackCount();
    for (int32_t i = 0; i < count; ++i) {
        std::shared_ptr<CTrack> candidate = scenario->GetTrack(i);
        if (!candidate || candidate->GetPropertyPath() != path) continue;
        // The first such track answers, with or without keys.
        const int32_t keys = candidate->GetKeyCount();
        if (keys <= 0) return false;
        track = candidate;
        index = place.last ? keys - 1 : 0;
        return true;
    }
    return false;
}

namespace {

std::shared_ptr<CKey> KeyObjectAt(CZoomFrame& frame, CZoomFrame::EScenarioKey which) {
    std::shared_ptr<CTrack> track;
    int32_t index = -1;
    return frame.FindScenarioKey(which, track, index) ? track->GetKey(index) : nullptr;
}

}  // namespace

std::shared_ptr<CKey> CZoomFrame::GetShowStartPositionKey() {
    return KeyObjectAt(*this, EScenarioKey::ShowStartPosition);
}
std::shared_ptr<CKey> CZoomFrame::GetShowEndPositionKey() { return KeyObjectAt(*this, EScenarioKey::ShowEndPosition); }
std::shared_ptr<CKey> CZoomFrame::GetShowStartRotationKey() {
    return KeyObjectAt(*this, EScenarioKey::ShowStartRotation);
}
std::shared_ptr<CKey> CZoomFrame::GetShowStartScaleKey() { return KeyObjectAt(*this, EScenarioKey::ShowStartScale); }
std::shared_ptr<CKey> CZoomFrame::GetHideStartPositionKey() {
    return KeyObjectAt(*this, EScenarioKey::HideStartPosition);
}
std::shared_ptr<CKey> CZoomFrame::GetHideEndPositionKey() { return KeyObjectAt(*this, EScenarioKey::HideEndPosition); }
std::shared_ptr<CKey> CZoomFrame::GetHideEndRotationKey() { return KeyObjectAt(*this, EScenarioKey::HideEndRotation); }
std::shared_ptr<CKey> CZoomFrame::GetHideEndScaleKey() { return KeyObjectAt(*this, EScenarioKey::HideEndScale); }

}  // namespace zk
