// The reporter's fragments and path splitting: the split table, the three
// forms against the printf forms they stand for, and names with quotes,
// backslashes and control characters parsed back as the same text.

#include "Tests/Core/EventReporter/RepWorld.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace reptest {
namespace {

using zk::CEventReporter;
using namespace std::string_literals;

struct SSplitCase {
    const char* path;
    const char* location;
    const char* object;
};

TEST(RepPathSplit, SavePrefixesGoAndTheFirstDotCuts) {
    const std::vector<SSplitCase> cases = {
        {"SaveCE_3_Chapel.Organ", "Chapel", "Organ"},
        {"SaveCE_12_Garden.Gate", "Garden", "Gate"},
        // Its only underscore lies before index 6: not shortened.
        {"Save1_Hall", "Save1_Hall", ""},
        {"Attic", "Attic", ""},
        {"Room.Box.Lid", "Room", "Box.Lid"},
        // The underscore at index 4 is skipped, the one at 7 ends the prefix.
        {"Save_12_Hall.Door", "Hall", "Door"},
        // "SaveCE": the search starts at index 8, past the first underscore.
        {"SaveCE_Hall.Door", "SaveCE_Hall", "Door"},
        {"SaveCE_1_Cellar", "Cellar", ""},
        {"Saved_Games_Tower.Bell", "Tower", "Bell"},
        {"SaveCE", "SaveCE", ""},
        {"Save", "Save", ""},
        // Only a leading "Save" counts.
        {"Map_Save_1_Hall.Door", "Map_Save_1_Hall", "Door"},
        {".Gate", "", "Gate"},
        {"Hall.", "Hall", ""},
        {"", "", ""},
    };
    for (const SSplitCase& row : cases) {
        SCOPED_TRACE(row.path);
        const CEventReporter::SPathParts parts = CEventReporter::SplitPath(row.path);
        EXPECT_EQ(parts.location, row.location);
        EXPECT_EQ(parts.object, row.object);
    }
    EXPECT_EQ(CEventReporter::ShortenSavePath("SaveCE_3_Chapel.Organ"), "Chapel.Organ");
    EXPECT_EQ(CEventReporter::ShortenSavePath("Save1_Hall"), "Save1_Hall");
}

TEST(RepFragmentForm, AsciiFragmentsAreThePrintfFormsExactly) {
    char expected[256];
    std::snprintf(expected, sizeof expected, "\"event\":\"%s\",\"gamecontent\":\"%d\"", "rateaction", 4);
    EXPECT_EQ(CEventReporter::EventFragment("rateaction", 4), expected);

    const std::string path = "SaveCE_3_Chapel.Organ";
    std::snprintf(expected, sizeof expected,
                  "\"event\":\"%s\",\"location\":\"%s\",\"object\":\"%s\",\"gamecontent\":\"%d\"", "startmg", "Chapel",
                  "Organ", 1);
    EXPECT_EQ(CEventReporter::PathFragment("startmg", &path, 1), expected);

    std::snprintf(expected, sizeof expected,
                  "\"event\":\"%s\",\"location\":\"%s\",\"object\":\"%s\",\"eventdata\":\"%d\",\"gamecontent\":\"%d\"",
                  "finishmg", "Chapel", "Organ", -2147483647 - 1, 2);
    EXPECT_EQ(CEventReporter::DataFragment("finishmg", &path, -2147483647 - 1, 2), expected);
}

TEST(RepFragmentForm, AMissingPathGivesTheShorterForms) {
    // Event with path: the event-only form.
    EXPECT_EQ(CEventReporter::PathFragment("showmap", nullptr, 0), CEventReporter::EventFragment("showmap", 0));
    // Event with path and data: empty location and object.
    Fields fields;
    ASSERT_TRUE(ParseFragment(CEventReporter::DataFragment("difficultychanged", nullptr, 2, 4), fields));
    EXPECT_EQ(fields, (Fields{{"event", "difficultychanged"},
                              {"location", ""},
                              {"object", ""},
                              {"eventdata", "2"},
                              {"gamecontent", "4"}}));
    // An empty path is a path: its parts are empty.
    const std::string empty;
    ASSERT_TRUE(ParseFragment(CEventReporter::PathFragment("showmap", &empty, 0), fields));
    EXPECT_EQ(fields, (Fields{{"event", "showmap"}, {"location", ""}, {"object", ""}, {"gamecontent", "0"}}));
}

struct SEscapeCase {
    const char* label;
    std::string text;
};

std::vector<SEscapeCase> EscapeCases() {
    return {
        {"quote", "Say \"hi\""},
        {"backslash", "C:\\Games\\Hall"},
        {"controls", "line\nfeed\ttab\rret\bback\fform"},
        {"low controls", "nul\0one\x01 esc\x1b unit\x1f"s},
        {"delete", "rub\x7fout"},
        {"utf-8", "Caf\xc3\xa9 \xe2\x82\xac"},
        {"slash", "a/b"},
        {"field injection", "x\",\"sessionid\":\"forged\",\"gamecontent\":\"9"},
        {"trailing backslash", "end\\"},
    };
}

TEST(RepFragmentEscape, InsertedTextsParseBackUnchangedAndAddNoFields) {
    for (const SEscapeCase& row : EscapeCases()) {
        SCOPED_TRACE(row.label);
        const std::string path = "Hall." + row.text;
        Fields fields;
        ASSERT_TRUE(ParseFragment(CEventReporter::DataFragment(row.text, &path, 3, 1), fields));
        EXPECT_EQ(fields, (Fields{{"event", row.text},
                                  {"location", "Hall"},
                                  {"object", row.text},
                                  {"eventdata", "3"},
                                  {"gamecontent", "1"}}));
        const CEventReporter::SPathParts parts{row.text, row.text};
        ASSERT_TRUE(ParseFragment(CEventReporter::DataFragment("custom", parts, 0, 0), fields));
        EXPECT_EQ(fields.at("location"), row.text);
        EXPECT_EQ(fields.at("object"), row.text);
        EXPECT_EQ(fields.count("sessionid"), 0u);
        ASSERT_TRUE(ParseFragment(CEventReporter::EventFragment(row.text, 2), fields));
        EXPECT_EQ(fields, (Fields{{"event", row.text}, {"gamecontent", "2"}}));
    }
}

TEST(RepFragmentEscape, EscapesAreTheShortFormsOrFourHexDigits) {
    const std::string fragment = CEventReporter::EventFragment("\"\\\n\t\x01\x1f\x7f"s, 0);
    EXPECT_EQ(fragment, "\"event\":\"\\\"\\\\\\n\\t\\u0001\\u001f\\u007f\",\"gamecontent\":\"0\"");
    // The raw NUL does not cut the fragment.
    EXPECT_EQ(CEventReporter::EventFragment("a\0b"s, 0), "\"event\":\"a\\u0000b\",\"gamecontent\":\"0\"");
}

}  // namespace
}  // namespace reptest
