#pragma once
// CCredits: a widget that turns a text file of credits into a column of
// widgets. Each line of the file is a style key (H1, H2, P, IMG, COPY), a
// semicolon and the line's text, ended by CR LF. Every enter of its
// location reads the file again and rebuilds the column: one clone of the
// style's template per line, stacked downwards from "Start position", the
// text put into the clone's labels (an IMG line's image into its panels);
// the widget then takes the column's height plus "End offset". This form
// leaves the labels' and images' resizing to the rest of the class.

#include "Core/Source/Widgets/Widget.h"
#include "Include/Reference/ReferencePtr.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zk {

class CCredits : public CWidget {
    ZK_RTTI_CLASS(CCredits)

public:
    enum EStyle : int32_t { kH1 = 0, kH2, kP, kIMG, kCOPY, kStyleCount };
    struct SLine {
        int32_t style = 0;
        std::string text;
    };

    CCredits() noexcept = default;

    using CWidget::Load;
    // Reads "File name" into the lines; false (and no lines) when the file
    // does not open.
    bool Load();
    using CWidget::Show;
    // Rebuilds the column from the lines; the widget's own visibility
    // stays as it is.
    void Show() override;
    void EnterLocation() override;

    // The lines of a credits text, by the file format above; unknown keys
    // are logged and left out, as are lines without text.
    static std::vector<SLine> ParseLines(const std::string& content);
    const std::vector<SLine>& GetLines() const { return m_Lines; }

    reference_ptr<CWidget> m_H1Style;    // "H1 style"
    reference_ptr<CWidget> m_H2Style;    // "H2 style"
    reference_ptr<CWidget> m_PStyle;     // "P style"
    reference_ptr<CWidget> m_IMGStyle;   // "IMG style"
    reference_ptr<CWidget> m_COPYStyle;  // "COPY style"
    std::string m_FileName;              // "File name"
    vec2 m_StartPosition{0.0f, 0.0f};    // "Start position"
    float m_EndOffset = 0.0f;            // "End offset"

private:
    std::shared_ptr<CWidget> GetStyleTemplate(int32_t style) const;
    void RemoveAllChildren();
    // The clone of the line's template placed at top; its height, or a
    // negative value when there is none.
    float AddLine(const SLine& line, float top);

    std::vector<SLine> m_Lines;
};

}  // namespace zk
