#include "GameApp/Source/Web/WebPageUrl.h"

#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <cstring>

namespace {

bool KeepsItsByte(unsigned char c) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return true;
    return c != 0 && std::strchr("-._~:/?#[]@!$&'()*+,;=", c) != nullptr;
}

}  // namespace

std::string PrepareWebPageUrl(const std::string& url) {
    if (url.find("://") != std::string::npos) return url;
    static const char kHex[] = "0123456789ABCDEF";
    std::string prepared = "file://";
    for (char raw : url) {
        const unsigned char c = raw == '\\' ? '/' : static_cast<unsigned char>(raw);
        if (KeepsItsByte(c)) {
            prepared += char(c);
        } else {
            prepared += '%';
            prepared += kHex[c >> 4];
            prepared += kHex[c & 15];
        }
    }
    return prepared;
}

bool ParseWebPageUrl(const std::string& url, zk::Uri& uri) {
    const std::string prepared = PrepareWebPageUrl(url);
    if (!zk::Uri::IsValid(prepared)) {
        zk::LogError(__FILE__, __LINE__, "ParseWebPageUrl", 0, "WebPage: Failed to parse URI \"%s\".",
                     prepared.c_str());
        return false;
    }
    uri = zk::Uri(prepared);
    return true;
}
