#pragma once
// CText: a label for texts of several paragraphs, whose lines can be moved
// down by "Paragraph Spacing" once per paragraph break above them.
//
// The paragraph list (per line, the 0-based paragraph it belongs to) is read
// by the placement but nothing fills it, so it stays empty and the spacing
// has no visible effect: shipped texts were laid out that way, and filling
// it would move their lines.

#include "Core/Source/Widgets/Label.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace zk {

class CText : public CLabel {
    ZK_RTTI_CLASS(CText)

public:
    CText() noexcept = default;

    // The label's placement plus the paragraph spacing; "Justify" as the
    // label places it.
    float GetLineOffsetY(unsigned index) override;
    // "Paragraph Spacing" moves the lines again without breaking them.
    void OnPropertyChange(const std::shared_ptr<CClassField>& field) override;

    float GetParagraphSpacing() const { return m_ParagraphSpacing; }
    const std::vector<int32_t>& GetParagraphs() const { return m_Paragraphs; }

protected:
    float m_ParagraphSpacing = 0.0f;    // "Paragraph Spacing"
    std::vector<int32_t> m_Paragraphs;  // per line, its paragraph (never filled)
};

}  // namespace zk
