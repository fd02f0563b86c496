// CZoomScene: the keys of a frame's show and hide scenarios, written from
// the content's show parameters before the scenario plays: where the zoom
// flies from and to, its start rotation and the scale that makes it start
// from, and shrink back to, the size of the object it was opened from.

#include "Core/Source/GameObjects/Zoom/ZoomContent.h"
#include "Core/Source/GameObjects/Zoom/ZoomFrame.h"
#include "Core/Source/GameObjects/Zoom/ZoomNames.h"
#include "Core/Source/GameObjects/Zoom/ZoomScene.h"
#include "Core/Source/Objects/Key.h"
#include "Core/Source/Objects/Track.h"
#include "Core/Source/RTTI/Property.h"
#include "Core/Source/Widgets/Widget.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <string>

namespace zk {

namespace {

constexpr const char* kZoomKeysNoFrame = "Can't get ZoomFrame containing zoom content and scenario data!";
constexpr const char* kShowPositionMissing =
    "Zoom Frame %s. Show animation should use forced position but POSITION track is not available in show scenario.";
constexpr const char* kShowRotationMissing =
    "Zoom Frame %s. Show animation should use rotation but ROTATION track is not available in show scenario.";
constexpr const char* kHidePositionMissing =
    "Zoom Frame %s. Hide animation should use forced position but POSITION track is not available in hide scenario.";
constexpr const char* kHideRotationMissing =
    "Zoom Frame %s. Hide animation should use rotation but ROTATION track is not available in hide scenario.";
constexpr const char* kHideScaleMissing =
    "Zoom Frame %s. Hide animation should use forced size but SCALE track is not available in hide scenario.";
// The reflection value type of a vec2 (GetPropertyValueType).
constexpr int32_t kZoomKeyVec2Type = 8;

// The key's target value, through its "Position" field: a vec2 for position
// and scale keys, the x for rotation keys. A track that keeps its keys in a
// key store takes the value there. False when the key is missing.
bool WriteZoomKeyValue(CZoomFrame& frame, CZoomFrame::EScenarioKey which, const vec2& value) {
    std::shared_ptr<CTrack> track;
    int32_t index = -1;
    if (!frame.FindScenarioKey(which, track, index)) return false;
    if (std::shared_ptr<CKey> key = track->GetKey(index)) {
        std::shared_ptr<IProperty> property = key->FindProperty(zoom_names::kPosition, std::string());
        if (property && GetPropertyValueType(*property) == kZoomKeyVec2Type)
            property->SetVec2(value);
        else if (property)
            property->SetFloat(value.x);
        return true;
    }
    vec2 stored{};
    if (track->GetKeyVec2(index, stored))
        track->SetKeyVec2(index, value);
    else
        track->SetKeyFloat(index, value.x);
    return true;
}

// The show position kept inside the frame's margins when the parameters ask
// for it.
vec2 ZoomShownAt(const SZoomShowParams& params, const CZoomFrame& frame) {
    vec2 fitted = params.ShowPosition;
    if (!params.FitShowPosition) return fitted;
    if (fitted.x < frame.m_MinLeft)
        fitted.x = frame.m_MinLeft;
    else if (fitted.x > frame.m_MaxRight)
        fitted.x = frame.m_MaxRight;
    if (fitted.y < frame.m_MinTop)
        fitted.y = frame.m_MinTop;
    else if (fitted.y > frame.m_MaxBottom)
        fitted.y = frame.m_MaxBottom;
    return fitted;
}

vec2 ZoomStartRotationOf(const SZoomShowParams& params) {
    return vec2{params.HasStartRotation ? params.StartRotation : 0.0f, 0.0f};
}

using ZoomKey = CZoomFrame::EScenarioKey;

}  // namespace

void CZoomScene::PrepareScenarioKeysOnShow(const SZoomShowParams& params, const std::shared_ptr<CZoomFrame>& frame) {
    constexpr const char* kFunction = "zk::CZoomScene::PrepareScenarioKeysOnShow";
    if (!frame) {
        LogError(__FILE__, __LINE__, kFunction, 0, kZoomKeysNoFrame);
        return;
    }
    const char* name = frame->GetName().c_str();
    if (params.HasStartPosition && !WriteZoomKeyValue(*frame, ZoomKey::ShowStartPosition, params.StartPosition))
        LogError(__FILE__, __LINE__, kFunction, 0, kShowPositionMissing, name);
    if (params.HasShowPosition && !WriteZoomKeyValue(*frame, ZoomKey::ShowEndPosition, ZoomShownAt(params, *frame)))
        LogError(__FILE__, __LINE__, kFunction, 0, kShowPositionMissing, name);
    if (!WriteZoomKeyValue(*frame, ZoomKey::ShowStartRotation, ZoomStartRotationOf(params)) && params.HasStartRotation)
        LogError(__FILE__, __LINE__, kFunction, 0, kShowRotationMissing, name);
    WriteZoomKeyValue(*frame, ZoomKey::ShowStartScale, ComputeSourceScale(m_CurrentContent, params));
}

void CZoomScene::PrepareScenarioKeysOnHide(const SZoomShowParams& params, const std::shared_ptr<CZoomFrame>& frame) {
    constexpr const char* kFunction = "zk::CZoomScene::PrepareScenarioKeysOnHide";
    if (!frame) {
        LogError(__FILE__, __LINE__, kFunction, 0, kZoomKeysNoFrame);
        return;
    }
    const char* name = frame->GetName().c_str();
    if (params.HasHidePosition && !WriteZoomKeyValue(*frame, ZoomKey::HideEndPosition, params.HidePosition))
        LogError(__FILE__, __LINE__, kFunction, 0, kHidePositionMissing, name);
    if (params.HasShowPosition && !WriteZoomKeyValue(*frame, ZoomKey::HideStartPosition, ZoomShownAt(params, *frame)))
        LogError(__FILE__, __LINE__, kFunction, 0, kHidePositionMissing, name);
    if (!WriteZoomKeyValue(*frame, ZoomKey::HideEndRotation, ZoomStartRotationOf(params)) && params.HasStartRotation)
        LogError(__FILE__, __LINE__, kFunction, 0, kHideRotationMissing, name);
    if (params.AnimateSize &&
        !WriteZoomKeyValue(*frame, ZoomKey::HideEndScale, ComputeSourceScale(m_CurrentContent, params)))
        LogError(__FILE__, __LINE__, kFunction, 0, kHideScaleMissing, name);
}

vec2 CZoomScene::ComputeSourceScale(const std::shared_ptr<CZoomContent>& content, const SZoomShowParams& params) {
    std::shared_ptr<CWidget> source = params.SourceWidget.lock();
    if (!source || !content || !(params.AnimateSize || params.SizeFlag)) return vec2{0.0f, 0.0f};
    const float contentWidth = content->GetWidth();
    const float contentHeight = content->GetHeight();
    // A content without area has no scale to start from.
    if (contentWidth == 0.0f || contentHeight == 0.0f) return vec2{0.0f, 0.0f};
    const vec2 scale = source->GetScale();
    const vec2 size = params.StartSizeGiven ? params.StartSize : vec2{source->GetWidth(), source->GetHeight()};
    return vec2{scale.x * size.x / contentWidth, scale.y * size.y / contentHeight};
}

}  // namespace zk
