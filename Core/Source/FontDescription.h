#pragma once
// A font's description as a font definitions file ("fontscript") states it,
// read from one "font" element by the engine root's font reader.

#include "ZarnelKernel/Source/Utilities/MathTypes.h"

#include <string>

namespace zk {

class IXMLNode;

struct SFontDescription {
    std::string source;
    float size = 12.0f;
    float genSize = 12.0f;
    // Whether "gensize" was given (and not 0); otherwise it is size times the
    // gen-size factor.
    bool genSizeGiven = false;
    float outlineSize = 0.0f;
    float ascender = 0.0f;
    float descender = 0.0f;
    float baselineYOffset = 0.0f;
    float characterWidthOffset = 0.0f;
    float lineHeight = 0.0f;
    color shadowColor{0.0f, 0.0f, 0.0f, 0.0f};
    vec2 shadowOffset;
    bool dynamic = false;
    bool mono = false;
    float gamma = 1.0f;
};

// Reads the element's attributes: "size" is 12 when 0 or missing; "gensize"
// when 0 or missing becomes size times genSizeFactor and counts as not given.
void ReadFontDefinition(const IXMLNode& font, float genSizeFactor, SFontDescription& out);

}  // namespace zk
