#pragma once
// The engine root's fonts measured as the layouts measure them: the width
// of a text and the line height; 0 for a font the root does not hold.

#include <string>

namespace projecttest {

float RootFontTextWidth(const std::string& font, const std::string& text);
float RootFontLineHeight(const std::string& font);

}  // namespace projecttest
