#pragma once
// Font settings of a resource set, and the editor button that removes
// "gensize" attributes the default factor already gives.

#include "Core/Source/BuildSettings/BuildSettings_Textures.h"

#include <memory>
#include <string>
#include <vector>

namespace zk {

class IXMLNode;

class CBuildSettings_Fonts : public CBuildSettings_Textures {
    ZK_RTTI_CLASS(CBuildSettings_Fonts)

public:
    CBuildSettings_Fonts() noexcept = default;

    void OnPropertyChange(const std::shared_ptr<CClassField>& field) override;
    void SetDefaults() override;

    float GetGenSizeFactor() const { return m_GenSizeFactor; }
    // Removes every "gensize" equal to size times the factor from the font
    // definitions file; answers how many were removed (-1 when the file
    // could not be read).
    int32_t ClearRedundantGensizes();
    // Reads the font definitions file; fills the list with its "font"
    // elements (also those inside "language"); empty when unreadable.
    std::shared_ptr<IXMLNode> LoadFontScript(std::vector<std::shared_ptr<IXMLNode>>& fonts);
    bool SaveFontScript(const std::shared_ptr<IXMLNode>& root);

    std::string m_FontsDefinitionsFile;
    float m_GenSizeFactor = 1.0f;
    bool m_FontUseZarnelTextureFormat = true;

private:
    bool m_Busy = false;
};

}  // namespace zk
