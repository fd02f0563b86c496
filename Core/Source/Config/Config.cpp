#include "Core/Source/Config/Config.h"

#include "Core/Source/XMLParser/XMLFactory.h"
#include "ZarnelKernel/Source/File/Generic/File.h"
#include "ZarnelKernel/Source/Platform/Paths.h"
#include "ZarnelKernel/Source/Utilities/InputNesting.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"
#include "ZarnelKernel/Source/Utilities/TextUtils.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace zk {

namespace {

const char kConfigReadFunction[] = "zk::CConfig::ReadConfigData";

// Calls visit(node, level, fullName) for every element an option file's
// reader looks at, in document order, with an explicit stack: a file may
// nest far deeper than the call stack bears. fullName is the element's
// option name with its groups in front ("group.option") for OPTION
// elements, and the prefix its children get otherwise. A nameless OPTION is
// passed over with everything in it. visit answers false to stop the walk.
template <typename Visit>
bool WalkOptionTree(const IXMLNode& root, const std::string& prefix, Visit&& visit) {
    struct SFrame {
        const IXMLNode* node;
        int nextChild;
        size_t prefixLength;  // of the name its children get
    };
    std::string name = prefix;
    std::vector<SFrame> open;
    auto enter = [&](const IXMLNode& node) {
        const size_t outer = name.size();
        if (node.IsNamed("OPTION")) {
            const char* own = node.GetAttribute("NAME");
            if (!*own) return true;
            if (!name.empty()) name += '.';
            name += own;
        }
        if (!visit(node, static_cast<uint32_t>(open.size() + 1), name)) return false;
        // An option's text ends it; a group or container goes on with its children.
        if (node.IsNamed("OPTION") && !node.IsValueNull())
            name.resize(outer);
        else
            open.push_back({&node, 0, outer});
        return true;
    };
    if (!enter(root)) return false;
    while (!open.empty()) {
        SFrame& top = open.back();
        if (top.nextChild >= top.node->GetChildCount()) {
            name.resize(top.prefixLength);
            open.pop_back();
            continue;
        }
        const IXMLNode* child = top.node->GetChildAt(top.nextChild++);
        if (child && !enter(*child)) return false;
    }
    return true;
}

}  // namespace

CConfig::CConfig(const char* baseName) {
    const std::string path = (baseName ? std::string(baseName) : GetExecutableName(false)) + ".morl";
    std::shared_ptr<IXMLNode> root;
    if (std::shared_ptr<IStreamReader> reader =
            StreamReader::CreateForFile(path, FileModeRead, FileLocationExecutable, FileBufferingAuto)) {
        // Option texts keep their references exactly as written.
        root = LoadXMLNode(reader, 0, EXMLText::RAW);
    }
    if (!root) root = CreateXMLNode();
    m_SourceName = path;
    if (root) ReadConfigData(*root, "");
}

bool CConfig::CheckConfigData(const IXMLNode& node, const std::string& prefix) const {
    const std::string& source = m_SourceName.empty() ? std::string("option data") : m_SourceName;
    // Depth is what the file is refused for when it breaks both limits: deep
    // groups make long names long before they reach the nesting limit.
    std::string longName;
    const bool withinDepth =
        WalkOptionTree(node, prefix, [&](const IXMLNode& element, uint32_t level, const std::string& name) {
            if (!IsNestingAllowed(level)) return false;
            if (longName.empty() && element.IsNamed("OPTION") && name.size() > kMaxOptionNameLength)
                longName = name.substr(0, 40);
            return true;
        });
    if (!withinDepth) {
        LogNestingTooDeep(__FILE__, __LINE__, kConfigReadFunction, source, "option groups",
                          "no option of the file is read");
        return false;
    }
    if (!longName.empty()) {
        LogError(__FILE__, __LINE__, kConfigReadFunction, 0,
                 "%s: option name \"%s...\" longer than %zu characters - no option of the file is read", source.c_str(),
                 longName.c_str(), kMaxOptionNameLength);
        return false;
    }
    return true;
}

void CConfig::ReadConfigData(const IXMLNode& node, const std::string& prefix) {
    // The whole file or nothing: a file refused halfway would leave some of
    // its options set and others at their defaults.
    if (!CheckConfigData(node, prefix)) return;
    WalkOptionTree(node, prefix, [&](const IXMLNode& element, uint32_t, const std::string& name) {
        if (!element.IsNamed("OPTION")) return true;
        const char* own = element.GetAttribute("NAME");
        if (!element.IsValueNull()) {
            LogMessage(__FILE__, __LINE__, kConfigReadFunction, 3, "Loading option: %s = %s", own, element.GetValue());
            m_Options.emplace(name, element.GetValue());
        } else {
            LogMessage(__FILE__, __LINE__, kConfigReadFunction, 0, "Loading option group: %s", own);
        }
        return true;
    });
}

const std::string* CConfig::Find(const std::string& name) const {
    auto it = m_Options.find(name);
    return it == m_Options.end() || it->second.empty() ? nullptr : &it->second;
}

bool CConfig::GetString(const std::string& name, std::string& out) {
    const std::string* value = Find(name);
    if (!value) return false;
    out = *value;
    return true;
}

bool CConfig::GetInt(const std::string& name, int& out) {
    const std::string* value = Find(name);
    if (!value) return false;
    out = std::atoi(value->c_str());
    return true;
}

bool CConfig::GetBool(const std::string& name, bool& out) {
    int value = 0;
    if (!GetInt(name, value)) return false;
    out = value != 0;
    return true;
}

bool CConfig::GetDouble(const std::string& name, double& out) {
    const std::string* value = Find(name);
    if (!value) return false;
    const ClassicNumberLocale classicNumbers;
    out = std::atof(value->c_str());
    return true;
}

bool CConfig::GetFloat(const std::string& name, float& out) {
    double value = 0;
    if (!GetDouble(name, value)) return false;
    out = static_cast<float>(value);
    return true;
}

void CConfig::SetString(const std::string& name, const std::string& value) {
    if (name.empty() || value.empty()) return;
    m_Options[name] = value;
}

void CConfig::SetInt(const std::string& name, int value) {
    if (name.empty()) return;
    m_Options[name] = StringFormat("%d", value);
}

void CConfig::SetBool(const std::string& name, bool value) { SetInt(name, value ? 1 : 0); }

void CConfig::SetDouble(const std::string& name, double value) {
    if (name.empty()) return;
    m_Options[name] = StringFormat("%0.3f", value);
}

bool CConfig::IsReserved(int) { return false; }

bool CConfig::IsWidescreen(bool refresh) {
    if (!m_WidescreenUnread && !refresh) return m_Widescreen;
    m_WidescreenUnread = false;
    int value = 0;
    if (!GetInt("WIDESCREEN", value)) SetInt("WIDESCREEN", 0);
    m_Widescreen = value != 0;
    return m_Widescreen;
}

int CConfig::GetDefaultWidth() { return IsWidescreen(false) ? 1280 : 1024; }

int CConfig::GetDefaultHeight() { return 768; }

float ParseFloatOr(const std::string& text, float fallback) {
    float value = 0;
    if (!text.empty() && ParseFloat(text, value)) return value;
    return fallback;
}

}  // namespace zk
