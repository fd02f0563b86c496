#include "ZarnelKernel/Source/Network/HttpRequest/HttpTypes.h"

#include <algorithm>

namespace ZK_NS {
namespace Util {
namespace {

inline unsigned char FoldAscii(unsigned char c) { return (c >= 'A' && c <= 'Z') ? c + ('a' - 'A') : c; }

}  // namespace

bool string_case_insensitive_less::operator()(const std::string& a, const std::string& b) const {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return FoldAscii(static_cast<unsigned char>(x)) < FoldAscii(static_cast<unsigned char>(y));
    });
}

}  // namespace Util
}  // namespace ZK_NS
