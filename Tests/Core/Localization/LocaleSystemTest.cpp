// Lookups and reference expansion of the locale system over dictionaries
// set through its editor, with the JSON store of the root for "json:".

#include "Core/Source/JSON/JSONManager.h"
#include "Core/Source/Localization/LocaleSystem.h"
#include "Core/Source/Morl.h"
#include "Tests/Core/CoreTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>

namespace {

using zk::ILocaleEditor;
using zk::ILocaleSystem;
using zk::LocaleTextMap;

struct LocaleFixture : ::testing::Test {
    void SetUp() override {
        system = zk::CreateLocaleSystem();
        ASSERT_TRUE(system);
        editor = system->GetEditor();
        ASSERT_TRUE(editor);
    }
    std::string T(const std::string& key) { return system->Translate(key); }
    size_t Count(const zk::TestSupport::LogCapture& log, const std::string& message) {
        size_t n = 0;
        for (const zk::TestSupport::CapturedLogEntry& line : log.Entries()) n += line.message == message;
        return n;
    }

    std::shared_ptr<ILocaleSystem> system;
    std::shared_ptr<ILocaleEditor> editor;
};

TEST(LocaleStartUp, WithoutDictionariesTheListIsEmpty) {
    zk::TestSupport::LogCapture log;
    std::shared_ptr<ILocaleSystem> system = zk::CreateLocaleSystem();
    ASSERT_TRUE(system);
    EXPECT_TRUE(log.Has('e', "Dictionary list is empty"));
    EXPECT_FALSE(system->HasKey("GAME_TITLE"));
    EXPECT_FALSE(system->GetOptions());
    EXPECT_EQ(zk::CreateLocaleEditor(nullptr), nullptr);
    EXPECT_TRUE(log.Has('e', "Failed to initialize locale editor. Locale system was not provided."));
}

TEST_F(LocaleFixture, ReferencesExpandAndFollowChanges) {
    editor->ReplaceDictionary({{"A", "Hello $(B)"}, {"B", "World"}, {"C", "$(B), $(B) and $(A)"}});
    EXPECT_EQ(T("A"), "Hello World");
    EXPECT_EQ(T("C"), "World, World and Hello World");
    editor->SetKey("B", "You");
    EXPECT_EQ(T("A"), "Hello You");
    EXPECT_EQ(T("C"), "You, You and Hello You");
    EXPECT_TRUE(system->IsDynamicText("A"));
    EXPECT_FALSE(system->IsDynamicText("B"));
    EXPECT_TRUE(system->IsDynamicText("not a key $(X) here"));
    EXPECT_FALSE(system->IsDynamicText("not a key $( here"));
}

TEST_F(LocaleFixture, EdgeCasesOfExpansion) {
    editor->ReplaceDictionary({
        {"MISSING_REF", "see $(MISSING)"},
        {"EMPTY_REF", "x$()y"},
        {"OPEN", "a $(b"},
        {"NESTED", "$(LEVEL1)!"},
        {"LEVEL1", "[$(LEVEL2)]"},
        {"LEVEL2", "deep"},
        {"DUPLICATE", "$(LEVEL2)$(LEVEL2)"},
        {"SHIFTED", "$(OPEN) $(LEVEL2)"},
    });
    zk::TestSupport::LogCapture log;
    struct Case {
        const char* key;
        const char* text;
    } cases[] = {
        {"MISSING_REF", "see $(MISSING)"},
        {"EMPTY_REF", "xy"},
        {"OPEN", "a $(b"},
        {"NESTED", "[deep]!"},
        {"DUPLICATE", "deepdeep"},
        {"SHIFTED", "a $(b deep"},
        {"NO_SUCH_KEY", "NO_SUCH_KEY"},
    };
    for (const Case& c : cases) EXPECT_EQ(T(c.key), c.text) << c.key;
    EXPECT_TRUE(log.Empty());

    std::string out = "untouched";
    EXPECT_FALSE(system->Translate("", out));
    EXPECT_TRUE(system->Translate("NESTED", out));
    EXPECT_FALSE(system->Translate("NO_SUCH_KEY", out));
    EXPECT_EQ(out, "NO_SUCH_KEY");
    // A missing key that itself holds references is expanded.
    EXPECT_TRUE(system->Translate("$(LEVEL2) key", out));
    EXPECT_EQ(out, "deep key");
    EXPECT_EQ(system->ExpandText("<$(LEVEL1)>"), "<[deep]>");
}

TEST_F(LocaleFixture, CyclesStayVerbatimWithOneErrorPerExpansion) {
    editor->ReplaceDictionary(
        {{"SELF", "x $(SELF)"}, {"A", "$(B)"}, {"B", "$(A)"}, {"R", "$(P) end"}, {"P", "$(Q)"}, {"Q", "$(R)"}});
    zk::TestSupport::LogCapture log;
    EXPECT_EQ(T("SELF"), "x $(SELF)");
    EXPECT_EQ(Count(log, "The key \"SELF\" causes a cyclical reference in the dictionary!"), 1u);
    // Expanded once: a second lookup logs nothing more.
    EXPECT_EQ(T("SELF"), "x $(SELF)");
    EXPECT_EQ(Count(log, "The key \"SELF\" causes a cyclical reference in the dictionary!"), 1u);

    const std::string a = T("A");
    EXPECT_NE(a.find("$("), std::string::npos);
    EXPECT_TRUE(log.Has('e', "The key \"B\" causes a cyclical reference in the dictionary!"));

    const std::string r = T("R");
    EXPECT_NE(r.find("$("), std::string::npos);
    EXPECT_NE(r.find(" end"), std::string::npos);

    // A change resets the expansions: the cycle is found (and logged) again.
    editor->SetKey("UNRELATED", "u");
    EXPECT_EQ(T("SELF"), "x $(SELF)");
    EXPECT_EQ(Count(log, "The key \"SELF\" causes a cyclical reference in the dictionary!"), 2u);
}

TEST_F(LocaleFixture, LongReferenceChainsAreCutAtAFixedDepth) {
    LocaleTextMap map;
    const int length = 500;
    for (int i = 0; i < length; ++i) map["K" + std::to_string(i)] = "$(K" + std::to_string(i + 1) + ")";
    map["K" + std::to_string(length)] = "end";
    editor->ReplaceDictionary(map);
    zk::TestSupport::LogCapture log;
    const std::string text = T("K0");
    EXPECT_EQ(text, "$(K" + std::to_string(zk::CLocaleSystem::kMaxReferenceDepth + 1) + ")");
    EXPECT_TRUE(log.Has('e', "The key \"K" + std::to_string(zk::CLocaleSystem::kMaxReferenceDepth + 1) +
                                 "\" is referred to through too many nested references"));
    // Shorter chains from further down still end in the text.
    EXPECT_EQ(T("K" + std::to_string(length - 10)), "end");
}

TEST_F(LocaleFixture, JsonReferencesUseTheRootsStore) {
    editor->ReplaceDictionary({{"LINK", "Visit $(json:url) or $(json:absent)"}, {"TITLE", "$(json:title)"}});
    EXPECT_EQ(T("LINK"), "Visit $(json:url) or $(json:absent)");

    ZarnelTest::TempFolder folder;
    const std::string path = folder / "game.json";
    std::ofstream(path) << R"({"url": "https://example.invalid/x", "title": {"en": "Hi", "de": "Hallo"}})";
    zk::SetJSONManager(std::make_shared<zk::CJSONManager>(path));
    editor->SetKey("OTHER", "change so that expansions reset");
    EXPECT_EQ(T("LINK"), "Visit https://example.invalid/x or $(json:absent)");
    // No language without a file system: the object's first entry.
    EXPECT_EQ(T("TITLE"), "Hallo");
    zk::SetJSONManager(nullptr);
}

TEST_F(LocaleFixture, CustomKeysAndEditorOperations) {
    editor->ReplaceDictionary({{"FILE_KEY", "from file"}});
    editor->AddCustomKey("FILE_KEY", "custom");
    EXPECT_EQ(T("FILE_KEY"), "from file");
    EXPECT_FALSE(editor->IsCustomKey("FILE_KEY"));
    editor->RemoveCustomKey("FILE_KEY");
    EXPECT_TRUE(editor->HasKey("FILE_KEY"));
    editor->SetKey("FILE_KEY", "replaced");
    EXPECT_EQ(editor->Translate("FILE_KEY"), "replaced");

    editor->AddCustomKey("RUNTIME", "one");
    EXPECT_TRUE(editor->IsCustomKey("RUNTIME"));
    editor->AddCustomKey("RUNTIME", "two");
    EXPECT_EQ(T("RUNTIME"), "two");
    // Replacing the text keeps the custom mark.
    editor->SetKey("RUNTIME", "three");
    EXPECT_TRUE(editor->IsCustomKey("RUNTIME"));
    editor->RemoveCustomKey("RUNTIME");
    EXPECT_FALSE(system->HasKey("RUNTIME"));

    LocaleTextMap expanded;
    editor->SetKey("REF", "<$(FILE_KEY)>");
    editor->GetExpandedTexts(expanded);
    EXPECT_EQ(expanded, (LocaleTextMap{{"FILE_KEY", "replaced"}, {"REF", "<replaced>"}}));

    editor->ClearDictionary();
    EXPECT_FALSE(system->HasKey("FILE_KEY"));

    // Without its system the editor passes keys through.
    std::weak_ptr<ILocaleSystem> watch = system;
    system.reset();
    ASSERT_TRUE(watch.expired());
    std::string out;
    EXPECT_FALSE(editor->Translate("KEY", out));
    EXPECT_EQ(out, "KEY");
    EXPECT_EQ(editor->Translate("KEY"), "KEY");
    EXPECT_FALSE(editor->HasKey("KEY"));
    EXPECT_EQ(editor->GetDictionaryPath(), "");
}

TEST_F(LocaleFixture, UsedCharactersComeFromExpandedTexts) {
    editor->ReplaceDictionary({{"A", "ab$(B)"}, {"B", "\xC3\xA9\xE2\x82\xAC"}, {"C", "$(MISSING)"}});
    std::unordered_set<uint32_t> used;
    system->GetUsedCharacters(used);
    const std::unordered_set<uint32_t> expected = {'a', 'b', 0xE9, 0x20AC, '$', '(', ')', 'M', 'I', 'S', 'N', 'G'};
    EXPECT_EQ(used, expected);
    editor->SetKey("B", "z");
    system->GetUsedCharacters(used);
    EXPECT_EQ(used.count(0x20AC), 0u);
    EXPECT_EQ(used.count('z'), 1u);
}

// Entries that each refer to the one below several times grow geometrically
// (a few hundred bytes of dictionary would expand to gigabytes); growth is
// cut per text and per pass, the cut references stay as they stand.
TEST_F(LocaleFixture, ExpansionGrowthIsCappedPerTextAndPerPass) {
    using zk::CLocaleSystem;
    struct Case {
        const char* what;
        LocaleTextMap map;
        size_t sourceBytes = 0;
    };
    std::vector<Case> cases;
    {
        // A chain: every level holds the level below four times.
        Case chain{"chain of fourfold references", {}};
        chain.map["L0"] = std::string(64, 'x');
        for (int level = 1; level <= 40; ++level) {
            const std::string below = "$(L" + std::to_string(level - 1) + ")";
            chain.map["L" + std::to_string(level)] = below + below + below + below;
        }
        cases.push_back(std::move(chain));
    }
    {
        // A flat fan: many entries each hold one text just under the cap.
        Case fan{"many entries holding one large text", {}};
        fan.map["BIG"] = std::string(CLocaleSystem::kMaxExpandedLength - 16, 'y');
        for (int i = 0; i < 200; ++i) fan.map["F" + std::to_string(i)] = "$(BIG)";
        cases.push_back(std::move(fan));
    }
    for (Case& c : cases) {
        for (const auto& [key, text] : c.map) c.sourceBytes += text.size();
        editor->ReplaceDictionary(c.map);
        zk::TestSupport::LogCapture log;
        const auto start = std::chrono::steady_clock::now();
        LocaleTextMap expanded;
        editor->GetExpandedTexts(expanded);
        size_t total = 0;
        for (const auto& [key, text] : expanded) {
            EXPECT_LE(text.size(), std::max(CLocaleSystem::kMaxExpandedLength, c.map[key].size())) << c.what << key;
            total += text.size();
        }
        EXPECT_LE(total, c.sourceBytes + CLocaleSystem::kMaxExpansionPerPass) << c.what;
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20)) << c.what;
        bool logged = false;
        for (const std::string& message : log.Messages('e'))
            logged |= message.find("it is left unexpanded") != std::string::npos;
        EXPECT_TRUE(logged) << c.what;
    }
    // Below the caps references still expand in full, and a cut one stays
    // verbatim.
    editor->ReplaceDictionary(cases[0].map);
    EXPECT_EQ(T("L1"), std::string(4 * 64, 'x'));
    EXPECT_EQ(T("L3"), std::string(64 * 64, 'x'));
    const std::string top = T("L40");
    EXPECT_NE(top.find("$(L"), std::string::npos);
    EXPECT_LE(top.size(), CLocaleSystem::kMaxExpandedLength);
    editor->ReplaceDictionary(cases[1].map);
    EXPECT_EQ(T("F0"), cases[1].map["BIG"]);
    EXPECT_EQ(system->ExpandText("<$(BIG)>").size(), cases[1].map["BIG"].size() + 2);
}

}  // namespace
