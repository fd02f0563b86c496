#pragma once
// CItemV2SimpleAppearance: a look made of one textured image; the looks a
// definition builds are of this class. The image hides while the widget's
// highlighter draws the item.

#include "Core/Source/GameObjects/Items/ItemV2Appearance.h"

#include <memory>
#include <string>

namespace zk {

class IGfxImage2D;

class CItemV2SimpleAppearance : public CItemV2Appearance {
    ZK_RTTI_CLASS(CItemV2SimpleAppearance)

public:
    CItemV2SimpleAppearance() noexcept = default;

    void OnCreate(bool loading) override;
    void OnLoad() override;
    void OnPropertyChange(const std::shared_ptr<CClassField>& field) override;
    void OnVisibilityChange() override;
    // Both forms hide the image while the highlighter draws the item.
    void StartHighlighter(bool transform) override;
    void StartHighlighter(const SHighlighterSettings& settings) override;
    void HighlighterEnded() override;

    virtual void SetTextureName(const std::string& name);
    // The widget takes the image's texture size (0 x 0 without texture).
    virtual void FitToImage();

    const std::string& GetTextureName() const { return m_TextureName; }
    const std::shared_ptr<IGfxImage2D>& GetImage() const { return m_Image; }
    bool IsHighlighted() const { return m_Highlighted; }

private:
    std::string m_TextureName;  // "Texture Name"
    std::shared_ptr<IGfxImage2D> m_Image;
    bool m_Highlighted = false;
};

}  // namespace zk
