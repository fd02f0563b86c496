#pragma once
// Key/value children of a profile's XML nodes: the writers add one named
// child per value; the readers keep the caller's default when the key is
// missing (CProfileManager::GetSubnodeValue logs that).

#include <cstdint>
#include <string>

namespace zk {

class IXMLNode;

namespace profile_xml {

void AddValue(IXMLNode& parent, const std::string& key, const std::string& value);
void AddBool(IXMLNode& parent, const std::string& key, bool value);
void AddInt(IXMLNode& parent, const std::string& key, int32_t value);
void AddFloat(IXMLNode& parent, const std::string& key, float value);

void ReadString(const IXMLNode& node, const char* key, std::string& out);
void ReadBool(const IXMLNode& node, const char* key, bool& out);
void ReadInt(const IXMLNode& node, const char* key, int32_t& out);
void ReadFloat(const IXMLNode& node, const char* key, float& out);

}  // namespace profile_xml
}  // namespace zk
