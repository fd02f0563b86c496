#pragma once
// CPopUpContent: a pop-up (a note, a photograph) shown as a zoom content.
// Its sounds are the pop-up ones, its images load only while it is shown,
// and its close button lies inside the content itself. Other features know
// pop-ups by this class.

#include "Core/Source/GameObjects/Zoom/ZoomContent.h"

namespace zk {

class CPopUpContent : public CZoomContent {
    ZK_RTTI_CLASS(CPopUpContent)

public:
    CPopUpContent() noexcept;

    std::shared_ptr<CWidget> GetCloseButton() override;
    void OnLoad() override;
};

}  // namespace zk
