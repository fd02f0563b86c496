#pragma once
// CWidePanel: a widget (not a panel) that shows a wide picture through a wide
// image drawable: a texture split into side-by-side tiles, sized to the
// widget.

#include "Core/Source/Widgets/Widget.h"

#include <cstdint>
#include <memory>
#include <string>

namespace zk {

class CFieldRef;
class IGfxWideImage2D;

class CWidePanel : public CWidget {
    ZK_RTTI_CLASS(CWidePanel)

public:
    CWidePanel() = default;

    const std::string& GetTextureName() const { return m_TextureName; }
    // A different name is stored and reported as a change of "Texture Name".
    virtual void SetTextureName(const std::string& name);
    // With a drawable: the height, then the width, of its picture.
    virtual void FitToTexture();
    // Editor creation of exactly this class: "No Input" on.
    virtual void ApplyCreationDefaults();

    uint32_t GetAlphaMode() const { return m_AlphaBlendMode; }
    const std::shared_ptr<IGfxWideImage2D>& GetWideImage() const { return m_WideImage; }

    // The editor's check: "Non-integer values" for a position or pivot off
    // whole units, then the widget's check.
    bool Validate(const HierarchyObjectPtr& object) override;
    void OnLoad() override;
    void OnCreate(bool loading) override;
    void OnPropertyChange(const std::shared_ptr<CClassField>& field) override;

private:
    // Creates the drawable when missing and gives it the fields; nothing
    // while the name is empty.
    void RefreshWideImage();
    void ApplyWideImageState();

    static CFieldRef s_TextureNameField;
    static CFieldRef s_AlphaBlendModeField;

    std::string m_TextureName;      // "Texture Name"
    uint32_t m_AlphaBlendMode = 0;  // "Alpha Blend Mode"
    std::shared_ptr<IGfxWideImage2D> m_WideImage;
};

}  // namespace zk
