#pragma once
// CCredits: a widget that turns a text file of credits into a column of
// widgets. Each line of the file is a style key (H1, H2, P, IMG, COPY), a
// semicolon and the line's text. Every enter of its location reads the
// file again and rebuilds the column: one clone of the style's template per
// line, stacked downwards from "Start position", the text put into the
// clone's labels (grown to the lines they wrap to) or, for IMG lines, the
// image into its panels (fitted and the clone scaled with them); the widget
// then takes the column's height plus "End offset". Scrolling the column is
// left to other objects, which can rely on that height. Editing "File name"
// or pressing "Update" rebuilds the roll at once.
//
// Files: Credits.cpp (fields, the file and its reading, the editor's
// rebuild, font texts), CreditsRoll.cpp (the rebuild of the column).

#include "Core/Source/Widgets/Widget.h"
#include "Include/Reference/ReferencePtr.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace zk {

class CBaseLabel;
class CClassField;
class CPanel;

class CCredits : public CWidget {
    ZK_RTTI_CLASS(CCredits)

public:
    enum EStyle : int32_t { kH1 = 0, kH2, kP, kIMG, kCOPY, kStyleCount };
    struct SLine {
        int32_t style = 0;
        std::string text;
    };

    // Fills the class-wide list of the style fields' names when it is still
    // empty, and the style table.
    CCredits() noexcept;
    ~CCredits() override;

    using CWidget::Load;
    // Reads "File name" into the lines; false (and no lines) when the file
    // does not open.
    bool Load();
    // The credits text's lines as the file format reads them: unknown keys
    // are logged and left out, as are lines without text. CR LF ends lines;
    // a text without any carriage return is read with LF line ends.
    std::vector<SLine> ParseLines(const std::string& content) const;
    const std::vector<SLine>& GetLines() const { return m_Lines; }

    // The lines' texts paired with the font of every label of their style's
    // template, after the widget's own.
    void GatherFontTexts(std::vector<std::pair<std::string, std::string>>& out) override;
    // Reads the file and rebuilds the column (the base step is not run).
    void EnterLocation() override;
    // "File name" and "Update" rebuild the roll under the engine root's
    // object-creation flag.
    void OnPropertyChange(const std::shared_ptr<CClassField>& field) override;
    using CWidget::Show;
    // Rebuilds the column from the lines; the widget's own visibility stays
    // as it is.
    void Show() override;

    std::shared_ptr<CWidget> GetStyleTemplate(int32_t style) const;
    // The names of the five style fields, in style order.
    static const std::vector<std::string>& GetStyleFieldNames();

    reference_ptr<CWidget> m_Styles[kStyleCount];  // "H1 style" ... "COPY style"
    std::string m_FileName;                        // "File name"
    vec2 m_StartPosition{0.0f, 0.0f};              // "Start position"
    float m_EndOffset = 0.0f;                      // "End offset"

private:
    // The labels (panels) among the widget's children, as its
    // CollectChildren finds them.
    static std::vector<std::shared_ptr<CBaseLabel>> CollectLabels(CWidget& widget);
    static std::vector<std::shared_ptr<CPanel>> CollectPanels(CWidget& widget);
    // The clone of the line's template under the widget, its labels or
    // panels filled and its height adjusted; empty (logged) when the
    // template is not set or the clone failed.
    std::shared_ptr<CWidget> AddLine(const SLine& line);
    void RemoveAllChildren();

    std::map<std::string, int32_t> m_StyleTable;
    std::vector<SLine> m_Lines;
};

}  // namespace zk
