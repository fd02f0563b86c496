#include "Core/Source/Profile/ProfileXmlValues.h"

#include "Core/Source/Profile/ProfileManager.h"
#include "Core/Source/XMLParser/XMLFactory.h"
#include "ZarnelKernel/Source/Utilities/TextUtils.h"

#include <cstdlib>

namespace zk::profile_xml {

void AddValue(IXMLNode& parent, const std::string& key, const std::string& value) {
    std::shared_ptr<IXMLNode> child = parent.AddChild();
    child->SetName(key);
    child->SetValue(value);
}

void AddBool(IXMLNode& parent, const std::string& key, bool value) { AddValue(parent, key, value ? "1" : "0"); }

void AddInt(IXMLNode& parent, const std::string& key, int32_t value) {
    AddValue(parent, key, StringFormat("%d", static_cast<int>(value)));
}

void AddFloat(IXMLNode& parent, const std::string& key, float value) {
    AddValue(parent, key, StringFormat("%g", static_cast<double>(value)));
}

void ReadString(const IXMLNode& node, const char* key, std::string& out) {
    std::string text;
    if (CProfileManager::GetSubnodeValue(node, key, text)) out = text;
}

void ReadBool(const IXMLNode& node, const char* key, bool& out) {
    std::string text;
    if (CProfileManager::GetSubnodeValue(node, key, text)) out = std::atoi(text.c_str()) != 0;
}

void ReadInt(const IXMLNode& node, const char* key, int32_t& out) {
    std::string text;
    if (CProfileManager::GetSubnodeValue(node, key, text)) out = std::atoi(text.c_str());
}

void ReadFloat(const IXMLNode& node, const char* key, float& out) {
    std::string text;
    // Profiles store numbers with a dot, whatever the user's locale.
    const ClassicNumberLocale classicNumbers;
    if (CProfileManager::GetSubnodeValue(node, key, text)) out = static_cast<float>(std::atof(text.c_str()));
}

}  // namespace zk::profile_xml
