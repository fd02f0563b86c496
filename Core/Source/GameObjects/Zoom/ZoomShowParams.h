#pragma once
// How a zoom content is shown: the record a content hands to its zoom scene
// (filled by the template frame, adjusted by the content and the widget that
// opened it), where its positions come from, and the frame types that old
// contents stored instead of a template.

#include "ZarnelKernel/Source/Utilities/MathTypes.h"

#include <cstdint>
#include <memory>

namespace zk {

class CWidget;

// Where a zoom appears from, is shown and goes to (the frame's "Content
// start position", "Content show position" and "Content hide position").
enum class EZoomPositionSource : int32_t {
    Custom = 0,    // the group's own "Position"
    Scenario = 1,  // no position: the scenario places the content
    Source = 2,    // the widget that opened the content
    Start = 3,     // the start position (show and hide only)
    Show = 4,      // the show position (hide only)
};

// The frame a content was shown in before templates ("Content frame type").
enum class EZoomContentFrameType : int32_t {
    Custom = 0,
    ZoomFrame = 1,
    MiniZoomFrame = 2,
    MiniHO = 3,
    None = 4,
};

struct SZoomShowParams {
    std::weak_ptr<CWidget> SourceWidget;
    bool HasStartPosition = true;
    vec2 StartPosition{0.0f, 0.0f};
    bool HasShowPosition = true;
    vec2 ShowPosition{512.0f, 384.0f};
    bool HasHidePosition = false;
    vec2 HidePosition{0.0f, 0.0f};
    bool AnimateSize = false;
    bool StartSizeGiven = false;
    vec2 StartSize{0.0f, 0.0f};
    // Set together with AnimateSize (the frame's "Use custom start size";
    // pop-up switchers always).
    bool SizeFlag = false;
    bool HasStartRotation = false;
    float StartRotation = 0.0f;  // degrees
    // The source is hidden while the zoom is open.
    bool HideSource = false;
    // The source is shown again once the zoom has closed.
    bool ShowSourceAfterHiding = false;
    bool PopUp = false;
    bool ContainsHOInstance = false;
    // The show position is kept inside the frame's margins.
    bool FitShowPosition = false;
};

}  // namespace zk
