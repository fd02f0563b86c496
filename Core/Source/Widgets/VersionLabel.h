#pragma once
// CVersionLabel: shows the build's version text, typically in a corner of
// the main menu: an optional prefix, the edition marker with the project's
// version, the build date and the build identifier. It composes the text
// itself when it loads; its caption is not edited. It also tells the font
// tools which characters that text may need.

#include "Core/Source/Widgets/BaseLabel.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace zk {

class CVersionLabel : public CBaseLabel {
    ZK_RTTI_CLASS(CVersionLabel)

public:
    // Platform codes of the engine root that change the text; every other
    // platform (the desktop ones among them) gets the edition marker.
    static constexpr int32_t kPlatformMetro = 4;
    static constexpr int32_t kPlatformWindowsPhone8 = 5;
    static constexpr int32_t kPlatformDurango = 9;

    CVersionLabel() noexcept = default;

    void OnCreate(bool loading) override;
    void OnLoad() override;
    // Lays out at once, then leaves layout and placement to the next update.
    void OnSizeChanged() override;
    void GatherFontTexts(std::vector<std::pair<std::string, std::string>>& out) override;
    bool GetTextFontName(const std::string& fieldName, int contentKind, std::vector<std::string>& fontNames,
                         std::string& extraChars) override;

    // The version text into the caption, then a layout pass.
    virtual void RefreshVersionText(uint32_t* clampOffset = nullptr);

    // The version text from the build date and identifier compiled into
    // the program.
    void BuildVersionText(std::string& out);
    // The same from a given build date (the C preprocessor's form,
    // "Mar 31 2016") and build identifier (empty: "unknown").
    void BuildVersionText(const char* buildDate, const std::string& buildId, std::string& out);

    // "Mar 31 2016" as "20160331"; unknown month names count as month 0.
    static std::string FormatBuildDate(const char* buildDate);

    const std::string& GetVersionLabelPrefix() const { return m_VersionLabelPrefix; }
    bool IsAppendBuildDate() const { return m_AppendBuildDate; }

private:
    // The project's "Version"; empty without a project or the field.
    std::string GetProjectVersion();

    std::string m_VersionLabelPrefix;  // "Version label prefix"
    bool m_AppendBuildDate = true;     // "Append build date"
};

}  // namespace zk
