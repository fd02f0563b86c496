#pragma once
// CZoomAmbientSound: an ambient sound tied to one zoom content: it plays
// with its zoom volume and pan only while that zoom is open, and starts or
// stops as the zoom opens or closes (typically silent outside it).

#include "Core/Source/GameObjects/Map/AmbientSound.h"
#include "Include/Reference/ReferencePtr.h"

#include <memory>

namespace zk {

class CZoomAmbientSound : public CAmbientSound {
    ZK_RTTI_CLASS(CZoomAmbientSound)

public:
    CZoomAmbientSound() = default;

    // --- Inherited operations ---
    void OnZoomChanged(const std::shared_ptr<CZoomContent>& content) override;
    float GetVolume(const std::shared_ptr<CZoomContent>& content) override;
    float GetPan(const std::shared_ptr<CZoomContent>& content) override;

    reference_ptr<CZoomContent> m_ZoomContent;  // "Zoom content"

private:
    // The content given is the one "Zoom content" names.
    bool IsOwnZoom(const std::shared_ptr<CZoomContent>& content) const;
};

}  // namespace zk
