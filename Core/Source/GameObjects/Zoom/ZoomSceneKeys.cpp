// CZoomScene: the keys of a frame's show and hide scenarios, written from
// the content's show parameters before the scenario plays: where the zoom
// flies from and to, its start rotation and the scale that makes it start
// from, and shrink back to, the size of the object it was opened from.

#include "Core/Source/GameObjects/Zoom/ZoomContent.h"
#include "Core/Source/GameObjects/Zoom/ZoomFrame.h"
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
// and scale keys, the x for rotation keys.
void WriteZoomKeyValue(CKey& key, const vec2& value) {
    std::shared_ptr<IProperty> property = key.FindProperty("Position", std::string());
    if (!property) return;
    if (GetPropertyValueType(*property) == kZoomKeyVec2Type)
        property->SetVec2(value);
    else
        property->SetFloat(value.x);
}

// The show position kept inside the frame's margins.
vec2 FitZoomIntoMargins(const vec2& position, const CZoomFrame& frame) {
    vec2 fitted = position;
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

}  // namespace

void CZoomScene::PrepareScenarioKeysOnShow(const SZoomShowParams& params, const std::shared_ptr<CZoomFrame>& frame) {
    constexpr const char* kFunction = "zk::CZoomScene::PrepareScenarioKeysOnShow";
    if (!frame) {
        LogError(__FILE__, __LINE__, kFunction, 0, kZoomKeysNoFrame);
        return;
    }
    const char* name = frame->GetName().c_str();
    if (params.HasStartPosition) {
        if (std::shared_ptr<CKey> key = frame->GetShowStartPositionKey())
            WriteZoomKeyValue(*key, params.StartPosition);
        else
            LogError(__FILE__, __LINE__, kFunction, 0, kShowPositionMissing, name);
    }
    if (params.HasShowPosition) {
        if (std::shared_ptr<CKey> key = frame->GetShowEndPositionKey())
            WriteZoomKeyValue(
                *key, params.FitShowPosition ? FitZoomIntoMargins(params.ShowPosition, *frame) : params.ShowPosition);
        else
            LogError(__FILE__, __LINE__, kFunction, 0, kShowPositionMissing, name);
    }
    if (std::shared_ptr<CKey> key = frame->GetShowStartRotationKey())
        WriteZoomKeyValue(*key, vec2{params.HasStartRotation ? params.StartRotation : 0.0f, 0.0f});
    else if (params.HasStartRotation)
        LogError(__FILE__, __LINE__, kFunction, 0, kShowRotationMissing, name);
    if (std::shared_ptr<CKey> key = frame->GetShowStartScaleKey())
        WriteZoomKeyValue(*key, ComputeSourceScale(m_CurrentContent, params));
}

void CZoomScene::PrepareScenarioKeysOnHide(const SZoomShowParams& params, const std::shared_ptr<CZoomFrame>& frame) {
    constexpr const char* kFunction = "zk::CZoomScene::PrepareScenarioKeysOnHide";
    if (!frame) {
        LogError(__FILE__, __LINE__, kFunction, 0, kZoomKeysNoFrame);
        return;
    }
    const char* name = frame->GetName().c_str();
    if (params.HasHidePosition) {
        if (std::shared_ptr<CKey> key = frame->GetHideEndPositionKey())
            WriteZoomKeyValue(*key, params.HidePosition);
        else
            LogError(__FILE__, __LINE__, kFunction, 0, kHidePositionMissing, name);
    }
    if (params.HasShowPosition) {
        if (std::shared_ptr<CKey> key = frame->GetHideStartPositionKey())
            WriteZoomKeyValue(
                *key, params.FitShowPosition ? FitZoomIntoMargins(params.ShowPosition, *frame) : params.ShowPosition);
        else
            LogError(__FILE__, __LINE__, kFunction, 0, kHidePositionMissing, name);
    }
    if (std::shared_ptr<CKey> key = frame->GetHideEndRotationKey())
        WriteZoomKeyValue(*key, vec2{params.HasStartRotation ? params.StartRotation : 0.0f, 0.0f});
    else if (params.HasStartRotation)
        LogError(__FILE__, __LINE__, kFunction, 0, kHideRotationMissing, name);
    if (params.AnimateSize) {
        if (std::shared_ptr<CKey> key = frame->GetHideEndScaleKey())
            WriteZoomKeyValue(*key, ComputeSourceScale(m_CurrentContent, params));
        else
            LogError(__FILE__, __LINE__, kFunction, 0, kHideScaleMissing, name);
    }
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
