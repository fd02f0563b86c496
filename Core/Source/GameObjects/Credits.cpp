// CCredits: its fields, reading the credits file, the editor's rebuild and
// the font texts of the lines.

#include "Core/Source/GameObjects/Credits.h"

#include "Core/Source/FileSystem/IFileSystem.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/Services/EngineRoot.h"
#include "Core/Source/Services/Services.h"
#include "Core/Source/Widgets/BaseLabel.h"
#include "Include/RTTI/ClassRegistration.h"
#include "ZarnelKernel/Source/IO/Stream.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <algorithm>
#include <cctype>

namespace zk {

ZK_RTTI_IMPLEMENT(CCredits, CWidget, 0)

namespace {

CFieldRef g_creditsFileNameField;
CFieldRef g_creditsUpdateField;

// The style keys in style order.
constexpr const char* kStyleKeys[CCredits::kStyleCount] = {"H1", "H2", "P", "IMG", "COPY"};

void RememberCreditsField(const FieldDeclaration& declared, CFieldRef& out) {
    if (CClassField* field = declared.Get()) out.Assign(field->GetSelf());
}

// The five references, one field each over the array, named from the
// class-wide list.
class CCreditsFields : public FieldTable<CCredits> {
public:
    using FieldTable<CCredits>::FieldTable;

    void DeclareStyles() {
        using Style = reference_ptr<CWidget>;
        const uint16_t first = MemberOffsetIn<CCredits>(&CCredits::m_Styles);
        const std::vector<std::string>& names = CCredits::GetStyleFieldNames();
        for (size_t style = 0; style < names.size(); ++style) {
            const auto offset = static_cast<uint16_t>(first + style * sizeof(Style));
            Add(CreateField<Style, 1>("", names[style].c_str(), offset, 0), 0).Description("");
        }
    }
};

// Letters and digits only, upper-cased: the line feed of the previous line
// and blanks around the key drop out.
std::string NormalisedKey(const std::string& raw) {
    std::string key;
    for (char c : raw) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80 && std::isalnum(byte)) key.push_back(static_cast<char>(std::toupper(byte)));
    }
    return key;
}

}  // namespace

const std::vector<std::string>& CCredits::GetStyleFieldNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> filled;
        for (const char* key : kStyleKeys) filled.push_back(std::string(key) + " style");
        return filled;
    }();
    return names;
}

CCredits::CCredits() noexcept {
    GetStyleFieldNames();
    for (int32_t style = 0; style < kStyleCount; ++style) m_StyleTable[kStyleKeys[style]] = style;
}

CCredits::~CCredits() = default;

bool CCredits::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CCredits;
    CCreditsFields fields(type);
    fields.DeclareStyles();
    RememberCreditsField(
        fields.Field("File name", &C::m_FileName, kFieldResourceName).FileFilter("").Description("File with credits"),
        g_creditsFileNameField);
    fields.Field("Start position", &C::m_StartPosition).Description("");
    fields.Field("End offset", &C::m_EndOffset).Description("");
    RememberCreditsField(fields.Plain("", "Update", kFieldCommandButton).Description("Update"), g_creditsUpdateField);
    return true;
}

std::vector<CCredits::SLine> CCredits::ParseLines(const std::string& content) const {
    // A file without any carriage return was written with LF line ends;
    // every other file is read as CR LF (a lone LF then stays in the text).
    const char lineEnd = content.find('\r') == std::string::npos ? '\n' : '\r';
    std::vector<SLine> lines;
    size_t position = 0;
    while (position < content.size()) {
        const size_t semicolon = content.find(';', position);
        if (semicolon == std::string::npos) break;
        const std::string rawKey = content.substr(position, semicolon - position);
        if (rawKey.empty() || rawKey == "\n") break;
        const size_t end = std::min(content.find(lineEnd, semicolon + 1), content.size());
        std::string text = content.substr(semicolon + 1, end - semicolon - 1);
        position = end + 1;
        const auto style = m_StyleTable.find(NormalisedKey(rawKey));
        if (style == m_StyleTable.end()) {
            LogWarning(__FILE__, __LINE__, "zk::CCredits::Load", 0, "Not defined style!");
            continue;
        }
        if (!text.empty()) lines.push_back({style->second, std::move(text)});
    }
    return lines;
}

bool CCredits::Load() {
    std::shared_ptr<IFileSystem> files = GetFileSystem();
    std::shared_ptr<IStreamReader> reader = files && !m_FileName.empty() ? files->ReadStream(m_FileName) : nullptr;
    m_Lines.clear();
    if (!reader) return false;
    m_Lines = ParseLines(reader->ReadAll());
    return true;
}

std::shared_ptr<CWidget> CCredits::GetStyleTemplate(int32_t style) const {
    return style >= 0 && style < kStyleCount ? m_Styles[style].lock() : nullptr;
}

void CCredits::EnterLocation() {
    Load();
    Show();
}

void CCredits::OnPropertyChange(const std::shared_ptr<CClassField>& field) {
    CWidget::OnPropertyChange(field);
    if (!g_creditsUpdateField.Is(field) && !g_creditsFileNameField.Is(field)) return;
    IMorl* root = GetCore();
    if (!root) root = GetEngineRoot();
    if (root) root->SetObjectCreationFlag(true);
    if (Load()) Show();
    if (root) root->SetObjectCreationFlag(false);
}

void CCredits::GatherFontTexts(std::vector<std::pair<std::string, std::string>>& out) {
    Load();
    CWidget::GatherFontTexts(out);
    for (const SLine& line : m_Lines) {
        std::shared_ptr<CWidget> style = GetStyleTemplate(line.style);
        if (!style) continue;
        for (const std::shared_ptr<CBaseLabel>& label : CollectLabels(*style))
            out.emplace_back(label->GetFont(), line.text);
    }
}

}  // namespace zk
