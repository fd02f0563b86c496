#pragma once
// CDynamicLabel: a label with no editable fields; its text comes only from
// code or bound methods at run time. In the editor it shows "dynamic" so
// that it can be seen and placed.

#include "Core/Source/Widgets/BaseLabel.h"

namespace zk {

class CDynamicLabel : public CBaseLabel {
    ZK_RTTI_CLASS(CDynamicLabel)

public:
    CDynamicLabel() noexcept = default;

    void OnCreate(bool loading) override;
    void OnLoad() override;

private:
    // In edit mode the caption becomes the placeholder (no dirty flags: the
    // next layout shows it).
    void ShowPlaceholderInEditor();
};

}  // namespace zk
