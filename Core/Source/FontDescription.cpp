#include "Core/Source/FontDescription.h"

#include "Core/Source/XMLParser/XMLNode.h"
#include "ZarnelKernel/Source/Utilities/TextUtils.h"

#include <string>
#include <vector>

namespace zk {
namespace {

// The attribute as a number; fallback when missing or not a number.
float FloatAttribute(const IXMLNode& node, const char* name, float fallback) {
    if (!node.HasAttribute(name)) return fallback;
    float value = 0.0f;
    return ParseFloat(node.GetAttribute(name), value) ? value : fallback;
}

bool BoolAttribute(const IXMLNode& node, const char* name) {
    const char* text = node.HasAttribute(name) ? node.GetAttribute(name) : "";
    return text && (text[0] == '1' || text[0] == 'T' || text[0] == 't');
}

}  // namespace

void ReadFontDefinition(const IXMLNode& font, float genSizeFactor, SFontDescription& out) {
    out = SFontDescription();
    if (font.HasAttribute("source")) out.source = font.GetAttribute("source");
    out.size = FloatAttribute(font, "size", 0.0f);
    if (out.size == 0.0f) out.size = 12.0f;
    out.genSize = FloatAttribute(font, "gensize", 0.0f);
    out.genSizeGiven = out.genSize != 0.0f;
    if (!out.genSizeGiven) out.genSize = out.size * genSizeFactor;
    out.outlineSize = FloatAttribute(font, "outlinesize", 0.0f);
    out.ascender = FloatAttribute(font, "ascender", 0.0f);
    out.descender = FloatAttribute(font, "descender", 0.0f);
    out.baselineYOffset = FloatAttribute(font, "baselineyoffset", 0.0f);
    out.characterWidthOffset = FloatAttribute(font, "characterwidthoffset", 0.0f);
    out.lineHeight = FloatAttribute(font, "lineheight", 0.0f);
    if (font.HasAttribute("shadowcolor")) {
        // Four numbers, r g b a in 0..1, separated by blanks or commas.
        std::vector<std::string> parts;
        Tokenize(font.GetAttribute("shadowcolor"), parts, " ,", true, true);
        float values[4] = {0.0f, 0.0f, 0.0f, 0.0f};
        for (size_t i = 0; i < parts.size() && i < 4; ++i) ParseFloat(parts[i], values[i]);
        out.shadowColor = color{values[0], values[1], values[2], values[3]};
    }
    if (font.HasAttribute("shadowoffset")) {
        std::vector<std::string> parts;
        Tokenize(font.GetAttribute("shadowoffset"), parts, " ,", true, true);
        if (parts.size() > 0) ParseFloat(parts[0], out.shadowOffset.x);
        if (parts.size() > 1) ParseFloat(parts[1], out.shadowOffset.y);
    }
    out.dynamic = BoolAttribute(font, "dynamic");
    out.mono = BoolAttribute(font, "mono");
    out.gamma = FloatAttribute(font, "gamma", 1.0f);
}

}  // namespace zk
