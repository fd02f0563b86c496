#include "Core/Source/Widgets/VersionLabel.h"

#include "Core/Source/HierarchyAndObjects/HierarchyRoot.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/Property.h"
#include "Core/Source/Services/EngineRoot.h"
#include "Core/Source/Widgets/BuildIdentifier.h"
#include "Core/Source/Widgets/WidgetNames.h"
#include "Include/RTTI/ClassRegistration.h"
#include "ZarnelKernel/Source/Platform/SystemInfo.h"

#include <cstdio>
#include <cstring>

namespace zk {

ZK_RTTI_IMPLEMENT(CVersionLabel, CBaseLabel, 0)

namespace {

const char* const kVersionLabelPrefixField = "Version label prefix";
const char* const kMonthNames = "JanFebMarAprMayJunJulAugSepOctNovDec";
const char* const kEditorVersionText = "(Runtime generated value)";

// The characters a version text may hold, for the font tools.
const char* const kVersionCharacterSets[] = {"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ", "0123456789",
                                             "+-. /_!:;=@*[]()#%^&"};

// 1 to 12 for a month's three-letter name, 0 for anything else.
int MonthNumber(const char* name) {
    if (std::strlen(name) != 3) return 0;
    for (int month = 0; month < 12; ++month)
        if (std::strncmp(kMonthNames + 3 * month, name, 3) == 0) return month + 1;
    return 0;
}

}  // namespace

bool CVersionLabel::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CVersionLabel;
    FieldTable<C> fields(type);
    fields.Field(kVersionLabelPrefixField, &C::m_VersionLabelPrefix, kFieldDisplayedText);
    fields.Field("Append build date", &C::m_AppendBuildDate)
        .Description("When selected, build date will be appended to Version Label");
    return true;
}

void CVersionLabel::OnCreate(bool loading) {
    CBaseLabel::OnCreate(loading);
    // Written directly: the next layout (at the latest when resources
    // load) shows it.
    if (!loading) BuildVersionText(m_Caption);
}

void CVersionLabel::OnLoad() {
    CBaseLabel::OnLoad();
    BuildVersionText(m_Caption);
}

void CVersionLabel::OnSizeChanged() {
    MarkLayoutDirty();
    GetTextBounds();
    MarkLayoutDirty();
    MarkPositionsDirty();
}

void CVersionLabel::RefreshVersionText(uint32_t* clampOffset) {
    BuildVersionText(m_Caption);
    UpdateLayout(clampOffset);
}

std::string CVersionLabel::FormatBuildDate(const char* buildDate) {
    char month[16] = {};
    int day = 0;
    int year = 0;
    if (!buildDate || std::sscanf(buildDate, "%15s %d %d", month, &day, &year) != 3) {
        month[0] = '\0';
        day = 0;
        year = 0;
    }
    char text[48];
    std::snprintf(text, sizeof(text), "%04d%02d%02d", year, MonthNumber(month), day);
    return text;
}

std::string CVersionLabel::GetProjectVersion() {
    std::shared_ptr<CHierarchyRoot> project = FindOwningProjectRoot(*this);
    std::shared_ptr<IProperty> version = project ? project->GetPropertyByName("Version") : nullptr;
    std::string text;
    if (version) version->GetString(text);
    return text;
}

void CVersionLabel::BuildVersionText(std::string& out) {
    BuildVersionText(GetBuildDateText(), GetBuildIdentifierText(), out);
}

void CVersionLabel::BuildVersionText(const char* buildDate, const std::string& buildId, std::string& out) {
    out.clear();
    IMorl* root = GetCore();
    if (root && root->IsRunningInEditor()) {
        out = kEditorVersionText;
        return;
    }
    const std::string date = FormatBuildDate(buildDate);
    std::shared_ptr<CHierarchyRoot> project = FindOwningProjectRoot(*this);
    if (!project) {
        out = m_VersionLabelPrefix + " (error: no project) " + date;
        return;
    }
    const std::string version = GetProjectVersion();
    out = m_VersionLabelPrefix;
    switch (root ? root->GetPlatform() : 0) {
        case kPlatformDurango:
            break;
        case kPlatformMetro:
            out += version + " " + GetArchitectureName();
            break;
        case kPlatformWindowsPhone8:
            out += version;
            break;
        default:
            out += (project->IsCE() ? "CE_" : "SE_") + version;
            break;
    }
    if (m_AppendBuildDate) out += " " + date;
    out += " " + (buildId.empty() ? std::string("unknown") : buildId);
}

void CVersionLabel::GatherFontTexts(std::vector<std::pair<std::string, std::string>>& out) {
    CBaseLabel::GatherFontTexts(out);
    for (const char* characters : kVersionCharacterSets) out.emplace_back(m_FontName, characters);
    if (FindOwningProjectRoot(*this)) out.emplace_back(m_FontName, GetProjectVersion());
}

bool CVersionLabel::GetTextFontName(const std::string& fieldName, int contentKind, std::vector<std::string>& fontNames,
                                    std::string& extraChars) {
    if (fieldName != kVersionLabelPrefixField)
        return CBaseLabel::GetTextFontName(fieldName, contentKind, fontNames, extraChars);
    fontNames.push_back(m_FontName);
    for (const char* characters : kVersionCharacterSets) extraChars += characters;
    if (FindOwningProjectRoot(*this)) extraChars += GetProjectVersion();
    return true;
}

}  // namespace zk
