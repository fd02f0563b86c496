// Dictionary workbooks read from real files in both spreadsheet forms, the
// entity decoding of their texts and dumps written and read back.

#include "Core/Source/Localization/LocaleEditor.h"
#include "Tests/Core/CoreTestSupport.h"
#include "Tests/Core/Localization/DictionaryFixtures.h"
#include "ZarnelKernel/Source/File/Generic/File.h"

#include <gtest/gtest.h>

namespace {

using zk::CLocaleEditor;
using zk::LocaleTextMap;

std::shared_ptr<zk::IStreamReader> Open(const std::string& path) {
    return zk::StreamReader::CreateForFile(path, zk::FileModeRead, zk::FileLocationExecutable, 0);
}

const loctest::Rows kRows = {
    {"GREETING", "Hello"},
    {"KEY_ONLY"},
    {"THREE", "first", "ignored"},
    {"EMPTY", "<raw><Cell><Data ss:Type=\"String\"></Data></Cell>"},
    {"ENTITIES", "Tom &amp; Jerry&#33;"},
    {"LINEBREAK", "a&cr;b"},
    {"HEX", "&#x41;&#0x42;&#67;"},
    {"GREETING", "second row of a key"},
    {"FORMATTED", "<raw><Cell><Data ss:Type=\"String\"><B>bold</B></Data></Cell>"},
    {"PADDED", " two  spaces "},
};

const LocaleTextMap kExpected = {
    {"GREETING", "Hello"},        {"THREE", "first"},     {"EMPTY", ""},
    {"ENTITIES", "Tom & Jerry!"}, {"LINEBREAK", "a\\nb"}, {"HEX", "ABC"},
    {"PADDED", " two  spaces "},
};

TEST(DictionaryFile, BothSpreadsheetFormsReadTheSameRows) {
    for (bool openOffice : {false, true}) {
        SCOPED_TRACE(openOffice ? "ss:Worksheet" : "Worksheet");
        ZarnelTest::TempFolder folder;
        const std::string path = folder / "text.xml";
        ZarnelTest::WriteFileBytes(path, loctest::Workbook(kRows, openOffice));
        zk::TestSupport::LogCapture log;
        CLocaleEditor editor;
        LocaleTextMap map;
        ASSERT_TRUE(editor.LoadDictionaryFromReader(Open(path), path, map));
        EXPECT_EQ(map, kExpected);
        EXPECT_EQ(log.Has('e', "Invalid Excel format trying OpenOffice. (" + path + ")"), openOffice);
    }
}

TEST(DictionaryFile, FilesThatAreNoWorkbookFailInBothForms) {
    struct Case {
        const char* what;
        std::string text;
    } cases[] = {
        {"not a workbook", "<Book><Worksheet><Table/></Worksheet></Book>"},
        {"not XML", "GREETING;Hello\n"},
        {"empty", ""},
        {"declaration and comment only", "<?xml version=\"1.0\"?>\n<!-- no workbook -->\n"},
        {"row without end",
         "<Workbook><Worksheet><Table><Row><Cell><Data>k</Data></Cell>"
         "<Cell><Data>t</Data></Cell></Table></Worksheet></Workbook>"},
        {"no table", "<Workbook><Worksheet><Other/></Worksheet></Workbook>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ZarnelTest::TempFolder folder;
        const std::string path = folder / "bad.xml";
        ZarnelTest::WriteFileBytes(path, c.text);
        zk::TestSupport::LogCapture log;
        CLocaleEditor editor;
        LocaleTextMap map;
        EXPECT_FALSE(editor.LoadDictionaryFromReader(Open(path), path, map));
        EXPECT_TRUE(log.Has('e', "Invalid OpenOffice format. (" + path + ")"));
    }
}

TEST(DictionaryFile, EntityDecoding) {
    struct Case {
        const char* in;
        const char* out;
        const char* error;
    } cases[] = {
        {"&quot;q&quot; &apos;a&apos; x&nbsp;y", "\"q\" 'a' x y", nullptr},
        {"&lt;b&gt; &amp;amp;", "<b> &amp;", nullptr},
        {"&#233;&#x20AC;&#X1F600;", "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", nullptr},
        {"&#zz;", "#zz;", "Failed to parse \"zz\" as a number."},
        {"&#99999999999;", "#99999999999;", "Failed to parse \"99999999999\" as a number."},
        {"&#;", "#;", "Failed to parse \"\" as a number."},
        {"x&#65", "x#65", "Failed to find closing ';' after encoded value in \"x&#65\"."},
        {"&foo;", "foo;", nullptr},
        {"tail&", "tail", nullptr},
        {"&quot", "\"", nullptr},
        {"plain", "plain", nullptr},
    };
    for (const Case& c : cases) {
        zk::TestSupport::LogCapture log;
        std::string out;
        CLocaleEditor::DecodeXmlText(c.in, out);
        EXPECT_EQ(out, c.out) << c.in;
        if (c.error)
            EXPECT_TRUE(log.Has('e', c.error)) << c.in;
        else
            EXPECT_TRUE(log.Empty()) << c.in;
    }
}

TEST(DictionaryFile, DumpsReadBackWithTheSameKeysAndTexts) {
    const LocaleTextMap map = {
        {"A", "a<b"}, {"B", "Tom & \"Jerry\" > cat"}, {"C", "caf\xC3\xA9"}, {"D", ""}, {"E", "multi\nline"},
    };
    const std::string dump = CLocaleEditor::BuildDump(map);
    EXPECT_EQ(dump.rfind("<?xml version=\"1.0\"?>\n<?mso-application progid=\"Excel.Sheet\"?>\n<Workbook ", 0), 0u);
    EXPECT_NE(dump.find("a&lt;b"), std::string::npos);
    EXPECT_NE(dump.find("<Worksheet ss:Name=\"Arkusz1\">"), std::string::npos);
    EXPECT_NE(dump.find("ss:Width=\"500\""), std::string::npos);

    ZarnelTest::TempFolder folder;
    const std::string path = folder / "dump.xml";
    ZarnelTest::WriteFileBytes(path, dump);
    CLocaleEditor editor;
    LocaleTextMap back;
    ASSERT_TRUE(editor.LoadDictionaryFromReader(Open(path), path, back));
    EXPECT_EQ(back, map);
}

}  // namespace
