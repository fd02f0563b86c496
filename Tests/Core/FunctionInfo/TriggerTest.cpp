// Triggers: firing order and result codes, handlers that change the
// connections while a firing runs, connecting stored callables, and the
// stored forms of a trigger.

#include "Core/Source/FunctionInfo/TriggerEntries.h"
#include "Core/Source/RTTI/Serialization/GameLoader.h"
#include "Core/Source/RTTI/Serialization/GameSaver.h"
#include "Core/Source/RTTI/TriggerImpl.h"
#include "Core/Source/RTTI/TriggersList.h"
#include "Core/Source/XMLParser/XMLFactory.h"
#include "Include/RTTI/FunctionDefImpl.h"
#include "Include/RTTI/FunctionObject.h"
#include "Tests/Core/CoreTestSupport.h"
#include "Tests/Core/FunctionInfo/FunctionTestSupport.h"
#include "Tests/Core/FunctionInfo/StreamBytes.h"

#include <gtest/gtest.h>

namespace reftest {
namespace {

using Journal = std::vector<std::string>;

// A sender with "OnClick" connected to Act of receivers a, b and c, in that
// order.
class TriggerFixture : public ::testing::Test {
public:
    void SetUp() override {
        CallJournal().clear();
        sender = MakeLive<CFnSender>("sender");
        for (const char* name : {"a", "b", "c", "d"}) receivers.push_back(MakeLive<CFnReceiver>(name));
        for (int i = 0; i < 3; ++i) EXPECT_TRUE(sender->ConnectTriggerTo("OnClick", receivers[i], "Act"));
    }
    void TearDown() override {
        for (auto& receiver : receivers) Unload(receiver);
        Unload(sender);
    }
    CFnReceiver& R(size_t i) { return *receivers[i]; }
    Journal Fire() {
        CallJournal().clear();
        sender->FireTrigger("OnClick");
        return CallJournal();
    }

    std::shared_ptr<CFnSender> sender;
    std::vector<std::shared_ptr<CFnReceiver>> receivers;
};

TEST_F(TriggerFixture, FiresInConnectionOrderWithResultCodes) {
    EXPECT_EQ(Fire(), (Journal{"a.Act", "b.Act", "c.Act"}));
    const TriggerInstancePtr trigger = sender->FindTrigger("OnClick");
    ASSERT_TRUE(trigger);
    EXPECT_EQ(trigger->Fire(0, nullptr), kTriggerShortTable);
    SEventCallInfo info;
    void* table[] = {&info};
    EXPECT_EQ(trigger->Fire(1, table), kTriggerCalled);
    // A trigger of two arguments needs a table of three entries.
    auto pair = sender->GetOrCreateTrigger("OnPair");
    ASSERT_TRUE(pair);
    EXPECT_EQ(pair->Fire(2, table), kTriggerShortTable);
    EXPECT_EQ(pair->Fire(3, table), kTriggerNothingCalled);
    // Never connected: no instance.
    EXPECT_EQ(sender->FireTrigger("OnToggle"), kTriggerNotFound);
    EXPECT_EQ(sender->FireTrigger("NoSuchTrigger"), kTriggerNotFound);

    // Targets that are not loaded are skipped and stay connected.
    auto unloaded = receivers;
    for (auto& receiver : receivers) Unload(receiver);
    CallJournal().clear();
    EXPECT_EQ(sender->FireTrigger("OnClick"), kTriggerNothingCalled);
    EXPECT_TRUE(CallJournal().empty());
    EXPECT_EQ(trigger->GetConnectionCount(), 3u);
}

TEST_F(TriggerFixture, ArgumentsReachTheConnectedMethods) {
    ASSERT_TRUE(sender->ConnectTriggerTo("OnPair", receivers[0], "Take"));
    // No Poke takes (int, float) exactly: the first compatible one in the
    // overload chain is taken, the one registered last.
    ASSERT_TRUE(sender->ConnectTriggerTo("OnPair", receivers[1], "Poke"));
    ASSERT_TRUE(sender->ConnectTriggerTo("OnPair", receivers[2], "Sender"));
    SEventCallInfo info{sender};
    int32_t a = 3;
    float b = 0.25f;
    void* table[] = {&info, &a, &b};
    CallJournal().clear();
    EXPECT_EQ(sender->FindTrigger("OnPair")->Fire(3, table), kTriggerCalled);
    EXPECT_EQ(CallJournal(), (Journal{"a.Take 3 0.250000", "b.Poke", "c.Sender sender"}));
}

TEST_F(TriggerFixture, HandlersMayChangeTheConnectionsWhileFiring) {
    struct Case {
        const char* what;
        std::function<void(TriggerFixture&, CFnReceiver&)> action;  // run once, by a's call
        Journal first;
        Journal second;
    };
    const Case cases[] = {
        {"a disconnects itself",
         [](TriggerFixture& f, CFnReceiver&) { f.sender->DisconnectTrigger("OnClick", f.receivers[0], "Act"); },
         {"a.Act", "b.Act", "c.Act"},
         {"b.Act", "c.Act"}},
        {"a connects d",
         [](TriggerFixture& f, CFnReceiver&) { f.sender->ConnectTriggerTo("OnClick", f.receivers[3], "Act"); },
         {"a.Act", "b.Act", "c.Act"},
         {"a.Act", "b.Act", "c.Act", "d.Act"}},
        {"a disconnects c",
         [](TriggerFixture& f, CFnReceiver&) { f.sender->DisconnectTrigger("OnClick", f.receivers[2], "Act"); },
         {"a.Act", "b.Act"},
         {"a.Act", "b.Act"}},
        {"a fires the trigger again",
         [](TriggerFixture& f, CFnReceiver&) { f.sender->FireTrigger("OnClick"); },
         {"a.Act", "a.Act", "b.Act", "c.Act", "b.Act", "c.Act"},
         {"a.Act", "b.Act", "c.Act"}},
        // The trigger leaves the object with its connections; the firing
        // that runs holds it and finishes.
        {"a removes the whole trigger",
         [](TriggerFixture& f, CFnReceiver&) { f.sender->ClearTriggerConnections("OnClick"); },
         {"a.Act", "b.Act", "c.Act"},
         {}},
        {"a replaces its own connection by a copy",
         [](TriggerFixture& f, CFnReceiver&) {
             f.sender->DisconnectTrigger("OnClick", f.receivers[0], "Act");
             f.sender->ConnectTriggerTo("OnClick", f.receivers[0], "Act");
         },
         {"a.Act", "b.Act", "c.Act"},
         {"b.Act", "c.Act", "a.Act"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        receivers.clear();
        SetUp();
        bool done = false;
        const auto& action = c.action;
        R(0).action = [this, &done, &action](CFnReceiver& self) {
            if (done) return;
            done = true;
            action(*this, self);
        };
        EXPECT_EQ(Fire(), c.first);
        EXPECT_EQ(Fire(), c.second);
        R(0).action = nullptr;
    }
}

// More connections than a firing snapshots on the stack: the rest of the
// walk still skips what a handler disconnected, wherever it stood.
TEST_F(TriggerFixture, LongConnectionListsFollowChangesWhileFiring) {
    for (int i = 0; i < 20; ++i) ASSERT_TRUE(sender->ConnectTriggerTo("OnClick", receivers[3], "Act"));
    bool done = false;
    R(0).action = [this, &done](CFnReceiver&) {
        if (done) return;
        done = true;
        sender->DisconnectTrigger("OnClick", receivers[2], "Act");
        sender->DisconnectTrigger("OnClick", receivers[3], "Act");
    };
    Journal expected{"a.Act", "b.Act"};
    expected.insert(expected.end(), 19, "d.Act");
    EXPECT_EQ(Fire(), expected);
    EXPECT_EQ(Fire(), expected);
    R(0).action = nullptr;
}

TEST_F(TriggerFixture, RepeatedAndUniqueConnections) {
    EXPECT_TRUE(sender->ConnectTriggerTo("OnClick", receivers[0], "Act"));
    EXPECT_EQ(Fire(), (Journal{"a.Act", "b.Act", "c.Act", "a.Act"}));
    // Already connected: refused silently with true.
    EXPECT_TRUE(sender->ConnectUniqueTriggerTo("OnClick", receivers[1], "Act"));
    EXPECT_TRUE(sender->ConnectUniqueTriggerTo("OnClick", receivers[3], "Act"));
    EXPECT_TRUE(sender->ConnectUniqueTriggerTo("OnClick", receivers[3], "Act"));
    EXPECT_EQ(Fire(), (Journal{"a.Act", "b.Act", "c.Act", "a.Act", "d.Act"}));
    const TriggerInstancePtr trigger = sender->FindTrigger("OnClick");
    EXPECT_TRUE(trigger->IsConnected(receivers[3], "Act"));
    EXPECT_EQ(trigger->FindConnection(receivers[1], "Act"), 1);
    EXPECT_EQ(trigger->FindConnection(receivers[1], "Show"), -1);
    EXPECT_EQ(trigger->FindConnection(nullptr, "Act"), -1);
}

TEST_F(TriggerFixture, ConnectingStoredCallables) {
    const TriggerInstancePtr click = sender->FindTrigger("OnClick");
    click->ClearConnections();
    struct Case {
        const char* what;
        std::function<bool(TriggerInstancePtr&)> connect;
        bool connected;
    };
    std::shared_ptr<CFnReceiver> a = receivers[0];
    const Case cases[] = {
        {"unbound callable", [](TriggerInstancePtr& t) { return t->ConnectFunction(Function<void (*)()>()); }, false},
        {"method without arguments",
         [a](TriggerInstancePtr& t) {
             Function<void (*)()> f;
             return a->BindFunction("Show", &f) && t->ConnectFunction(f);
         },
         true},
        // The callable's signature is longer than the trigger's but its
        // method takes nothing: firing supplies all it needs.
        {"longer callable, method without arguments",
         [a](TriggerInstancePtr& t) {
             Function<void (*)(int32_t, float)> f;
             return a->BindFunction("Quiet", &f) && t->ConnectFunction(f);
         },
         true},
        // The method wants two arguments a firing of OnClick never gives.
        {"longer callable, method wanting more",
         [a](TriggerInstancePtr& t) {
             Function<void (*)(int32_t, float)> f;
             return a->BindFunction("Take", &f) && t->ConnectFunction(f);
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const uint32_t before = click->GetConnectionCount();
        TriggerInstancePtr trigger = click;
        EXPECT_EQ(c.connect(trigger), c.connected);
        EXPECT_EQ(click->GetConnectionCount(), before + (c.connected ? 1 : 0));
    }
    EXPECT_EQ(Fire(), (Journal{"a.Show", "a.Quiet"}));

    // Copies between triggers of one signature only.
    auto otherSender = MakeLive<CFnSender>("other");
    const TriggerInstancePtr copy = otherSender->GetOrCreateTrigger("OnClick");
    EXPECT_FALSE(copy->CopyConnectionsFrom(sender->GetOrCreateTrigger("OnToggle"), false));
    EXPECT_TRUE(copy->CopyConnectionsFrom(click, false));
    EXPECT_TRUE(copy->CopyConnectionsFrom(click, true));
    EXPECT_EQ(copy->GetConnectionCount(), 2u);
    CallJournal().clear();
    EXPECT_EQ(otherSender->FireTrigger("OnClick"), kTriggerCalled);
    EXPECT_EQ(CallJournal(), (Journal{"a.Show", "a.Quiet"}));
    Unload(otherSender);
}

TEST_F(TriggerFixture, EmptyTriggerRecordIsTenBytes) {
    auto fresh = MakeLive<CFnSender>("fresh");
    const TriggerInstancePtr trigger = fresh->GetOrCreateTrigger("OnToggle");
    ByteWriter out;
    uint32_t count = 0;
    trigger->Save(*out.writer, count);
    EXPECT_EQ(count, 10u);
    EXPECT_EQ(out.Data(), (Bytes{0x06, 0x02, 0x0A, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}));
    Unload(fresh);
}

TEST_F(TriggerFixture, TypedStreamRoundTrip) {
    // One connection whose method is gone from the record stays unbound.
    ByteWriter out;
    uint32_t written = 0;
    sender->FindTrigger("OnClick")->Save(*out.writer, written);
    EXPECT_EQ(written, out.Data().size());

    auto loadedSender = MakeLive<CFnSender>("loaded");
    const TriggerInstancePtr loaded = loadedSender->GetOrCreateTrigger("OnClick");
    auto reader = ReaderOver(out.Data());
    uint32_t read = 0;
    ASSERT_TRUE(loaded->Load(*reader, nullptr, read));
    EXPECT_EQ(read, written);
    EXPECT_EQ(loaded->GetConnectionCount(), 3u);
    CallJournal().clear();
    EXPECT_EQ(loadedSender->FireTrigger("OnClick"), kTriggerCalled);
    EXPECT_EQ(CallJournal(), (Journal{"a.Act", "b.Act", "c.Act"}));
    Unload(loadedSender);
}

TEST_F(TriggerFixture, DamagedTriggerRecords) {
    const Bytes unbound = {0x05, 0x02, 0x07, 0x00, 0x00, 0x00, 0x01};
    Bytes oneConnection;
    PutU32(oneConnection, 1);
    oneConnection.insert(oneConnection.end(), unbound.begin(), unbound.end());
    Bytes hugeCount;
    PutU32(hugeCount, 0xFFFFFFFFu);
    hugeCount.insert(hugeCount.end(), unbound.begin(), unbound.end());
    Bytes badInner;
    PutU32(badInner, 2);
    badInner.insert(badInner.end(), unbound.begin(), unbound.end());
    badInner.insert(badInner.end(), {0x05, 0x02, 0x03, 0x00, 0x00, 0x00});
    Bytes shortSize = {0x06, 0x02, 0x04, 0x00, 0x00, 0x00, 0x00, 0x00};

    struct Case {
        const char* what;
        Bytes record;
        bool result;
        uint32_t connections;
        uint32_t consumed;
        const char* message;  // error line, or null for none
    };
    const Case cases[] = {
        {"one unbound connection", Record(6, 2, oneConnection), true, 1, 17, nullptr},
        {"count beyond the record", Record(6, 2, hugeCount), true, 1, 17, nullptr},
        {"inner record below its header", Record(6, 2, badInner), false, 1, 0, "Corrupt function chunk 5,2 size 3"},
        {"old version", Record(6, 1, oneConnection), false, 0, 17, "Wrong trigger chunk 6,1"},
        {"size below the header", shortSize, false, 0, 6, "Corrupt trigger chunk 6,2 size 4"},
    };
    const TriggerInstancePtr trigger = sender->FindTrigger("OnClick");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Bytes stream = c.record;
        stream.push_back(0xAB);  // what follows the record
        LogCapture log;
        auto reader = ReaderOver(stream);
        uint32_t consumed = 12345;
        EXPECT_EQ(trigger->Load(*reader, nullptr, consumed), c.result);
        EXPECT_EQ(trigger->GetConnectionCount(), c.connections);
        if (c.consumed) {
            EXPECT_EQ(consumed, c.consumed);
            uint8_t next = 0;
            if (consumed == c.record.size()) {
                EXPECT_EQ(reader->Read(next), 1u);
                EXPECT_EQ(next, 0xAB);
            }
        }
        if (c.message)
            EXPECT_TRUE(log.Has('e', c.message)) << c.message;
        else
            EXPECT_TRUE(log.Empty());
    }
    // Skipping whole records, as loaders do for triggers they cannot place.
    Bytes two = Record(6, 1, oneConnection);
    const Bytes other = Record(7, 2, Bytes{1});
    two.insert(two.end(), other.begin(), other.end());
    auto reader = ReaderOver(two);
    uint32_t skipped = 0;
    EXPECT_TRUE(CTrigger::SkipRecord(*reader, skipped));
    EXPECT_EQ(skipped, 17u);
    EXPECT_FALSE(CTrigger::SkipRecord(*reader, skipped));
    EXPECT_EQ(skipped, 7u);
    EXPECT_FALSE(CTrigger::SkipRecord(*reader, skipped));
}

TEST_F(TriggerFixture, XmlForm) {
    auto element = CreateXMLNode();
    sender->FindTrigger("OnClick")->SaveToXml(*element);
    EXPECT_STREQ(element->GetName(), "TRIGGER");
    EXPECT_STREQ(element->GetAttribute("name"), "OnClick");
    EXPECT_STREQ(element->GetAttribute("connections"), "3");
    ASSERT_EQ(element->GetChildCount(), 3);
    EXPECT_STREQ(element->GetChildAt(0)->GetName(), "FUNCTION");
    std::string name;
    EXPECT_TRUE(sender->FindTrigger("OnClick")->ReadNameFromXml(*element, name));
    EXPECT_EQ(name, "OnClick");

    auto loadedSender = MakeLive<CFnSender>("loaded");
    const TriggerInstancePtr loaded = loadedSender->GetOrCreateTrigger("OnClick");
    EXPECT_TRUE(loaded->LoadFromXml(*element, nullptr));
    CallJournal().clear();
    EXPECT_EQ(loadedSender->FireTrigger("OnClick"), kTriggerCalled);
    EXPECT_EQ(CallJournal(), (Journal{"a.Act", "b.Act", "c.Act"}));

    // Another trigger's element is refused and leaves no connection.
    const TriggerInstancePtr toggle = loadedSender->GetOrCreateTrigger("OnToggle");
    EXPECT_FALSE(toggle->LoadFromXml(*element, nullptr));
    EXPECT_EQ(toggle->GetConnectionCount(), 0u);
    element->SetName("TRIGGERS");
    EXPECT_FALSE(loaded->LoadFromXml(*element, nullptr));
    EXPECT_FALSE(loaded->ReadNameFromXml(*element, name));
    EXPECT_EQ(loaded->GetConnectionCount(), 0u);

    // A count far beyond the elements present reads the elements present.
    element->SetName("TRIGGER");
    element->SetAttribute("connections", "2147483647");
    EXPECT_TRUE(loaded->LoadFromXml(*element, nullptr));
    EXPECT_EQ(loaded->GetConnectionCount(), 3u);
    element->SetAttribute("connections", "1");
    EXPECT_TRUE(loaded->LoadFromXml(*element, nullptr));
    EXPECT_EQ(loaded->GetConnectionCount(), 1u);
    Unload(loadedSender);
}

// Connections inside a chunk stream: the count and the unbound markers, and
// a count beyond the stored connections. (Bound connections travel as
// identity and method reference through the stream's definition tables.)
TEST_F(TriggerFixture, ChunkStreamFormCounts) {
    auto fresh = MakeLive<CFnSender>("fresh");
    const TriggerInstancePtr toggle = fresh->GetOrCreateTrigger("OnToggle");
    toggle->CreateConnection();
    toggle->CreateConnection();
    ByteWriter out;
    {
        CGameSaver saver;
        ASSERT_TRUE(saver.Initialize(out.writer));
        saver.BeginChunk(5, 1, false);
        EXPECT_TRUE(toggle->Save(saver));
        saver.EndChunk();
        // A chunk claiming 1000 connections and holding one.
        saver.BeginChunk(5, 1, false);
        saver.WriteVarUInt(1000);
        saver.WriteByte(1);
        saver.EndChunk();
        ASSERT_TRUE(saver.Finalize());
    }
    const TriggerInstancePtr loaded = sender->GetOrCreateTrigger("OnToggle");
    CGameLoader loader;
    ASSERT_TRUE(loader.InitLoader(ReaderOver(out.Data())));
    uint8_t version = 0;
    ASSERT_TRUE(loader.BeginChunk(5, version));
    EXPECT_TRUE(loaded->Load(loader));
    loader.EndChunk();
    ASSERT_EQ(loaded->GetConnectionCount(), 2u);
    EXPECT_FALSE(loaded->GetConnectionAt(0)->GetCaller(false));
    ASSERT_TRUE(loader.BeginChunk(5, version));
    EXPECT_FALSE(loaded->Load(loader));
    EXPECT_EQ(loaded->GetConnectionCount(), 1u);
    Unload(fresh);
}

TEST_F(TriggerFixture, ObjectRecordEntriesSkipTriggersTheClassNoLongerHas) {
    // Three entries: a trigger the class dropped, a known one, and one whose
    // record is of another version.
    ByteWriter out;
    Bytes gone;
    PutText(gone, "OnGone");
    const TriggerInstancePtr click = sender->FindTrigger("OnClick");
    out.writer->Write(gone.data(), static_cast<uint32_t>(gone.size()));
    uint32_t ignored = 0;
    click->Save(*out.writer, ignored);
    const uint32_t known = SaveTriggerEntry(*click, *out.writer);
    Bytes old;
    PutText(old, "OnToggle");
    const Bytes oldRecord = Record(6, 1, Bytes{0, 0, 0, 0});
    old.insert(old.end(), oldRecord.begin(), oldRecord.end());
    out.writer->Write(old.data(), static_cast<uint32_t>(old.size()));
    const Bytes all = out.Data();

    auto loadedSender = MakeLive<CFnSender>("loaded");
    LogCapture log;
    auto reader = ReaderOver(all);
    uint32_t count = 0;
    EXPECT_TRUE(LoadTriggerEntry(*loadedSender, *reader, nullptr, count));
    EXPECT_TRUE(log.Has('w', "Trigger CFnSender::OnGone not found during load"));
    EXPECT_TRUE(LoadTriggerEntry(*loadedSender, *reader, nullptr, count));
    EXPECT_FALSE(LoadTriggerEntry(*loadedSender, *reader, nullptr, count));
    EXPECT_TRUE(log.Has('e', "Wrong trigger chunk 6,1"));
    EXPECT_EQ(count, all.size());
    EXPECT_EQ(known, 4 + click->GetName().size() + ignored);
    EXPECT_EQ(loadedSender->FindTrigger("OnClick")->GetConnectionCount(), 3u);
    EXPECT_EQ(loadedSender->FindTrigger("OnToggle")->GetConnectionCount(), 0u);
    EXPECT_FALSE(LoadTriggerEntry(*loadedSender, *reader, nullptr, count));  // nothing left
    Unload(loadedSender);
}

}  // namespace
}  // namespace reftest
