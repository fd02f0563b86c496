#pragma once
// CInteractiveLinkedSliderCatcher: a click area of the linked-sliders
// puzzle. Its clicks move its "Connected slider" as a click beside that
// slider would, so the player can click anywhere along a track.

#include "Core/Source/Widgets/Widget.h"
#include "Include/Reference/ReferencePtr.h"

#include <cstdint>

namespace zk {

class CInteractiveLinkedSlider;

class CInteractiveLinkedSliderCatcher : public CWidget {
    ZK_RTTI_CLASS(CInteractiveLinkedSliderCatcher)

public:
    CInteractiveLinkedSliderCatcher() noexcept = default;
    ~CInteractiveLinkedSliderCatcher() override;

    // The widget's click step, then the connected slider's ClickAt with the
    // point in the catcher's parent space.
    void MouseClick(int32_t kind, const vec2& position) override;

    reference_ptr<CInteractiveLinkedSlider> m_ConnectedSlider;  // "Connected slider"
};

}  // namespace zk
