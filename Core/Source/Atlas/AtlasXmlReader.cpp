// The XML descriptor form: AtlasData > AtlasPack > AtlasTexture > Texture,
// read with the pull parser. Texture names are stored lower-cased.
#include "Core/Source/Atlas/AtlasRecord.h"
#include "Core/Source/Atlas/MorlAtlasManager.h"

#include "Core/Source/FileSystem/IFileSystem.h"
#include "Core/Source/Services/Services.h"
#include "Core/Source/XMLParser/XMLSaxParser.h"
#include "Core/Source/XMLParser/XMLSaxReader.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <charconv>
#include <cstring>

namespace zk {
namespace {

constexpr const char* kFunction = "zk::CMorlAtlasManager::LoadDescriptorsFromXml";

std::string Attribute(const CXMLSaxReader& reader, const char* name) {
    const char* value = reader.GetAttribute(name);
    return value ? std::string(value) : std::string();
}

float ParseFloat(const std::string& text) {
    float value = 0.0f;
    const char* begin = text.c_str();
    if (*begin == '+') ++begin;
    std::from_chars(begin, text.c_str() + text.size(), value);
    return value;
}

uint32_t ParseUnsigned(const std::string& text) {
    uint32_t value = 0;
    const char* begin = text.c_str();
    if (*begin == '+') ++begin;
    std::from_chars(begin, text.c_str() + text.size(), value);
    return value;
}

bool ParseFlag(const std::string& text) { return text == "1" || AtlasLowerAscii(text) == "true"; }

bool IsStart(const CXMLSaxReader& reader, const char* name) {
    return reader.GetType() == EXMLElement::START && reader.GetName() && std::strcmp(reader.GetName(), name) == 0;
}

bool IsEnd(const CXMLSaxReader& reader, const char* name) {
    return reader.GetType() == EXMLElement::END && reader.GetName() && std::strcmp(reader.GetName(), name) == 0;
}

}  // namespace

bool CMorlAtlasManager::LoadDescriptorsFromXml(const std::string& path) {
    std::shared_ptr<IFileSystem> fileSystem = m_Services.FileSystem();
    std::shared_ptr<IStreamReader> reader = fileSystem ? fileSystem->ReadStream(path) : nullptr;
    if (!reader) return false;
    return LoadDescriptorsFromXml(reader);
}

bool CMorlAtlasManager::LoadDescriptorsFromXml(const std::shared_ptr<IStreamReader>& stream) {
    auto parser = std::make_shared<CXMLSaxParser>();
    if (!stream || !parser->Open(stream, 0)) return false;
    CXMLSaxReader reader;
    if (!reader.Attach(parser)) return false;
    if (!reader.Seek(EXMLElement::START, "AtlasData")) return false;
    SStagedRecords staged;
    bool complete = true;
    while (!reader.IsFinished()) {
        // A text run closes its element in this parser's events.
        if (IsEnd(reader, "AtlasData") || reader.GetType() == EXMLElement::TEXT) break;
        if (IsStart(reader, "AtlasPack")) {
            reader.Next();
            if (!LoadPackFromXml(reader, staged)) {
                complete = false;
                break;
            }
        } else if (!reader.Skip()) {
            break;
        }
    }
    // A document that does not close its elements, closes them in the wrong
    // order or is cut short adds nothing; the parser has logged the place.
    if (complete)
        while (reader.Next()) {
        }
    if (parser->HasError()) {
        LogError(__FILE__, __LINE__, kFunction, 0, "Atlas descriptors %s are not well-formed; nothing read",
                 parser->GetName().c_str());
        return false;
    }
    for (auto& [name, record] : staged) Store(name, std::move(record));
    return complete;
}

bool CMorlAtlasManager::LoadPackFromXml(CXMLSaxReader& reader, SStagedRecords& staged) {
    while (!reader.IsFinished()) {
        if (IsEnd(reader, "AtlasPack") || reader.GetType() == EXMLElement::TEXT) {
            reader.Next();
            return true;
        }
        if (IsStart(reader, "AtlasTexture")) {
            if (!LoadAtlasFromXml(reader, staged)) return false;
        } else {
            reader.Next();
        }
    }
    return true;
}

bool CMorlAtlasManager::LoadAtlasFromXml(CXMLSaxReader& reader, SStagedRecords& staged) {
    const std::string atlasName = AtlasLowerAscii(Attribute(reader, "filename"));
    reader.Next();
    while (!reader.IsFinished()) {
        if (IsEnd(reader, "AtlasTexture") || reader.GetType() == EXMLElement::TEXT) {
            reader.Next();
            return true;
        }
        if (!IsStart(reader, "Texture")) {
            if (!reader.Skip()) return true;
            continue;
        }
        SAtlasTextureFields fields;
        fields.name = AtlasLowerAscii(Attribute(reader, "filename"));
        fields.atlasWidth = ParseFloat(Attribute(reader, "atlas_width"));
        fields.atlasHeight = ParseFloat(Attribute(reader, "atlas_height"));
        fields.top = ParseFloat(Attribute(reader, "top"));
        fields.bottom = ParseFloat(Attribute(reader, "bottom"));
        fields.left = ParseFloat(Attribute(reader, "left"));
        fields.right = ParseFloat(Attribute(reader, "right"));
        fields.rotated = ParseFlag(Attribute(reader, "flipped"));
        fields.uniWidth = ParseUnsigned(Attribute(reader, "uni_width"));
        fields.uniHeight = ParseUnsigned(Attribute(reader, "uni_height"));
        fields.hasUniSize = true;
        // A texture is an empty element; anything inside means the file is
        // not what the build tools write, so reading stops here.
        if (!reader.Next() || !IsEnd(reader, "Texture")) {
            LogError(__FILE__, __LINE__, kFunction, 0, "Texture %s is not an empty element; reading stops",
                     fields.name.c_str());
            return false;
        }
        reader.Next();
        std::shared_ptr<atlas_data> record = MakeAtlasRecord(atlasName, fields, kFunction);
        if (record) staged.emplace_back(fields.name, std::move(record));
    }
    return true;
}

}  // namespace zk
