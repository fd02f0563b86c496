#pragma once
// CPanel: a widget that shows a texture ("Texture Name").

#include "Core/Source/Widgets/Widget.h"

#include <string>

namespace zk {

class CPanel : public CWidget {
    ZK_RTTI_CLASS(CPanel)

public:
    CPanel() noexcept = default;

    const std::string& GetTextureName() const { return m_TextureName; }
    void SetTextureName(const std::string& name) { m_TextureName = name; }

private:
    std::string m_TextureName;  // "Texture Name"
};

}  // namespace zk
