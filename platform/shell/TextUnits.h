#pragma once
// UTF-8 text to UTF-16 units, as the Char messages carry them. Malformed
// sequences (bad bytes, overlong forms, surrogates, values beyond U+10FFFF)
// become U+FFFD each; text never reads past its end.

#include <string>
#include <string_view>

namespace plat::shell {

std::u16string Utf8ToUtf16Units(std::string_view utf8);

}  // namespace plat::shell
