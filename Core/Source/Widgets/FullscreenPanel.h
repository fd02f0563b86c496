#pragma once
// CFullscreenPanel: a panel that covers the bounds of its scene. In the game
// it resizes once ("Already Resized" is saved, so a loaded game keeps the
// size it had); in the editor it follows the scene at every load and edit.

#include "Core/Source/Widgets/Panel.h"

namespace zk {

class CFullscreenPanel : public CPanel {
    ZK_RTTI_CLASS(CFullscreenPanel)

public:
    CFullscreenPanel() = default;

    bool IsAlreadyResized() const { return m_AlreadyResized; }
    // Position and size := the parent scene's bounds; without a scene an
    // error is logged and the size kept.
    void UpdateSize();

    void OnLoad() override;
    void OnPropertyChange(const std::shared_ptr<CClassField>& field) override;

private:
    bool m_AlreadyResized = false;  // "Already Resized"
    // UpdateSize's own changes come back through OnPropertyChange.
    bool m_Resizing = false;
};

}  // namespace zk
