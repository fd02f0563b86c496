#pragma once
// The carousel's JSON documents: the element descriptor (elements, their
// texts, tags and markets, with a salted SHA-1 checksum for documents that
// come from outside the game) and the images descriptor (element id to
// picture file). The readers here know nothing of widgets: the carousel hands
// them its path for messages, the current language and the checks it needs
// (picture present, font coverage), so they can be fed any bytes.

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace picojson {
class value;
}

namespace zk {

// One parsed element of the descriptor.
struct SRotor2ElementRecord {
    std::string id;
    std::string link;
    std::string title;
    std::string subtitle;
    std::string priceDrop;
    std::vector<std::string> tags;
};

// What the element reader needs from its carousel.
struct SRotor2ParseContext {
    std::string path;             // the carousel's hierarchy path, for messages
    std::string language = "en";  // the file system's current language
    std::string salt;             // checksum salt; empty: no outside document validates
    // Whether the record's picture exists (atlas or file); unset: every one does.
    std::function<bool(const SRotor2ElementRecord&)> pictureExists;
    // Whether the title (subtitle) font can draw a resolved text; unset: no font.
    std::function<bool(const std::string&)> titleFontCovers;
    std::function<bool(const std::string&)> subtitleFontCovers;
    // Resolves a title or subtitle key; unset: the key is the text.
    std::function<std::string(const std::string&)> resolveText;
};

struct SRotor2ParseResult {
    std::vector<SRotor2ElementRecord> records;
    unsigned visibleCount = 0;
};

// Documents beyond these limits are refused before parsing: they come from
// the network, and the JSON reader recurses once per nesting level.
inline constexpr size_t kRotor2MaxDescriptorBytes = 4u * 1024u * 1024u;
inline constexpr int kRotor2MaxNestingDepth = 64;

// Whether the text is within the size and nesting caps (brackets inside
// strings do not count); logs a warning naming the function when not.
bool CheckRotor2DescriptorLimits(const std::string& text, const char* function, const std::string& path);

// 40 upper-case hex digits: SHA-1 of the compact serialisation of "content"
// followed by the salt.
std::string ComputeRotor2Checksum(const picojson::value& content, const std::string& salt);

// Reads the element descriptor; false (with the logged error) when it does
// not parse or lacks what is required. A remote document must carry the
// right checksum, which needs a salt.
bool ParseRotor2Descriptor(const std::string& text, bool remote, const SRotor2ParseContext& context,
                           SRotor2ParseResult& result);

// The structural and checksum checks of a remote document alone.
bool ValidateRotor2Descriptor(const std::string& text, const std::string& salt, const std::string& path);

// Reads the images descriptor into the map (added to, never cleared).
bool ParseRotor2ImagesDescriptor(const std::string& text, const std::string& path,
                                 std::map<std::string, std::string>& pictures);

}  // namespace zk
