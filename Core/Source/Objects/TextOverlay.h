#pragma once
// CTextOverlay: a 2D object that shows one localised line of text in a
// chosen font. Its size is taken from the rendered text on every refresh and
// every frame, so "Width" and "Height" of an overlay never stick.

#include "Core/Source/HierarchyAndObjects/HierarchyObject2D.h"

#include <memory>
#include <string>

namespace zk {

class IGfxText2D;

class CTextOverlay : public CHierarchyObject2D {
    ZK_RTTI_CLASS(CTextOverlay)

public:
    CTextOverlay() = default;
    ~CTextOverlay() override;

    // Translates "Caption", hands text, font, colour and visibility to the
    // drawable and takes the object's size from the rendered text.
    void RefreshText();

    void Update(float timeStep) override;
    void Initialize(CHierarchy* hierarchy) override;
    void Uninitialize() override;
    void OnCreate(bool loading) override;
    void OnLoad() override;
    void OnPropertyChange(const std::shared_ptr<CClassField>& field) override;
    void OnVisibilityChange() override;
    // The size follows the text: dragging a handle changes nothing.
    void AlignWithin(const vec2& offset, int32_t anchor) override;
    void UpdateGfxColor() override;
    void OnSizeChanged() override;

    const std::shared_ptr<IGfxText2D>& GetText() const { return m_Text; }
    float GetSpaceWidth() const { return m_SpaceWidth; }
    const std::string& GetFontName() const { return m_FontName; }
    const std::string& GetCaption() const { return m_Caption; }

private:
    // The current dictionary's text of "Caption" (the key itself without a
    // locale system).
    std::string TranslateCaption() const;
    void FollowTextSize();

    float m_SpaceWidth = 1.0f;           // "Space Width": saved, not passed to the drawable
    std::string m_FontName = "Default";  // "Font Name"
    std::string m_Caption;               // "Caption": a dictionary key
    std::shared_ptr<IGfxText2D> m_Text;
};

}  // namespace zk
