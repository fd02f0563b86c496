#pragma once
// CMarginLabel: a label that wraps its text inside a side margin ("Margin",
// a fraction of the width). When the wrapped text is taller than the label,
// each following layout takes another 0.2 off the margin (down to none, then
// past it as extra width) until the lines fit; a fitting layout restores the
// full margin.
//
// A text that more width cannot make shorter (its lines are already whole
// paragraphs, or one line is taller than the label) stops shrinking at once
// with one warning, so the label does not lay out again every frame.

#include "Core/Source/Widgets/BaseLabel.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace zk {

class CMarginLabel : public CBaseLabel {
    ZK_RTTI_CLASS(CMarginLabel)

public:
    static constexpr float kMaxMargin = 0.5f;
    static constexpr float kShrinkStep = 0.2f;
    // Layouts that may shrink before the label gives up (the factor reaches
    // 1 - 50 * 0.2 = -9, a wrapping width of up to 5.5 label widths).
    static constexpr int kMaxShrinkPasses = 50;

    CMarginLabel() noexcept = default;

    // "Margin" is kept in [0, 0.5], reporting the corrected value again.
    void OnPropertyChange(const std::shared_ptr<CClassField>& field) override;
    // The margin layout pass, in place of the base pass.
    void UpdateLayout(uint32_t* clampOffset = nullptr, std::vector<uint32_t>* lineStarts = nullptr) override;

    float GetMargin() const { return m_Margin; }
    float GetShrinkFactor() const { return m_ShrinkFactor; }

    static std::shared_ptr<CClassField> GetMarginField();

protected:
    float m_Margin = 0.2f;        // "Margin"
    float m_ShrinkFactor = 1.0f;  // how much of the margin the next pass keeps

private:
    // The caption's text as shown, with backslash-n as a line break.
    std::string BuildMarginText();
    // The wrapping width of this pass (shrinking the factor when the lines
    // of the previous pass did not fit).
    float ComputeWrapWidth();
    // Whether n lines fit in the label's height.
    bool LinesFit(size_t count) const;
    // After a pass whose lines do not fit: whether another pass could help.
    bool CanShrinkFurther(const std::string& text, size_t lineCount, IGfxFont* font) const;
    // The clamp of the base pass; the offset of the first line dropped.
    uint32_t ClampLines(std::vector<std::string>& lines, const std::vector<uint32_t>& starts) const;

    bool m_FitWarningLogged = false;
};

}  // namespace zk
