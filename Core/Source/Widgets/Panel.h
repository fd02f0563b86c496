#pragma once
// CPanel: a widget that shows a texture ("Texture Name") through an image
// drawable sized to the panel.

#include "Core/Source/Widgets/Widget.h"

#include <memory>
#include <string>

namespace zk {

class IGfxImage2D;

class CPanel : public CWidget {
    ZK_RTTI_CLASS(CPanel)

public:
    CPanel() noexcept = default;

    const std::string& GetTextureName() const { return m_TextureName; }
    void SetTextureName(const std::string& name) { m_TextureName = name; }

    // (Re)builds the image from the fields; an empty name keeps the image.
    void RefreshImage();
    // The image takes the panel's width and height.
    void ApplyImageSize();
    // The drawable; empty until a texture name was applied.
    std::shared_ptr<IGfxImage2D> GetImage() const { return m_Image; }

    void OnLoad() override;
    void OnPropertyChange(const std::shared_ptr<CClassField>& field) override;

private:
    // The texture, colour, size and visibility go to the image.
    void ApplyImageState();

    std::string m_TextureName;  // "Texture Name"
    std::shared_ptr<IGfxImage2D> m_Image;
};

}  // namespace zk
