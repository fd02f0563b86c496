#include "Core/Source/GameObjects/Credits.h"

#include "Core/Source/FileSystem/IFileSystem.h"
#include "Core/Source/HierarchyAndObjects/HierarchyClone.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObjectCollection.h"
#include "Core/Source/Services/Services.h"
#include "Core/Source/Widgets/BaseLabel.h"
#include "Core/Source/Widgets/Panel.h"
#include "Include/RTTI/ClassRegistration.h"
#include "ZarnelKernel/Source/IO/Stream.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <algorithm>
#include <cctype>

namespace zk {

ZK_RTTI_IMPLEMENT(CCredits, CWidget, 0)

bool CCredits::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CCredits;
    FieldTable<C> fields(type);
    fields.Field("H1 style", &C::m_H1Style).Description("");
    fields.Field("H2 style", &C::m_H2Style).Description("");
    fields.Field("P style", &C::m_PStyle).Description("");
    fields.Field("IMG style", &C::m_IMGStyle).Description("");
    fields.Field("COPY style", &C::m_COPYStyle).Description("");
    fields.Field("File name", &C::m_FileName, kFieldResourceName).FileFilter("").Description("File with credits");
    fields.Field("Start position", &C::m_StartPosition).Description("");
    fields.Field("End offset", &C::m_EndOffset).Description("");
    return true;
}

namespace {

int32_t StyleOfKey(const std::string& key) {
    static const char* const kKeys[CCredits::kStyleCount] = {"H1", "H2", "P", "IMG", "COPY"};
    for (int32_t style = 0; style < CCredits::kStyleCount; ++style)
        if (key == kKeys[style]) return style;
    return -1;
}

// Letters and digits only, upper-cased: the line feed of the previous line
// and blanks around the key drop out.
std::string NormalisedKey(const std::string& raw) {
    std::string key;
    for (char c : raw)
        if (std::isalnum(static_cast<unsigned char>(c)) && static_cast<unsigned char>(c) < 0x80)
            key.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
    return key;
}

}  // namespace

std::vector<CCredits::SLine> CCredits::ParseLines(const std::string& content) {
    std::vector<SLine> lines;
    size_t position = 0;
    while (position < content.size()) {
        const size_t semicolon = content.find(';', position);
        if (semicolon == std::string::npos) break;
        const std::string rawKey = content.substr(position, semicolon - position);
        if (rawKey.empty() || rawKey == "\n") break;
        const size_t end = std::min(content.find('\r', semicolon + 1), content.size());
        std::string text = content.substr(semicolon + 1, end - semicolon - 1);
        position = end + 1;
        const int32_t style = StyleOfKey(NormalisedKey(rawKey));
        if (style < 0) {
            LogWarning(__FILE__, __LINE__, "zk::CCredits::Load", 0, "Not defined style!");
            continue;
        }
        if (!text.empty()) lines.push_back({style, std::move(text)});
    }
    return lines;
}

bool CCredits::Load() {
    m_Lines.clear();
    std::shared_ptr<IFileSystem> files = GetFileSystem();
    std::shared_ptr<IStreamReader> reader = files && !m_FileName.empty() ? files->ReadStream(m_FileName) : nullptr;
    if (!reader) return false;
    m_Lines = ParseLines(reader->ReadAll());
    return true;
}

std::shared_ptr<CWidget> CCredits::GetStyleTemplate(int32_t style) const {
    const reference_ptr<CWidget>* styles[kStyleCount] = {&m_H1Style, &m_H2Style, &m_PStyle, &m_IMGStyle, &m_COPYStyle};
    return style >= 0 && style < kStyleCount ? styles[style]->lock() : nullptr;
}

void CCredits::RemoveAllChildren() {
    std::vector<HierarchyObjectPtr> children;
    for (uint32_t i = 0; i < GetChildCount(); ++i) children.push_back(GetChild(i));
    std::shared_ptr<CHierarchy> hierarchy = GetOwnerHierarchy();
    if (!hierarchy) return;
    for (const HierarchyObjectPtr& child : children) hierarchy->DestroyObject(child);
}

float CCredits::AddLine(const SLine& line, float top) {
    std::shared_ptr<CWidget> style = GetStyleTemplate(line.style);
    if (!style) {
        LogWarning(__FILE__, __LINE__, "zk::CCredits::Show", 0, "Not initiated style!");
        return -1.0f;
    }
    std::shared_ptr<CWidget> clone = CloneObject<CWidget>(style, GetSelf());
    if (!clone) {
        LogWarning(__FILE__, __LINE__, "zk::CCredits::Show", 0, "Can not clone object!");
        return -1.0f;
    }
    clone->SetPosition(vec2{m_StartPosition.x, top});
    std::vector<std::shared_ptr<CWidget>> parts;
    for (uint32_t i = 0; i < clone->GetChildCount(); ++i)
        if (CHierarchyObject* child = CHierarchyObject::From(clone->GetChild(i)))
            if (auto widget = rtti_pointer_cast<CWidget>(child->GetSelf())) parts.push_back(widget);
    for (const std::shared_ptr<CWidget>& part : parts) {
        if (line.style == kIMG) {
            if (auto panel = rtti_pointer_cast<CPanel>(part)) panel->SetTextureName(line.text);
        } else if (auto label = rtti_pointer_cast<CBaseLabel>(part)) {
            label->SetCaption(line.text);
        }
    }
    return clone->GetHeight();
}

void CCredits::Show() {
    RemoveAllChildren();
    float top = m_StartPosition.y;
    for (const SLine& line : m_Lines) {
        const float height = AddLine(line, top);
        if (height >= 0.0f) top += height;
    }
    SetHeight(top + m_EndOffset);
}

void CCredits::EnterLocation() {
    Load();
    Show();
}

}  // namespace zk
