// Font scripts: the engine's own ("morl.morlfont") and the game's, read into
// the root's font registry, and written back by the editing tools.
#include "Core/Source/Config/Config.h"
#include "Core/Source/DeviceTypeInfo.h"
#include "Core/Source/FileSystem/IFileSystem.h"
#include "Core/Source/Morl.h"
#include "Core/Source/MorlLocalizationTestFolder.h"
#include "Core/Source/RendererFactory.h"
#include "Core/Source/XMLParser/XMLNode.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"
#include "ZarnelKernel/Source/Utilities/StringOps.h"
#include "ZarnelKernel/Source/Utilities/ValueParse.h"

#include <cstdio>
#include <cstdlib>

namespace zk {
namespace {

const char* const kEngineFontScript = "morl.morlfont";

bool IsElement(const IXMLNode& node, const char* name) {
    const char* own = node.GetName();
    return own && EqualsNoCaseChars(own, name);
}

// A number as the font scripts write it ("%g").
std::string NumberText(double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof(buffer), "%g", value);
    return buffer;
}

// The suffix before the last full stop, or at the end without one.
std::string InsertSuffix(const std::string& name, const std::string& suffix) {
    const size_t dot = name.rfind('.');
    return dot == std::string::npos ? name + suffix : name.substr(0, dot) + suffix + name.substr(dot);
}

std::string FormatInt(int value) { return std::to_string(value); }

// The script's document, or empty when it cannot be read or is no font
// script.
std::shared_ptr<IXMLNode> OpenFontScript(CMorl& root, const std::string& fileName) {
    std::shared_ptr<IFileSystem> fileSystem = root.GetFileSystem();
    std::shared_ptr<IStreamReader> reader = fileSystem ? fileSystem->ReadStream(fileName) : nullptr;
    std::shared_ptr<IXMLNode> document = reader ? root.LoadXMLNode(reader) : nullptr;
    // A file that ends inside an element does not load: it is a damaged
    // script, not a short one.
    if (!document || !IsElement(*document, "fontscript")) return nullptr;
    return document;
}

}  // namespace

bool CMorl::ReadFontDescription(const IXMLNode* element, float scale, SFontDescription& out) {
    if (!element) return false;
    std::unordered_set<uint32_t> characters = std::move(out.characters);
    ReadFontDefinition(*element, scale, out);
    out.characters = std::move(characters);
    // Metrics are overrides: each counts only when the script gives it.
    out.hasLineHeight = element->HasAttribute("lineheight");
    out.hasAscender = element->HasAttribute("ascender");
    out.hasDescender = element->HasAttribute("descender");
    out.lineHeight = out.hasLineHeight ? static_cast<float>(std::atoi(element->GetAttribute("lineheight"))) : 0.0f;
    if (out.lineHeight < 1.0f) out.hasLineHeight = false;
    if (out.hasAscender) out.ascender = static_cast<float>(std::atoi(element->GetAttribute("ascender")));
    if (out.hasDescender) out.descender = static_cast<float>(std::atoi(element->GetAttribute("descender")));
    if (element->HasAttribute("baselineyoffset"))
        out.baselineYOffset = static_cast<float>(std::atoi(element->GetAttribute("baselineyoffset")));
    if (element->HasAttribute("characterwidthoffset"))
        out.characterWidthOffset = static_cast<float>(std::atoi(element->GetAttribute("characterwidthoffset")));
    out.shadowOffset =
        element->HasAttribute("shadowoffset") ? ParseVec2(element->GetAttribute("shadowoffset")) : vec2{};
    out.hasShadow = out.shadowOffset.x != 0.0f || out.shadowOffset.y != 0.0f;
    out.shadowColor = element->HasAttribute("shadowcolor") ? CharsToColor(element->GetAttribute("shadowcolor"))
                                                           : color{0.0f, 0.0f, 0.0f, 1.0f};
    return true;
}

bool CMorl::WriteFontDescription(IXMLNode* parent, const std::string& name, const SFontDescription& font) {
    if (!parent) return false;
    std::shared_ptr<IXMLNode> element = parent->AddChild();
    if (!element) return false;
    element->SetName("font");
    auto set = [&](const char* attribute, const std::string& value) {
        element->SetAttribute(attribute, value.c_str());
    };
    set("name", name);
    set("source", font.source);
    set("size", NumberText(font.size));
    if (font.genSize != font.size || font.genSizeGiven) set("gensize", NumberText(font.genSize));
    if (font.outlineSize != 0.0f) set("outlinesize", NumberText(font.outlineSize));
    if (font.hasLineHeight && font.lineHeight > 0.0f) set("lineheight", FormatInt(static_cast<int>(font.lineHeight)));
    if (font.hasAscender) set("ascender", FormatInt(static_cast<int>(font.ascender)));
    if (font.hasDescender) set("descender", FormatInt(static_cast<int>(font.descender)));
    if (font.baselineYOffset != 0.0f) set("baselineyoffset", FormatInt(static_cast<int>(font.baselineYOffset)));
    if (font.characterWidthOffset != 0.0f)
        set("characterwidthoffset", FormatInt(static_cast<int>(font.characterWidthOffset)));
    if (font.hasShadow) {
        char buffer[160];
        std::snprintf(buffer, sizeof(buffer), "%g:%g", font.shadowOffset.x, font.shadowOffset.y);
        set("shadowoffset", buffer);
        std::snprintf(buffer, sizeof(buffer), "%g:%g:%g:%g", font.shadowColor.r, font.shadowColor.g, font.shadowColor.b,
                      font.shadowColor.a);
        set("shadowcolor", buffer);
    }
    if (font.dynamic) set("dynamic", "true");
    if (font.lineHeight != 0.0f) set("lineheight", FormatInt(static_cast<int>(font.lineHeight)));
    if (font.gamma != 1.0f) set("gamma", NumberText(font.gamma));
    if (font.mono) set("mono", "true");
    return true;
}

bool CMorl::ParseFontNode(const IXMLNode* element, float scale, const std::string& nameSuffix,
                          const std::string& sourceSuffix, const std::string& scriptName) {
    if (!element || !IsElement(*element, "font")) return false;
    std::string name = element->HasAttribute("name") ? element->GetAttribute("name") : "";
    ToLowerInPlace(name);
    if (name.empty()) return false;
    name += nameSuffix;
    // The size the face is made at goes to FreeType and to every glyph's
    // bitmap; past the limit the font is not defined at all.
    SFontDescription sizes;
    ReadFontDefinition(*element, scale, sizes);
    const float largest = InputLimitsFromOptions(GetConfig().get(), false).fontSize;
    if (!(sizes.genSize <= largest)) {
        LogError(__FILE__, __LINE__, "zk::CMorl::ParseFontNode", 0,
                 "Font %s of font script %s refused: it would be made at size %g, larger than the largest font "
                 "size, %g (MAX_FONT_SIZE)",
                 name.c_str(), scriptName.c_str(), double(sizes.genSize), double(largest));
        return true;
    }
    if (m_FontRegistry.HasFont(name))
        LogWarning(__FILE__, __LINE__, "zk::CMorl::ParseFontNode", 1, "Font %s already exist! Changing to new one!",
                   name.c_str());
    // The description is read over a fresh font; its characters stay the
    // default set.
    SFontDescription& font = m_FontRegistry.DefineFont(name, GetLocaleSystem().get());
    ReadFontDescription(element, scale, font);
    if (!sourceSuffix.empty()) font.source = InsertSuffix(font.source, sourceSuffix);
    return true;
}

bool CMorl::LoadFontScriptFile(const std::string& fileName, const std::string& language, float scale, bool suffixNames,
                               bool suffixSources) {
    std::shared_ptr<IXMLNode> document = OpenFontScript(*this, fileName);
    if (!document) return false;
    const std::string nameSuffix = suffixNames ? "_" + language : std::string();
    const std::string sourceSuffix = suffixSources ? "_" + language : std::string();
    for (int i = 0; i < document->GetChildCount(); ++i) {
        const IXMLNode* child = document->GetChildAt(i);
        if (!child || ParseFontNode(child, scale, nameSuffix, sourceSuffix, fileName)) continue;
        if (!IsElement(*child, "language") || !child->HasAttribute("name") ||
            !EqualsNoCaseChars(child->GetAttribute("name"), language.c_str()))
            continue;
        for (int j = 0; j < child->GetChildCount(); ++j)
            ParseFontNode(child->GetChildAt(j), scale, nameSuffix, sourceSuffix, fileName);
    }
    m_FontRegistry.CollectFaceCharacters();
    return true;
}

void CMorl::InitializeFonts(const std::string& scriptName, const std::string& language, float scale) {
    m_FontRegistry.ClearFonts();
    if (scriptName.empty()) {
        std::shared_ptr<IDeviceTypeInfo> device = GetDeviceTypeInfo();
        const std::string profile = device && device->GetName() ? device->GetName() : "";
        const float deviceScale = profile == "iphone" ? 0.46875f : profile == "iphone4" ? 0.9375f : 1.0f;
        const std::string current = zk::GetLanguage();
        LoadFontScriptFile(kEngineFontScript, current, deviceScale, false, false);
        std::shared_ptr<IConfig> config = GetConfig();
        std::string gameScript;
        if (!config || !config->GetString("FONT_FILE", gameScript) || gameScript.empty()) return;
        std::shared_ptr<IFileSystem> fileSystem = GetFileSystem();
        const std::string deviceScript = profile + "_" + gameScript;
        LoadFontScriptFile(fileSystem && fileSystem->HasFile(deviceScript) ? deviceScript : gameScript, current,
                           deviceScale, false, false);
        return;
    }
    if (m_LocalizationTest.enabled) {
        LoadLocalizationTestFonts(scriptName);
        return;
    }
    LoadFontScriptFile(kEngineFontScript, language, scale, false, false);
    LoadFontScriptFile(scriptName, language, scale, false, false);
}

void CMorl::LoadLocalizationTestFonts(const std::string& scriptName) {
    std::shared_ptr<IFileSystem> fileSystem = GetFileSystem();
    if (!fileSystem) return;
    const bool generate = m_LocalizationTest.useAtlas;
    LocalizationTestFolder::Prepare(*fileSystem);
    const std::string remembered = fileSystem->GetLanguage();
    LoadFontScriptFile(kEngineFontScript, remembered, 1.0f, false, false);
    for (const std::string& language : m_LocalizationTest.languages) {
        fileSystem->SetLanguage(language);
        LoadFontScriptFile(kEngineFontScript, language, 1.0f, true, generate);
        LoadFontScriptFile(scriptName, language, 1.0f, true, generate);
        if (generate) LocalizationTestFolder::CopyGeneratedFiles(*fileSystem, language);
    }
    if (generate) LocalizationTestFolder::Mount(*fileSystem);
    fileSystem->SetLanguage(remembered);
}

bool CMorl::UpdateFontScriptGenSizes(const std::string& fileName, const std::string& targetFolder, float scale) {
    std::shared_ptr<IXMLNode> document = OpenFontScript(*this, fileName);
    if (!document) return false;
    auto fill = [scale](IXMLNode* font) {
        if (!font || !IsElement(*font, "font") || font->HasAttribute("gensize")) return;
        const double size = font->HasAttribute("size") ? std::atof(font->GetAttribute("size")) : 0.0;
        font->SetAttribute("gensize", NumberText(size * scale).c_str());
    };
    for (int i = 0; i < document->GetChildCount(); ++i) {
        IXMLNode* child = document->GetChildAt(i);
        if (!child) continue;
        fill(child);
        if (IsElement(*child, "language"))
            for (int j = 0; j < child->GetChildCount(); ++j) fill(child->GetChildAt(j));
    }
    std::shared_ptr<IFileSystem> fileSystem = GetFileSystem();
    std::shared_ptr<IStreamWriter> writer =
        fileSystem ? fileSystem->WriteStream(fileName, targetFolder, OutsideRootdirs | AllowDuplicateInRoots) : nullptr;
    return writer && document->SaveToStream(writer);
}

}  // namespace zk
