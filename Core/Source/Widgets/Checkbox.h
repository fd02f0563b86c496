#pragma once
// CCheckbox: a widget with a checked state, drawn from up to six layered
// images (background, highlight and check mark, each for the enabled and the
// disabled box). The left click, a Press gesture or the gamepad's Check
// action toggles it; inside a radio group checking one box unchecks the
// others, and a checked box of a group cannot be unchecked by the player.
//
// Files: Checkbox.cpp (class definition, images, state changes),
// CheckboxInput.cpp (pointer, gesture and gamepad input).

#include "Core/Source/Widgets/Widget.h"

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace zk {

class CRadioGroup;
class IGfxImage2D;

class CCheckbox : public CWidget {
    ZK_RTTI_CLASS(CCheckbox)

public:
    static constexpr uint32_t kPlaysMechanicsSoundsBit = 0x800;

    CCheckbox() noexcept = default;
    ~CCheckbox() override;

    // Sets "Checked" without events; the images follow.
    void SetChecked(bool checked);
    // A differing value toggles the box, with its events.
    void SetCheckedNotify(bool checked);
    // Checks an unchecked box; unchecks a checked one only outside a live
    // radio group.
    void Toggle();
    // The group's other boxes are unchecked first; then "Checked", the
    // images, the "OnCheck" actions and triggers, "OnCheckboxToggled"(true).
    void Check();
    void Uncheck();
    bool IsChecked() const { return m_Checked; }
    bool IsPointerOver() const { return m_PointerOver; }
    bool IsHeld() const { return m_Held; }
    bool PlaysMechanicsSounds() const { return (m_BoolFields & kPlaysMechanicsSoundsBit) != 0; }
    uint32_t GetAlphaMode() const { return m_AlphaBlendMode; }

    // Set by the radio group that collects the box when it loads.
    void SetRadioGroup(const std::weak_ptr<CRadioGroup>& group) { m_RadioGroup = group; }
    std::shared_ptr<CRadioGroup> GetRadioGroup() const { return m_RadioGroup.lock(); }

    // Creates, retextures or removes the six images from their names, in
    // the order background disabled, background enabled, over-or-press,
    // mark disabled, mark enabled, over-and-press; then RefreshImages.
    void LoadImages();
    // Shows each existing image exactly when its state rule holds.
    void RefreshImages();

    // The images (empty while their texture name is).
    const std::shared_ptr<IGfxImage2D>& GetBkgDisabledImage() const { return m_BkgDisabledImage; }
    const std::shared_ptr<IGfxImage2D>& GetBkgEnabledImage() const { return m_BkgEnabledImage; }
    const std::shared_ptr<IGfxImage2D>& GetMarkDisabledImage() const { return m_MarkDisabledImage; }
    const std::shared_ptr<IGfxImage2D>& GetMarkEnabledImage() const { return m_MarkEnabledImage; }
    const std::shared_ptr<IGfxImage2D>& GetOverOrPressImage() const { return m_OverOrPressImage; }
    const std::shared_ptr<IGfxImage2D>& GetOverAndPressImage() const { return m_OverAndPressImage; }

    // --- Inherited operations ---
    void Uninitialize() override;
    void OnCreate(bool loading) override;
    void OnLoad() override;
    void OnPropertyChange(const std::shared_ptr<CClassField>& field) override;
    void OnVisibilityChange() override;
    void GestureStart(SGestureEventInfo* info) override;
    void GestureEnd(SGestureEventInfo* info) override;
    void GestureCancel(SGestureEventInfo* info) override;
    void MouseEnter(const std::shared_ptr<CWidget>& previous, const vec2& position) override;
    void MouseLeave(const HierarchyObjectPtr& next, const vec2& position = vec2{}) override;
    void MouseButtonDown(int32_t button) override;
    void MouseButtonUp(int32_t button) override;
    void MouseClick(int32_t kind, const vec2& position) override;
    // The Press gesture only: touches toggle through it, not through clicks.
    void GetExpectedGestures(std::set<int>& kinds) override;
    // Select, Deselect and Check.
    void GetSupportedGamepadActions(std::vector<int32_t>& actions) override;
    bool OnGamepadAction(int32_t action) override;

private:
    // One image from its texture name (see LoadImages).
    void UpdateImage(std::shared_ptr<IGfxImage2D>& image, const std::string& textureName);
    // Each existing image, in creation order.
    template <class F>
    void ForEachImage(F&& visit);
    void PlaySoundIfEnabled(const char* name);
    bool IsTextureField(const std::shared_ptr<CClassField>& field) const;

    bool m_Checked = false;            // "Checked"
    bool m_PointerOver = false;        // pointer or gamepad selection over the box
    bool m_Held = false;               // a mouse button or a Press gesture held on it
    std::string m_BkgDisabledTexture;  // "Bkg Disabled Texture"
    std::shared_ptr<IGfxImage2D> m_BkgDisabledImage;
    std::string m_BkgEnabledTexture;  // "Bkg Enabled Texture"
    std::shared_ptr<IGfxImage2D> m_BkgEnabledImage;
    std::string m_MarkDisabledTexture;  // "Mark Disabled Texture"
    std::shared_ptr<IGfxImage2D> m_MarkDisabledImage;
    std::string m_MarkEnabledTexture;  // "Mark Enabled Texture"
    std::shared_ptr<IGfxImage2D> m_MarkEnabledImage;
    std::string m_OverOrPressTexture;  // "Over Or Press Texture"
    std::shared_ptr<IGfxImage2D> m_OverOrPressImage;
    std::string m_OverAndPressTexture;  // "Over And Press Texture"
    std::shared_ptr<IGfxImage2D> m_OverAndPressImage;
    uint32_t m_AlphaBlendMode = 1;  // "Alpha Blend Mode"
    std::weak_ptr<CRadioGroup> m_RadioGroup;
};

}  // namespace zk
