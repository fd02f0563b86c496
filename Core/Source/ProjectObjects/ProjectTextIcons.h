#pragma once
// Text icons: small pictures (still or animated) that localised texts show
// inside a line. The project holds one text icons object; each definition
// below it names one icon by its own name and points to its image.

#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"
#include "Core/Source/RTTI/ClassField.h"

#include <cstdint>
#include <string>

namespace zk {

class CTextIconDefinition : public CHierarchyObject {
    ZK_RTTI_CLASS(CTextIconDefinition)
public:
    CTextIconDefinition() = default;

    const std::string& GetTexture() const { return m_Texture; }
    bool GetIgnoreFontColor() const { return m_IgnoreFontColor; }
    bool GetUseFontSize() const { return m_UseFontSize; }
    float GetBaseLine() const { return m_BaseLine; }

    // The registered "Texture" and "Base Line" fields, for change handling.
    static CFieldRef s_TextureField;
    static CFieldRef s_BaseLineField;

private:
    std::string m_Texture;
    bool m_IgnoreFontColor = true;
    bool m_UseFontSize = false;
    float m_BaseLine = 0.0f;
};

class CProject_TextIcons : public CHierarchyObject {
    ZK_RTTI_CLASS(CProject_TextIcons)
public:
    CProject_TextIcons() = default;

    bool GetRefresh() const { return m_Refresh; }

    // The registered "Icons" list and "Refresh" request.
    static CFieldRef s_IconsField;
    static CFieldRef s_RefreshField;

private:
    bool m_Refresh = false;
};

}  // namespace zk
