// The JSON store over real files: what each kind of value turns into, how
// merges replace keys, and what malformed input leaves behind.

#include "Core/Source/JSON/JSONManager.h"
#include "Tests/Core/CoreTestSupport.h"
#include "Tests/Core/Localization/GameDataFixture.h"
#include "Tests/Support/FileContents.h"
#include "Tests/Support/HeapPeak.h"
#include "ZarnelKernel/Source/Utilities/InputNesting.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>

namespace {

using zk::CJSONManager;

std::unique_ptr<CJSONManager> StoreFrom(ZarnelTest::TempFolder& folder, const std::string& text) {
    const std::string path = folder / "game.json";
    ZarnelTest::WriteFileBytes(path, text);
    return std::make_unique<CJSONManager>(path);
}

TEST(JsonStore, ValuesOfEveryKindBecomeTexts) {
    ZarnelTest::TempFolder folder;
    auto store = StoreFrom(folder, R"({"n": 3, "x": 0.5, "big": 1e300, "neg": -12, "b": true, "f": false,
        "z": null, "s": "text", "nested": {"Deep": {"a": 1}, "List": [1]}})");
    struct Case {
        const char* key;
        const char* text;
    } cases[] = {
        {"n", "3"},    {"x", "0.5"},  {"big", "1.0000000000000001e+300"}, {"neg", "-12"}, {"b", "true"}, {"f", "false"},
        {"z", "null"}, {"s", "text"},
    };
    for (const Case& c : cases) {
        std::string value;
        EXPECT_TRUE(store->GetValue(c.key, value)) << c.key;
        EXPECT_EQ(value, c.text) << c.key;
        EXPECT_EQ(store->GetString(c.key), c.text) << c.key;
    }
    // A nested object's values are texts too: "object" and "array".
    EXPECT_EQ(store->GetString("nested"), "object");
    std::string missing = "untouched";
    EXPECT_FALSE(store->GetValue("absent", missing));
    EXPECT_EQ(missing, "untouched");
    EXPECT_EQ(store->GetString("absent"), "");
}

TEST(JsonStore, ObjectsChooseTheFirstEntryWithoutALanguageAndKeysAreLowerCased) {
    ZarnelTest::TempFolder folder;
    auto store = StoreFrom(folder, R"({"title": {"EN": "Hi", "de": "Hallo"}, "empty": {},
        "Title": "other", "case": {"KEY": "upper", "key": "lower"}})");
    // No file system: the language is empty, so the first entry in key order.
    EXPECT_EQ(store->GetString("title"), "Hallo");
    // Top-level keys keep their case.
    EXPECT_EQ(store->GetString("Title"), "other");
    std::string value;
    EXPECT_FALSE(store->GetValue("empty", value));
    EXPECT_EQ(store->GetString("empty"), "");
    // Of two keys equal but for case, the later one in byte order wins.
    EXPECT_EQ(store->GetString("case"), "lower");
}

TEST(JsonStore, ArraysAnswerSizesAndFieldsOfTheirObjects) {
    ZarnelTest::TempFolder folder;
    auto store = StoreFrom(folder, R"({"list": [{"Name": "a", "Sub": {"x": 1}}, 5, "t"], "s": "x"})");
    EXPECT_EQ(store->GetArraySize("list"), 3);
    EXPECT_EQ(store->GetArraySize("s"), 0);
    EXPECT_EQ(store->GetArraySize("absent"), 0);
    EXPECT_EQ(store->GetArrayItem("list", 0, "NAME"), "a");
    EXPECT_EQ(store->GetArrayItem("list", 0, "sub"), "object");
    EXPECT_EQ(store->GetArrayItem("list", 1, "name"), "");
    EXPECT_EQ(store->GetArrayItem("list", 2, "name"), "");
    EXPECT_EQ(store->GetArrayItem("list", 3, "name"), "");
    EXPECT_EQ(store->GetArrayItem("list", -1, "name"), "");
    EXPECT_EQ(store->GetArrayItem("s", 0, "name"), "");
    EXPECT_EQ(store->GetString("list"), "");
    std::string value;
    EXPECT_TRUE(store->GetValue("list", value));
    EXPECT_EQ(value, "array");
}

TEST(JsonStore, MergesReplaceWholeKeysAndBadTextsChangeNothing) {
    ZarnelTest::TempFolder folder;
    auto store = StoreFrom(folder, R"({"k": "1", "obj": {"a": "x", "b": "y"}, "keep": "kept"})");
    zk::TestSupport::LogCapture log;
    store->InsertJsonData(R"({"k": "2", "obj": {"c": "z"}})");
    EXPECT_EQ(store->GetString("k"), "2");
    EXPECT_EQ(store->GetString("obj"), "z");
    EXPECT_EQ(store->GetString("keep"), "kept");

    struct Case {
        const char* text;
        const char* message;
    } cases[] = {
        {"[1, 2]", "JSONManager: Failed to parse JSON data with error: Root element must be an object."},
        {"{\"k\": \"3\",\n \"x\": }",
         "JSONManager: Failed to parse JSON data with error: syntax error at line 2 near: }"},
        {"", "JSONManager: Failed to parse JSON data with error: syntax error at line 1 near: "},
        {"\"k\"", "JSONManager: Failed to parse JSON data with error: Root element must be an object."},
    };
    for (const Case& c : cases) {
        log.Clear();
        store->InsertJsonData(c.text);
        EXPECT_TRUE(log.Has('e', c.message))
            << c.text << "\nlogged: " << (log.Empty() ? "" : log.Entries().back().message);
        EXPECT_EQ(store->GetString("k"), "2") << c.text;
    }
}

TEST(JsonStore, MissingOrMalformedFilesLeaveAnEmptyStoreWithAnError) {
    ZarnelTest::TempFolder folder;
    zk::TestSupport::LogCapture log;
    CJSONManager missing(folder / "absent.json");
    EXPECT_TRUE(log.Has('e', "JSONManager: Failed to open \"" + (folder / "absent.json") + "\" JSON file."));
    EXPECT_EQ(missing.GetArraySize("languages"), 0);

    const std::string path = folder / "broken.json";
    ZarnelTest::WriteFileBytes(path, "{\"languages\": \"en\", oops}");
    CJSONManager broken(path);
    EXPECT_TRUE(log.Has(
        'e', "JSONManager: Failed to parse \"" + path + "\" JSON file with error: syntax error at line 1 near: oops}"));
    EXPECT_EQ(broken.GetString("languages"), "");
}

// levels arrays or objects, one inside the other, under the key "k" of the
// file's object (which is the first level).
std::string NestedJson(int levels, bool objects) {
    std::string text = "{\"k\": ";
    for (int i = 1; i < levels; ++i) text += objects ? "{\"a\": " : "[";
    text += "1";
    for (int i = 1; i < levels; ++i) text += objects ? "}" : "]";
    return text + "}";
}

// Objects nested without bound used to run the stack out (only arrays were
// counted); now both stop at the input nesting limit, in little time and
// memory, with the file and the limit in the log.
TEST(JsonStore, ValuesNestedDeeperThanTheLimitAreRefusedWithTheFileAndTheLimit) {
    struct Case {
        const char* label;
        int levels;
        bool objects;
        uint32_t limit;
        bool loads;
    };
    const Case cases[] = {
        {"100,000 objects", 100000, true, 0, false},
        {"100,000 arrays", 100000, false, 0, false},
        {"257 objects", 257, true, 0, false},
        {"256 objects (the limit)", 256, true, 0, true},
        {"256 arrays (the limit)", 256, false, 0, true},
        {"1,000 objects, limit raised", 1000, true, 1000, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        zk::SetInputNestingLimit(c.limit);
        ZarnelTest::TempFolder folder;
        const std::string path = folder / "game.json";
        ZarnelTest::WriteFileBytes(path, NestedJson(c.levels, c.objects));
        zk::TestSupport::LogCapture log;
        ZarnelTest::HeapPeakSampler peak;
        const auto start = std::chrono::steady_clock::now();
        {
            CJSONManager store(path);
            std::string value;
            EXPECT_EQ(store.GetValue("k", value), c.loads);
            if (c.loads) EXPECT_EQ(value, c.objects ? "object" : "array");
        }
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        peak.Stop();
        zk::SetInputNestingLimit(0);
        std::printf("[ %s ] %.3f s, peak %zu KiB\n", c.label, seconds, peak.PeakGrowth() >> 10);
        if (c.loads)
            EXPECT_TRUE(log.Messages('e').empty());
        else
            EXPECT_EQ(log.Messages('e'), std::vector<std::string>{"JSONManager: Failed to parse \"" + path +
                                                                  "\" JSON file with error: values nested deeper "
                                                                  "than 256 levels"});
        EXPECT_LT(seconds, 1.0);
        EXPECT_LT(peak.PeakGrowth(), size_t(32) << 20);
    }
}

}  // namespace

namespace {

TEST(JsonStore, ObjectsAnswerTheEntryOfTheFileSystemsLanguage) {
    fstest::GameFolder folder;
    folder.Write("game.json", R"({"languages": "en, de, fr", "title": {"EN": "Hi", "de": "Hallo"},
        "splashscreen": [{"Image": "logo.png", "Time": 2}, {"image": "studio.png"}]})");
    folder.Write("Game/keep.txt", "x");
    gdtest::MountedGame game(folder, "de");
    ASSERT_TRUE(game.initialized);
    struct Case {
        const char* language;
        const char* title;
    } cases[] = {{"de", "Hallo"}, {"en", "Hi"}, {"fr", "Hallo"}, {"DE", "Hallo"}};
    for (const Case& c : cases) {
        game.fileSystem->SetLanguage(c.language);
        EXPECT_EQ(game.json->GetString("title"), c.title) << c.language;
    }
    // The languages the file system lists come from the same store.
    EXPECT_EQ(game.fileSystem->GetLanguageCount(), 3);
    EXPECT_EQ(game.json->GetArraySize("splashscreen"), 2);
    EXPECT_EQ(game.json->GetArrayItem("splashscreen", 1, "Image"), "studio.png");
    EXPECT_EQ(game.json->GetArrayItem("splashscreen", 0, "time"), "2");
}

}  // namespace
