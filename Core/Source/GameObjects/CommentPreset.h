#pragma once
// CCommentPreset: a named text style of comments, a font and a colour; an
// empty font or the all-zero colour keeps what the label has.

#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"

#include <string>

namespace zk {

class CCommentPreset : public CHierarchyObject {
    ZK_RTTI_CLASS(CCommentPreset)

public:
    CCommentPreset() noexcept = default;

    const std::string& GetPresetName() const { return m_PresetName; }
    const std::string& GetFontName() const { return m_FontName; }
    const color& GetFontColor() const { return m_FontColor; }

    std::string m_PresetName;                   // "Preset Name"
    std::string m_FontName;                     // "Font Name"
    color m_FontColor{0.0f, 0.0f, 0.0f, 0.0f};  // "Font Color"
};

}  // namespace zk
