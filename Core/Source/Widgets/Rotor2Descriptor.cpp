// The carousel's element and images descriptors: caps checked before
// parsing, the structural checks with their messages, the salted checksum
// and the reading of elements into records.

#include "Core/Source/Widgets/Rotor2Descriptor.h"

#include "Core/Source/JSON/PicoJson.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"
#include "ZarnelKernel/Source/Utilities/Sha1.h"

#include <cmath>
#include <cstdlib>

namespace zk {

namespace {

const char* const kRotor2ParseFunction = "zk::CRotor2::ParseSourceElements";
const char* const kRotor2ValidateFunction = "zk::CRotor2::ValidateJson";
const char* const kRotor2ImagesFunction = "zk::CRotor2::PrepareImages";

// A number literal the reader would turn into an infinity: picojson refuses
// those by throwing, which this engine cannot catch, so they are refused
// here as a parse error.
bool Rotor2NumberOverflows(const std::string& text, size_t& at) {
    const size_t start = at;
    while (at < text.size()) {
        const char c = text[at];
        if ((c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E') {
            ++at;
        } else {
            break;
        }
    }
    const std::string literal = text.substr(start, at - start);
    const double value = std::strtod(literal.c_str(), nullptr);
    --at;
    return !std::isfinite(value);
}

// Parses after the caps; false with the error text of the reader.
bool Rotor2ParseJson(const std::string& text, picojson::value& root, std::string& error) {
    bool inString = false;
    for (size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (inString) {
            if (c == '\\')
                ++at;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"')
            inString = true;
        else if ((c >= '0' && c <= '9') || c == '-') {
            if (Rotor2NumberOverflows(text, at)) {
                error = "number out of range";
                return false;
            }
        }
    }
    error = picojson::parse(root, text);
    return error.empty();
}

const picojson::value* Rotor2Member(const picojson::object& object, const char* key) {
    const auto found = object.find(key);
    return found == object.end() ? nullptr : &found->second;
}

// Steps shared by the reader and the validator: the document, "content",
// "checksum" (when required), "content.elements" and the checksum itself.
// On success content points at the "content" object.
bool Rotor2CheckDocument(const std::string& text, bool needChecksum, const std::string& salt, const char* function,
                         const std::string& path, picojson::value& root, const picojson::object*& content) {
    std::string error;
    if (!Rotor2ParseJson(text, root, error) || !root.is<picojson::object>()) {
        LogError(__FILE__, __LINE__, function, 0, "CRotor2::ParseSourceElements: Unable to parse JSON! Error: %s %s",
                 error.c_str(), path.c_str());
        return false;
    }
    const picojson::object& object = root.get<picojson::object>();
    const picojson::value* contentValue = Rotor2Member(object, "content");
    if (!contentValue) {
        LogError(__FILE__, __LINE__, function, 0, "CRotor2::ParseSourceElements: Unable to find 'content' in JSON! %s",
                 path.c_str());
        return false;
    }
    const picojson::value* checksum = Rotor2Member(object, "checksum");
    if (needChecksum && !checksum) {
        LogError(__FILE__, __LINE__, function, 0, "CRotor2::ParseSourceElements: Unable to find 'checksum' in JSON! %s",
                 path.c_str());
        return false;
    }
    if (!contentValue->is<picojson::object>()) {
        LogError(__FILE__, __LINE__, function, 0,
                 "CRotor2::ParseSourceElements: Wrong format of 'content' node! Should be object! %s", path.c_str());
        return false;
    }
    const picojson::object& contentObject = contentValue->get<picojson::object>();
    const picojson::value* elements = Rotor2Member(contentObject, "elements");
    if (!elements) {
        LogError(__FILE__, __LINE__, function, 0,
                 "CRotor2::ParseSourceElements: Unable to find 'content.elements' in JSON! %s", path.c_str());
        return false;
    }
    if (!elements->is<picojson::array>()) {
        LogError(__FILE__, __LINE__, function, 0,
                 "CRotor2::ParseSourceElements: Wrong format of 'content.elements' node! Should be array! %s",
                 path.c_str());
        return false;
    }
    // Without a salt no outside document can be told from a forged one.
    if (needChecksum && (salt.empty() || !checksum->is<std::string>() ||
                         checksum->get<std::string>() != ComputeRotor2Checksum(*contentValue, salt))) {
        LogError(__FILE__, __LINE__, function, 0, "CRotor2::ParseSourceElements: Incorrect checksum in JSON! %s",
                 path.c_str());
        return false;
    }
    content = &contentObject;
    return true;
}

// The one message of a key of the wrong type; kind is "string", "array" or
// "object".
void Rotor2WarnElement(const char* key, const char* kind, int index, const std::string& path) {
    LogWarning(__FILE__, __LINE__, kRotor2ParseFunction, 0,
               "CRotor2::ParseSourceElements: \"%s\" field in element #%d isn't %s! Skipping! %s", key, index, kind,
               path.c_str());
}

bool Rotor2ReadString(const picojson::object& element, const char* key, int index, const std::string& path,
                      std::string& out) {
    const picojson::value* value = Rotor2Member(element, key);
    if (!value) return false;
    if (!value->is<std::string>()) {
        Rotor2WarnElement(key, "string", index, path);
        return false;
    }
    out = value->get<std::string>();
    return true;
}

// "locale": the current language first, then "en"; a language is taken
// when both texts are set and the fonts can draw them.
void Rotor2ReadLocale(const picojson::object& locale, const SRotor2ParseContext& context,
                      SRotor2ElementRecord& record) {
    for (const std::string& key : {context.language, std::string("en")}) {
        const picojson::value* entry = Rotor2Member(locale, key.c_str());
        if (entry && entry->is<picojson::object>()) {
            const picojson::object& texts = entry->get<picojson::object>();
            const picojson::value* title = Rotor2Member(texts, "title");
            const picojson::value* subtitle = Rotor2Member(texts, "subtitle");
            if (title && title->is<std::string>()) record.title = title->get<std::string>();
            if (subtitle && subtitle->is<std::string>()) record.subtitle = subtitle->get<std::string>();
        }
        const std::string shownTitle = context.resolveText ? context.resolveText(record.title) : record.title;
        const std::string shownSubtitle = context.resolveText ? context.resolveText(record.subtitle) : record.subtitle;
        const bool titleOk = !context.titleFontCovers || context.titleFontCovers(shownTitle);
        const bool subtitleOk = !context.subtitleFontCovers || context.subtitleFontCovers(shownSubtitle);
        if (titleOk && subtitleOk && !record.title.empty() && !record.subtitle.empty()) return;
        LogWarning(__FILE__, __LINE__, kRotor2ParseFunction, 0,
                   "CRotor2::ParseSourceElements: Font for title or subtitle cannot show all character for locale "
                   "%s! Falling back!",
                   key.c_str());
    }
}

// Reads the string items of an array key; false when the key is there but
// is not an array (after its warning).
bool Rotor2ReadStrings(const picojson::object& element, const char* key, int index, const std::string& path,
                       std::vector<std::string>& out) {
    const picojson::value* value = Rotor2Member(element, key);
    if (!value) return true;
    if (!value->is<picojson::array>()) {
        Rotor2WarnElement(key, "array", index, path);
        return false;
    }
    for (const picojson::value& item : value->get<picojson::array>())
        if (item.is<std::string>()) out.push_back(item.get<std::string>());
    return true;
}

// One element; false when it is to be dropped.
bool Rotor2ReadElement(const picojson::value& item, int index, const SRotor2ParseContext& context,
                       SRotor2ElementRecord& record) {
    if (!item.is<picojson::object>()) return false;
    const picojson::object& element = item.get<picojson::object>();
    const std::string& path = context.path;
    Rotor2ReadString(element, "id", index, path, record.id);
    Rotor2ReadString(element, "link", index, path, record.link);
    Rotor2ReadString(element, "priceDrop", index, path, record.priceDrop);
    Rotor2ReadStrings(element, "tags", index, path, record.tags);
    std::vector<std::string> markets;
    Rotor2ReadStrings(element, "excludedMarkets", index, path, markets);
    bool excluded = false;
    for (const std::string& market : markets) excluded = excluded || market == context.language;
    if (const picojson::value* locale = Rotor2Member(element, "locale")) {
        if (locale->is<picojson::object>()) {
            Rotor2ReadLocale(locale->get<picojson::object>(), context, record);
        } else {
            Rotor2WarnElement("locale", "object", index, path);
        }
    }
    if (excluded || record.id.empty()) return false;
    return !context.pictureExists || context.pictureExists(record);
}

}  // namespace

bool CheckRotor2DescriptorLimits(const std::string& text, const char* function, const std::string& path) {
    if (text.size() > kRotor2MaxDescriptorBytes) {
        LogWarning(__FILE__, __LINE__, function, 0, "Descriptor of %s is %zu bytes long, more than %zu: refused",
                   path.c_str(), text.size(), kRotor2MaxDescriptorBytes);
        return false;
    }
    int depth = 0;
    bool inString = false;
    for (size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (inString) {
            if (c == '\\')
                ++at;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            if (++depth > kRotor2MaxNestingDepth) {
                LogWarning(__FILE__, __LINE__, function, 0, "Descriptor of %s nests deeper than %d levels: refused",
                           path.c_str(), kRotor2MaxNestingDepth);
                return false;
            }
        } else if (c == '}' || c == ']') {
            --depth;
        }
    }
    return true;
}

std::string ComputeRotor2Checksum(const picojson::value& content, const std::string& salt) {
    const std::string bytes = content.serialize() + salt;
    Sha1 digest;
    digest.Update(bytes.data(), bytes.size());
    digest.Final();
    return digest.HexDigest();
}

bool ParseRotor2Descriptor(const std::string& text, bool remote, const SRotor2ParseContext& context,
                           SRotor2ParseResult& result) {
    result = SRotor2ParseResult();
    if (!CheckRotor2DescriptorLimits(text, kRotor2ParseFunction, context.path)) return false;
    picojson::value root;
    const picojson::object* content = nullptr;
    if (!Rotor2CheckDocument(text, remote, context.salt, kRotor2ParseFunction, context.path, root, content))
        return false;
    const picojson::array& elements = Rotor2Member(*content, "elements")->get<picojson::array>();
    for (size_t i = 0; i < elements.size(); ++i) {
        SRotor2ElementRecord record;
        if (Rotor2ReadElement(elements[i], static_cast<int>(i), context, record))
            result.records.push_back(std::move(record));
    }
    if (const picojson::value* maxVisible = Rotor2Member(*content, "maxVisible")) {
        if (maxVisible->is<double>()) {
            const float wanted = static_cast<float>(maxVisible->get<double>());
            const double rounded = std::max(0.0, std::trunc(static_cast<double>(wanted) + 0.5));
            const double shown = std::min(static_cast<double>(result.records.size()), rounded);
            result.visibleCount = static_cast<unsigned>(shown);
        } else {
            LogWarning(__FILE__, __LINE__, kRotor2ParseFunction, 0,
                       "CRotor2::ParseSourceElements: Wrong format of 'content.maxVisible' node! Should be number! %s",
                       context.path.c_str());
        }
    }
    return true;
}

bool ValidateRotor2Descriptor(const std::string& text, const std::string& salt, const std::string& path) {
    if (!CheckRotor2DescriptorLimits(text, kRotor2ValidateFunction, path)) return false;
    picojson::value root;
    const picojson::object* content = nullptr;
    return Rotor2CheckDocument(text, true, salt, kRotor2ValidateFunction, path, root, content);
}

bool ParseRotor2ImagesDescriptor(const std::string& text, const std::string& path,
                                 std::map<std::string, std::string>& pictures) {
    if (!CheckRotor2DescriptorLimits(text, kRotor2ImagesFunction, path)) return false;
    picojson::value root;
    std::string error;
    if (!Rotor2ParseJson(text, root, error) || !root.is<picojson::object>()) {
        LogError(__FILE__, __LINE__, kRotor2ImagesFunction, 0,
                 "CRotor2::PrepareImages: Unable to parse JSON! Error: %s %s", error.c_str(), path.c_str());
        return false;
    }
    const picojson::value* content = Rotor2Member(root.get<picojson::object>(), "content");
    if (!content) {
        LogError(__FILE__, __LINE__, kRotor2ImagesFunction, 0,
                 "CRotor2::PrepareImages: Unable to find 'content' in JSON! %s", path.c_str());
        return false;
    }
    const picojson::value* images =
        content->is<picojson::object>() ? Rotor2Member(content->get<picojson::object>(), "images") : nullptr;
    if (!images) {
        LogError(__FILE__, __LINE__, kRotor2ImagesFunction, 0,
                 "CRotor2::PrepareImages: Unable to find 'images' in JSON! %s", path.c_str());
        return false;
    }
    if (!images->is<picojson::array>()) {
        LogError(__FILE__, __LINE__, kRotor2ImagesFunction, 0,
                 "CRotor2::ParseSourceElements: Wrong format of 'images' node! Should be array! %s", path.c_str());
        return false;
    }
    const picojson::array& items = images->get<picojson::array>();
    for (size_t i = 0; i < items.size(); ++i) {
        if (!items[i].is<picojson::object>()) continue;
        const picojson::object& item = items[i].get<picojson::object>();
        std::string id;
        std::string file;
        const picojson::value* idValue = Rotor2Member(item, "id");
        const picojson::value* fileValue = Rotor2Member(item, "filename");
        if (idValue && idValue->is<std::string>())
            id = idValue->get<std::string>();
        else
            LogWarning(__FILE__, __LINE__, kRotor2ImagesFunction, 0,
                       "CRotor2::PrepareImages: \"id\" field in element #%d isn't string! Skipping! %s",
                       static_cast<int>(i), path.c_str());
        if (fileValue && fileValue->is<std::string>())
            file = fileValue->get<std::string>();
        else
            LogWarning(__FILE__, __LINE__, kRotor2ImagesFunction, 0,
                       "CRotor2::PrepareImages: \"filename\" field in element #%d isn't string! Skipping! %s",
                       static_cast<int>(i), path.c_str());
        if (!id.empty() && !file.empty()) pictures[id] = file;
    }
    return true;
}

}  // namespace zk
