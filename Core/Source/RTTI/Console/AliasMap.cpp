// The alias file of the console: "key = value" entries, lexed like console
// lines (so quoted keys and values may hold spaces).

#include "Core/Source/RTTI/Console/CmdLexer.h"
#include "Core/Source/RTTI/Console/CmdLine.h"
#include "ZarnelKernel/Source/File/Generic/File.h"

#include <vector>

namespace zk {
namespace {

std::string& AliasMapPath() {
    static std::string path = "aliasmap.txt";
    return path;
}

}  // namespace

void CRttiCmdLine::SetAliasMapPath(const std::string& path) { AliasMapPath() = path; }
const std::string& CRttiCmdLine::GetAliasMapPath() { return AliasMapPath(); }

void CRttiCmdLine::ParseAliasMap(const std::string& text, AliasMap& map) {
    CmdLexer lexer(CmdLexer::kPunctuationEndsWord);
    lexer.Load(text);
    SCmdToken key;
    SCmdToken equals;
    SCmdToken value;
    // The first entry that is not "key = value" ends the file.
    while (lexer.NextToken(key) && lexer.NextToken(equals) && equals.text == "=" && lexer.NextToken(value))
        map[key.text] = value.text;
}

void CRttiCmdLine::LoadAliasMap(AliasMap& map) {
    File file;
    if (!file.Open(GetAliasMapPath(), FileModeRead, FileLocationAssets, FileBufferingAuto)) return;
    const uint32_t size = file.GetSize();
    if (size > kMaxAliasFileSize) {
        file.Close();
        return;
    }
    std::string text(size, '\0');
    const uint32_t read = size ? file.Read(text.data(), size) : 0;
    file.Close();
    text.resize(read);
    ParseAliasMap(text, map);
}

}  // namespace zk
