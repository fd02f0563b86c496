#pragma once
// CCommentLabel: a label that remembers, when it loads, the font and colour
// it was given, so that comments shown on it fall back to them when their
// own type names none.

#include "Core/Source/Widgets/Label.h"

#include <string>

namespace zk {

class CCommentLabel : public CLabel {
    ZK_RTTI_CLASS(CCommentLabel)

public:
    CCommentLabel() noexcept = default;

    // The label's load, then the font name and colour are captured.
    void OnLoad() override;

    const std::string& GetDefaultFont() const { return m_DefaultFont; }
    const color& GetDefaultColor() const { return m_DefaultColor; }

protected:
    std::string m_DefaultFont;  // "Default Font"
    // "Default Color": fully transparent black, not the white that colours
    // otherwise start with.
    color m_DefaultColor{0.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace zk
