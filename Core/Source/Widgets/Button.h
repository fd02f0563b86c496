#pragma once
// CButton: the push button, and the base of the toggle button. It shows one
// of three state images (up, over, down), a translated caption drawn above
// them, a cursor-context text through the active HUD and a cursor type
// while the pointer is over it; it plays the mechanics sounds "Button_Over"
// and "Button_Click" and reacts to the mouse, the Press gesture and the
// gamepad.
//
// Files: Button.cpp (class definition, life cycle, property changes),
// ButtonVisuals.cpp (state images and caption), ButtonInput.cpp (pointer,
// gesture and gamepad handling, cursor and cursor context).

#include "Core/Source/Widgets/TextAlignment.h"
#include "Core/Source/Widgets/Widget.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace zk {

class IGfxImage2D;
class IGfxText2D;

class CButton : public CWidget {
    ZK_RTTI_CLASS(CButton)

public:
    // Bits of the flag word (the widget's are below 0x40).
    static constexpr uint32_t kPlaysMechanicsSoundsBit = 0x800;
    static constexpr uint32_t kPressedBit = 0x1000;

    // Cursor layers: the game's, and the one used inside a dialog.
    static constexpr int32_t kCursorLayer = 3;
    static constexpr int32_t kDialogCursorLayer = 18;

    // The down texture name that counts as no down texture when choosing the
    // state image (older menus carry it as a placeholder).
    static constexpr const char* kPlaceholderDownTexture = "button_down.png";

    // The mechanics sounds it plays (and declares for the tools).
    static const std::string kButtonOverSound;
    static const std::string kButtonClickSound;

    // noexcept: the reflected factories create buttons with a plain new.
    CButton() noexcept;
    ~CButton() override;

    // --- Operations added by the class, in their order ---
    // Assigns "Caption" through reflection, so that OnPropertyChange runs.
    virtual void SetCaption(const std::string& caption);
    virtual const std::string& GetCaption() const { return m_Caption; }
    // Chooses the state image from the pressed flag, the pointer and the
    // press countdown, and shows it.
    virtual void RefreshStateImage();
    virtual void OnPressStarted() {}
    virtual void OnPressEnded() {}
    // Hooks for buttons that light themselves up; empty here.
    virtual void Highlight() {}
    virtual void Unhighlight() {}

    // --- Inherited operations ---
    void Update(float timeStep) override;
    void GatherFontTexts(std::vector<std::pair<std::string, std::string>>& out) override;
    bool Validate(const HierarchyObjectPtr& object) override;
    void LoadMissingField(const std::string& name, const std::string& group, const std::string& value) override;
    void Initialize(CHierarchy* hierarchy) override;
    void OnCreate(bool loading) override;
    void OnLoad() override;
    void OnPropertyChange(const std::shared_ptr<CClassField>& field) override;
    void OnVisibilityChange() override;
    void RefreshGfx(bool force) override;
    void UpdateGfxColor() override;
    void OnSizeChanged() override;
    void GestureStart(SGestureEventInfo* info) override;
    void GestureEnd(SGestureEventInfo* info) override;
    void GestureCancel(SGestureEventInfo* info) override;
    void MouseEnter(const std::shared_ptr<CWidget>& previous, const vec2& position) override;
    void MouseLeave(const HierarchyObjectPtr& next, const vec2& position = vec2{}) override;
    void MouseButtonDown(int32_t button) override;
    void MouseButtonUp(int32_t button) override;
    void MouseClick(int32_t kind, const vec2& position) override;
    // Tap (0) and Press (8).
    void GetExpectedGestures(std::set<int>& kinds) override;
    // Select (1), Deselect (2) and Press (3).
    void GetSupportedGamepadActions(std::vector<int32_t>& actions) override;
    // Kind 1: the cursor-context text; other kinds leave the text alone.
    void GetDisplayText(int32_t kind, std::string& text) override;
    bool OnGamepadAction(int32_t action) override;

    // --- Fields and state ---
    bool IsPressed() const { return IsPressedFlag(); }
    bool PlaysMechanicsSounds() const { return (m_BoolFields & kPlaysMechanicsSoundsBit) != 0; }
    bool IsPointerOver() const { return m_PointerOver; }
    bool IsLayoutPending() const { return m_LayoutPending; }
    uint8_t GetPressCountdown() const { return m_PressCountdown; }
    int32_t GetCursorLayer() const { return m_CursorLayer; }
    const std::string& GetFontName() const { return m_FontName; }
    const std::string& GetCursorContextText() const { return m_CursorContextText; }
    const std::string& GetCursorName() const { return m_Cursor; }
    const std::string& GetTextureNameUp() const { return m_TextureNameUp; }
    const std::string& GetTextureNameDown() const { return m_TextureNameDown; }
    const std::string& GetTextureNameOver() const { return m_TextureNameOver; }
    int32_t GetHorizontalAlign() const { return m_HorizontalAlign; }
    int32_t GetVerticalAlign() const { return m_VerticalAlign; }
    const vec2& GetCaptionOffset() const { return m_CaptionOffset; }
    const color& GetTextColor() const { return m_TextColor; }
    const color& GetImageColor() const { return m_ImageColor; }
    uint32_t GetAlphaBlendMode() const { return m_AlphaBlendMode; }
    const std::shared_ptr<IGfxImage2D>& GetUpImage() const { return m_UpImage; }
    const std::shared_ptr<IGfxImage2D>& GetDownImage() const { return m_DownImage; }
    const std::shared_ptr<IGfxImage2D>& GetOverImage() const { return m_OverImage; }
    const std::shared_ptr<IGfxText2D>& GetCaptionText() const { return m_CaptionText; }

    // The images, the caption's font, colour, order and text from the
    // fields, then the state image.
    void RebuildVisuals();
    // Shows the cursor-context text through the active HUD, or hides it;
    // nothing without text or HUD.
    void ShowCursorContext();
    void HideCursorContext();

    // The registered flag fields (empty before registration).
    static std::shared_ptr<CClassField> GetPressedField();
    static std::shared_ptr<CClassField> GetPlaysMechanicsSoundsField();

protected:
    // Shows the image (the first existing one when empty and hideAll is
    // false) as the button's visibility says, and hides the other two.
    void ShowStateImage(const std::shared_ptr<IGfxImage2D>& image, bool hideAll);
    // Places the caption per the alignments and "Caption offset", rounded
    // half up and truncated toward zero; clears the pending layout.
    void LayoutCaption();
    bool IsPressedFlag() const { return (m_BoolFields & kPressedBit) != 0; }
    // The bit only; no property event.
    void SetPressedFlag(bool pressed);

    bool m_LayoutPending = true;
    bool m_PointerOver = false;
    uint8_t m_PressCountdown = 0;
    std::shared_ptr<IGfxImage2D> m_UpImage;
    std::shared_ptr<IGfxImage2D> m_DownImage;
    std::shared_ptr<IGfxImage2D> m_OverImage;
    std::shared_ptr<IGfxText2D> m_CaptionText;

private:
    // The rest of OnPropertyChange: blend mode, colours, textures, offset.
    void OnAppearanceFieldChanged(const std::string& name);
    // Creates, retextures or removes one state image for its texture name.
    void UpdateImage(std::shared_ptr<IGfxImage2D>& image, const std::string& textureName);
    // The caption translated by the locale system.
    std::string TranslateCaption() const;
    color CaptionColor();
    color ImageTint();
    void ApplyImageColors();
    void ApplyImageSizes();
    void ApplyBlendMode();
    // The pointer went over the button or away from it (mouse or gamepad).
    void SetPointerOver(bool over);
    // The shared end of a Press gesture (end or cancel).
    void EndPress();
    // Whether "Cursor" names anything other than the default cursor.
    bool HasOwnCursor() const;

    int32_t m_CursorLayer = kCursorLayer;
    std::string m_CursorContextText;                       // "Cursor Context Text"
    std::string m_Cursor = "Default";                      // "Cursor"
    color m_CursorContextColor{1, 1, 1, 1};                // "Cursor Context Color"
    std::string m_CursorContextBackgroundTexture;          // "Cursor Context Background Texture"
    std::string m_FontName = "Default";                    // "Font Name"
    std::string m_Caption;                                 // "Caption"
    color m_TextColor{1, 1, 1, 1};                         // "Text Color"
    uint32_t m_AlphaBlendMode = 0;                         // "Alpha Blend Mode"
    int32_t m_HorizontalAlign = EHorizontalAlign::Center;  // "Horizontal Align"
    int32_t m_VerticalAlign = EVerticalAlign::Center;      // "Vertical Align"
    color m_ImageColor{1, 1, 1, 1};                        // "Image Color"
    std::string m_TextureNameUp;                           // "Texture Name (up)"
    std::string m_TextureNameDown;                         // "Texture Name (down)"
    std::string m_TextureNameOver;                         // "Texture Name (over)"
    vec2 m_CaptionOffset{};                                // "Caption offset"
};

}  // namespace zk
