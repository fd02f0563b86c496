#pragma once
// Files the tests lay into a game folder: pictures of one colour encoded as
// PNG, animated-image texts over a strip picture, dictionaries in the
// spreadsheet XML form the locale system reads, and the DejaVu faces of the
// system's font package.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace ZarnelTest {

// A PNG of the size whose every pixel is the colour (RGBA, red in the low
// byte).
std::vector<uint8_t> SolidPng(int width, int height, uint32_t rgba);

// An animated-image text (".morlimage") of frames that split the source
// picture into equal columns, left to right, each lasting 1 / fps seconds.
std::string StripAnimation(const std::string& source, int frames, const std::string& fps);

// Dictionary entries: key, then text.
using DictionaryRows = std::vector<std::pair<std::string, std::string>>;
// A one-sheet dictionary workbook: a row per entry, the key's cell before
// the text's.
std::string DictionaryWorkbook(const DictionaryRows& rows);

// The bytes of a face of the system's DejaVu fonts ("DejaVuSans.ttf");
// empty when it cannot be read.
std::string DejaVuFontFile(const std::string& face);

// Writes the DejaVu face into the folder and "fonts.morlfont", a font script
// whose one font `name` draws that face at the size; false when a file
// cannot be written.
bool WriteDejaVuFontScript(const std::string& folder, const std::string& name,
                           const std::string& face = "DejaVuSansMono.ttf", int size = 20);

}  // namespace ZarnelTest
