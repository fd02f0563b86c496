#include "Core/Source/ImageLoaders/ImageAttributes.h"

#include "ZarnelKernel/Source/Utilities/TextUtils.h"

#include <cstring>

namespace zk::ImageAttributes {

bool ReadInt(const IXMLNode& node, const char* name, int32_t& out) {
    return node.HasAttribute(name) && ParseInt(node.GetAttribute(name), out);
}

bool ReadShort(const IXMLNode& node, const char* name, int16_t& out) {
    int32_t value = 0;
    if (!ReadInt(node, name, value) || value < INT16_MIN || value > INT16_MAX) return false;
    out = static_cast<int16_t>(value);
    return true;
}

bool ReadFloat(const IXMLNode& node, const char* name, float& out) {
    return node.HasAttribute(name) && ParseFloat(node.GetAttribute(name), out);
}

bool ReadBool(const IXMLNode& node, const char* name, bool& out) {
    return node.HasAttribute(name) && ParseBool(node.GetAttribute(name), out);
}

bool NameIs(const IXMLNode& node, const char* name) {
    const char* own = node.GetName();
    if (!own) return false;
    const size_t length = std::strlen(name);
    if (std::strlen(own) != length) return false;
    for (size_t i = 0; i < length; ++i) {
        char a = own[i], b = name[i];
        if (a >= 'A' && a <= 'Z') a = static_cast<char>(a - 'A' + 'a');
        if (b >= 'A' && b <= 'Z') b = static_cast<char>(b - 'A' + 'a');
        if (a != b) return false;
    }
    return true;
}

}  // namespace zk::ImageAttributes
