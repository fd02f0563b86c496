#include "Core/Source/Config/Config.h"

#include "Core/Source/XMLParser/XMLFactory.h"
#include "ZarnelKernel/Source/File/Generic/File.h"
#include "ZarnelKernel/Source/Platform/Paths.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"
#include "ZarnelKernel/Source/Utilities/TextUtils.h"

#include <cstdio>
#include <cstdlib>

namespace zk {

CConfig::CConfig(const char* baseName) {
    const std::string path = (baseName ? std::string(baseName) : GetExecutableName(false)) + ".morl";
    std::shared_ptr<IXMLNode> root;
    if (std::shared_ptr<IStreamReader> reader =
            StreamReader::CreateForFile(path, FileModeRead, FileLocationExecutable, FileBufferingAuto)) {
        // Option texts keep their references exactly as written.
        root = LoadXMLNode(reader, 0, EXMLText::RAW);
    }
    if (!root) root = CreateXMLNode();
    if (root) ReadConfigData(*root, "");
}

void CConfig::ReadConfigData(const IXMLNode& node, const std::string& prefix) {
    if (node.IsNamed("OPTION")) {
        const std::string name = node.GetAttribute("NAME");
        if (name.empty()) return;
        const std::string key = prefix.empty() ? name : prefix + "." + name;
        if (!node.IsValueNull()) {
            LogMessage(__FILE__, __LINE__, "zk::CConfig::ReadConfigData", 3, "Loading option: %s = %s", name.c_str(),
                       node.GetValue());
            m_Options.emplace(key, node.GetValue());
            return;
        }
        LogMessage(__FILE__, __LINE__, "zk::CConfig::ReadConfigData", 0, "Loading option group: %s", name.c_str());
        for (int i = 0; i < node.GetChildCount(); ++i)
            if (const IXMLNode* child = node.GetChildAt(i)) ReadConfigData(*child, key);
        return;
    }
    for (int i = 0; i < node.GetChildCount(); ++i)
        if (const IXMLNode* child = node.GetChildAt(i)) ReadConfigData(*child, prefix);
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
