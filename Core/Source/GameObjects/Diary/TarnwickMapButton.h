#pragma once
// CTarnwickMapButton: a map button whose "over" image fades in and whose
// size grows while the pointer (or the gamepad selection) is on it. Hover
// and press switch no image: the over image is drawn all the time, its
// alpha following the hover progress, and the normal (up) image is drawn
// after it.

#include "Core/Source/Widgets/Button.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace zk {

class CTarnwickMapButton : public CButton {
    ZK_RTTI_CLASS(CTarnwickMapButton)

public:
    // The gamepad actions the button answers.
    static constexpr int32_t kGamepadSelect = 1;
    static constexpr int32_t kGamepadDeselect = 2;

    CTarnwickMapButton() noexcept = default;
    ~CTarnwickMapButton() override;

    // The button's update; then the hover progress moves towards the hover
    // state by the frame time over "Fade time" (at once when that is not
    // above 0), and the over image's alpha and the scale follow it.
    void Update(float timeStep) override;
    void OnPropertyChange(const std::shared_ptr<CClassField>& field) override;
    // The button's renumbering; then the over image and after it the normal
    // image take the renderer's next order numbers.
    void RefreshGfx(bool force) override;
    // The down image takes the absolute colour, the normal image that
    // colour times "Image Color", the over image the progress-scaled alpha.
    void UpdateGfxColor() override;
    // The normal image is shown exactly while the button is; a shown down
    // or over image stays shown while the button is visible and goes when
    // it is not; a hidden one stays hidden.
    void RefreshStateImage() override;
    // Select (1) and Deselect (2); no Press.
    void GetSupportedGamepadActions(std::vector<int32_t>& actions) override;
    // Select and Deselect act as the pointer entering and leaving.
    bool OnGamepadAction(int32_t action) override;

    float GetHoverProgress() const { return m_HoverProgress; }

    float m_FadeTime = 0.3f;   // "Fade time" (seconds for a whole fade)
    float m_OverScale = 1.0f;  // "Scale (over)"

private:
    // The over image keeps its colour and takes the absolute alpha times
    // the progress.
    void ApplyOverAlpha();
    void SetHovered(bool hovered);

    float m_HoverProgress = 0.0f;
};

}  // namespace zk
