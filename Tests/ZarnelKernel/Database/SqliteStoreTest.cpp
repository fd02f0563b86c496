// The store's keys, types and text forms on a real database file, seen both
// through the store and through a connection of the test's own.
#include "Tests/ZarnelKernel/Database/StoreTestSupport.h"
#include "Tests/ZarnelKernel/Paths/Sandbox.h"

#include "ZarnelKernel/Source/Database/SqliteStore.h"
#include "ZarnelKernel/Source/Database/SqliteStoreImpl.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using StoreTest::ReadRows;
using StoreTest::Row;

namespace {

class SqliteStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        path = sandbox.Root() + "/settings.db";
        store = zk::SqliteStore::GetStore(path.c_str());
        ASSERT_TRUE(store);
    }

    StoreTest::ScratchFolder sandbox;
    std::string path;
    std::shared_ptr<zk::SqliteStore> store;
};

TEST_F(SqliteStoreTest, IntegerWithoutSectionIsOneRowUnderTheDefaultSection) {
    store->SetInt(nullptr, "Count", 5);

    EXPECT_EQ(ReadRows(path), (std::vector<Row>{{"default.Count", 1, "5"}}));
    EXPECT_EQ(store->GetInt(nullptr, "Count", 0), 5);
    // No row of the boolean type: both defaults come back unchanged.
    EXPECT_TRUE(store->GetBool(nullptr, "Count", true));
    EXPECT_FALSE(store->GetBool(nullptr, "Count", false));
    EXPECT_EQ(store->GetString(nullptr, "Count", nullptr), "");
    EXPECT_EQ(store->GetString(nullptr, "Count", "none"), "none");
}

TEST_F(SqliteStoreTest, WriteOfAnotherTypeReplacesTheRow) {
    store->SetInt("A", "x", 7);
    store->SetString("A", "x", "seven");

    EXPECT_EQ(ReadRows(path), (std::vector<Row>{{"custom.A.x", 3, "seven"}}));
    EXPECT_EQ(store->GetInt("A", "x", -1), -1);
    EXPECT_EQ(store->GetString("A", "x", nullptr), "seven");
}

TEST_F(SqliteStoreTest, KeysAndTextFormsOfEachType) {
    store->SetBool("", "flag", true);
    store->SetBool(nullptr, "off", false);
    store->SetInt("Hints", "shown", -2147483647 - 1);
    store->SetFloat("Audio", "volume", 1234567.0f);
    store->SetString("Profile", "name", "");
    store->SetString("Profile", "nick", nullptr);

    EXPECT_EQ(ReadRows(path), (std::vector<Row>{{"custom..flag", 0, "true"},
                                                {"custom.Audio.volume", 2, "1.23457e+06"},
                                                {"custom.Hints.shown", 1, "-2147483648"},
                                                {"custom.Profile.name", 3, ""},
                                                {"custom.Profile.nick", 3, ""},
                                                {"default.off", 0, "false"}}));
    EXPECT_TRUE(store->GetBool("", "flag", false));
    EXPECT_FALSE(store->GetBool(nullptr, "off", true));
    EXPECT_EQ(store->GetInt("Hints", "shown", 0), -2147483647 - 1);
    EXPECT_EQ(store->GetFloat("Audio", "volume", 0.0f), 1234570.0f);
    // A stored empty text is a value, not a missing one.
    EXPECT_EQ(store->GetString("Profile", "name", "fallback"), "");
    // The section is not the name: "custom.A.x" is not section "A.x" without a name.
    store->SetInt("A", "x", 1);
    EXPECT_EQ(store->GetInt("A.x", "", 99), 99);
}

// Reads the key with the getter of the type; "default" when the getter fell
// back to its default.
std::string ReadBack(zk::SqliteStore& store, int type, const char* name) {
    switch (type) {
        case zk::SqliteStoreTypeBool: {
            const bool withTrue = store.GetBool("T", name, true);
            const bool withFalse = store.GetBool("T", name, false);
            if (withTrue != withFalse) return "default";
            return withTrue ? "true" : "false";
        }
        case zk::SqliteStoreTypeInt: {
            const int32_t first = store.GetInt("T", name, 111);
            const int32_t second = store.GetInt("T", name, 222);
            return first != second ? "default" : std::to_string(first);
        }
        case zk::SqliteStoreTypeFloat: {
            const float value = store.GetFloat("T", name, std::numeric_limits<float>::quiet_NaN());
            if (std::isnan(value)) return "default";
            char text[64];
            std::snprintf(text, sizeof text, "%.1f", static_cast<double>(value));
            return text;
        }
        default:
            return store.GetString("T", name, "default");
    }
}

TEST_F(SqliteStoreTest, StoredTextsAsTheGettersReadThem) {
    struct Case {
        int type;
        const char* stored;
        const char* expected;
    };
    const Case cases[] = {
        {zk::SqliteStoreTypeInt, "0x1F", "31"},
        {zk::SqliteStoreTypeInt, "12abc", "default"},
        {zk::SqliteStoreTypeInt, "", "default"},
        {zk::SqliteStoreTypeInt, "2147483647", "2147483647"},
        {zk::SqliteStoreTypeInt, "2147483648", "default"},
        {zk::SqliteStoreTypeInt, "1.5", "default"},
        {zk::SqliteStoreTypeBool, "true", "true"},
        {zk::SqliteStoreTypeBool, "TRUE", "true"},
        {zk::SqliteStoreTypeBool, "1", "true"},
        {zk::SqliteStoreTypeBool, "False", "false"},
        {zk::SqliteStoreTypeBool, "0", "false"},
        {zk::SqliteStoreTypeBool, "yes", "default"},
        {zk::SqliteStoreTypeBool, "", "default"},
        {zk::SqliteStoreTypeFloat, "1.23457e+06", "1234570.0"},
        {zk::SqliteStoreTypeFloat, "-0.5", "-0.5"},
        {zk::SqliteStoreTypeFloat, "2.5kg", "default"},
        {zk::SqliteStoreTypeFloat, "1e99", "default"},
        {zk::SqliteStoreTypeString, "", ""},
        {zk::SqliteStoreTypeString, "it's \"quoted\"; DROP TABLE store; --", "it's \"quoted\"; DROP TABLE store; --"},
    };
    int serial = 0;
    for (const Case& c : cases) {
        const std::string name = "key" + std::to_string(serial++);
        ASSERT_TRUE(StoreTest::WriteRow(path, {"custom.T." + name, c.type, c.stored}));
        EXPECT_EQ(ReadBack(*store, c.type, name.c_str()), c.expected)
            << "type " << c.type << ", stored \"" << c.stored << "\"";
    }
}

TEST_F(SqliteStoreTest, NamesAndValuesAreDataNotStatements) {
    const char* hostile = "x'); DELETE FROM store; --";
    store->SetString(hostile, hostile, hostile);
    store->SetInt(nullptr, "kept", 3);

    EXPECT_EQ(store->GetString(hostile, hostile, nullptr), hostile);
    EXPECT_EQ(store->GetInt(nullptr, "kept", 0), 3);
    EXPECT_EQ(ReadRows(path).size(), 2u);
}

TEST_F(SqliteStoreTest, NullNamesAreRefusedAndLogged) {
    store->SetInt(nullptr, "kept", 3);
    ZarnelTest::LogCapture log;

    EXPECT_EQ(store->GetInt(nullptr, nullptr, 9), 9);
    EXPECT_TRUE(store->GetBool("S", nullptr, true));
    EXPECT_EQ(store->GetString(nullptr, nullptr, "dflt"), "dflt");
    store->SetInt(nullptr, nullptr, 1);
    store->SetString("S", nullptr, "v");

    EXPECT_EQ(ReadRows(path), (std::vector<Row>{{"default.kept", 1, "3"}}));
    std::vector<std::string> functions;
    for (const ZarnelTest::CapturedLogEntry& entry : log.Entries()) {
        EXPECT_EQ(entry.kind, 'e');
        EXPECT_EQ(entry.message, "SqliteStore: Name must be not null.");
        functions.push_back(entry.function);
    }
    const std::string get = "zk::SqliteStore::SqliteStoreImpl::DoGetString";
    const std::string set = "zk::SqliteStore::SqliteStoreImpl::DoSetString";
    EXPECT_EQ(functions, (std::vector<std::string>{get, get, get, set, set}));
}

TEST_F(SqliteStoreTest, ImplementationRefusesANullValue) {
    zk::SqliteStore::SqliteStoreImpl impl;
    ASSERT_TRUE(impl.Initialize(path.c_str()));
    ZarnelTest::LogCapture log;

    impl.DoSetString("S", "n", zk::SqliteStoreTypeString, nullptr);

    EXPECT_TRUE(ReadRows(path).empty());
    const auto entries = log.Entries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].message, "SqliteStore: Value must be not null.");
    // The same connection still writes what it is given.
    impl.DoSetString("S", "n", zk::SqliteStoreTypeString, "v");
    std::string read;
    EXPECT_TRUE(impl.DoGetString("S", "n", zk::SqliteStoreTypeString, read));
    EXPECT_EQ(read, "v");
    EXPECT_FALSE(impl.DoGetString("S", "n", zk::SqliteStoreTypeInt, read));
}

}  // namespace
