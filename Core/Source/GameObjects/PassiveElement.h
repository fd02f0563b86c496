#pragma once
// CPassiveElement: the location object the player can look at but not
// operate: a click fires its "OnCloseUp" actions; while the pointer is over
// it, it may show the close-up cursor on layer 4 and its cursor-context
// text, and it brightens with the active element's fading overlay. It never
// glimmers for hints.

#include "Core/Source/GameObjects/ElementHoverOverlay.h"
#include "Core/Source/GameObjects/GameObject.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zk {

class IGfxImage2D;

class CPassiveElement : public CGameObject {
    ZK_RTTI_CLASS(CPassiveElement)

public:
    static constexpr uint32_t kCloseUpCursorBit = 0x8000000;
    static constexpr int32_t kCommentCursorType = 34;
    static constexpr int32_t kCursorLayer = 4;

    CPassiveElement() noexcept = default;
    ~CPassiveElement() override;

    // The cursor of "Cursor type" on layer 4 (only with "Close up cursor")
    // and the cursor-context text, shown while over.
    void UpdateCursor(bool over);

    void Update(float timeStep) override;
    bool GetTextFontName(const std::string& fieldName, int contentKind, std::vector<std::string>& fontNames,
                         std::string& extraChars) override;
    void GatherFontTexts(std::vector<std::pair<std::string, std::string>>& out) override;
    void OnCreate(bool loading) override;
    void OnPropertyChange(const std::shared_ptr<CClassField>& field) override;
    void RefreshGfx(bool force) override;
    void UpdateGfxColor() override;
    void MouseEnter(const std::shared_ptr<CWidget>& previous, const vec2& position) override;
    void MouseLeave(const HierarchyObjectPtr& next, const vec2& position) override;
    void MouseClick(int32_t kind, const vec2& position) override;
    void GetSupportedGamepadActions(std::vector<int32_t>& actions) override;
    bool OnGamepadAction(int32_t action) override;
    void UseObject(bool take) override;
    // Hides the comments; an item does nothing here.
    void UseOnObject(const std::shared_ptr<CWidget>& item) override;
    bool CanGlimmer() override { return false; }

    bool IsCloseUpCursor() const { return (m_BoolFields & kCloseUpCursorBit) != 0; }
    float GetHighlightLevel() const { return m_Hover.level; }
    int32_t GetHighlightFade() const { return m_Hover.fade; }
    const std::shared_ptr<IGfxImage2D>& GetHighlightImage() const { return m_Hover.image; }

    std::string m_CursorContext;                     // "Cursor Context"
    int32_t m_CursorTypeValue = kCommentCursorType;  // "Cursor type"

private:
    SHoverOverlay m_Hover;
};

}  // namespace zk
