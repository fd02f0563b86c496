// The game-folder files of the tests. The PNG encoder is stb_image_write,
// compiled into this unit alone (StbReference.h).

#include "Tests/Support/GameFiles.h"

#include "Tests/Support/FileContents.h"
#include "Tests/Support/StbReference.h"

#include <cstdio>
#include <string>

namespace ZarnelTest {

std::vector<uint8_t> SolidPng(int width, int height, uint32_t rgba) {
    std::vector<uint32_t> pixels(size_t(width) * size_t(height), rgba);
    std::vector<uint8_t> png;
    stbi_write_png_to_func(AppendEncodedBytes, &png, width, height, 4, pixels.data(), width * 4);
    return png;
}

std::string StripAnimation(const std::string& source, int frames, const std::string& fps) {
    std::string text = "<?xml version=\"1.0\"?>\n<animatedimage fps=\"" + fps + "\">\n";
    char line[256];
    for (int i = 0; i < frames; ++i) {
        const float left = float(i) / float(frames), right = float(i + 1) / float(frames);
        std::snprintf(line, sizeof line, "  <frame source=\"%s\" left=\"%g\" top=\"0\" right=\"%g\" bottom=\"1\"/>\n",
                      source.c_str(), left, right);
        text += line;
    }
    return text + "</animatedimage>\n";
}

std::string DictionaryWorkbook(const DictionaryRows& rows) {
    std::string xml =
        "<?xml version=\"1.0\"?>\n<?mso-application progid=\"Excel.Sheet\"?>\n"
        "<Workbook xmlns=\"urn:schemas-microsoft-com:office:spreadsheet\">\n"
        " <Worksheet ss:Name=\"Sheet1\">\n  <Table>\n";
    for (const auto& [key, text] : rows)
        xml += "   <Row><Cell><Data ss:Type=\"String\">" + key + "</Data></Cell><Cell><Data ss:Type=\"String\">" +
               text + "</Data></Cell></Row>\n";
    return xml + "  </Table>\n </Worksheet>\n</Workbook>\n";
}

std::string DejaVuFontFile(const std::string& face) {
    return ReadFileBytes("/usr/share/fonts/truetype/dejavu/" + face);
}

bool WriteDejaVuFontScript(const std::string& folder, const std::string& name, const std::string& face, int size) {
    const std::string script = "<fontscript>\n  <font name=\"" + name + "\" source=\"" + face + "\" size=\"" +
                               std::to_string(size) + "\"/>\n</fontscript>\n";
    const bool faceWritten = WriteFileBytes(folder + "/" + face, DejaVuFontFile(face));
    return WriteFileBytes(folder + "/fonts.morlfont", script) && faceWritten;
}

}  // namespace ZarnelTest
