// Bad input for the reference and list fields: a field whose target class
// never registers, list operations with indices from outside (through the
// property interface and the console), stored list counts the data cannot
// hold and reference records cut short.

#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/ClassTypeInfo.h"
#include "Core/Source/RTTI/Console/CmdLine.h"
#include "Core/Source/RTTI/Console/ExecCommands.h"
#include "Core/Source/RTTI/Property.h"
#include "Core/Source/RTTI/RttiSystem.h"
#include "Core/Source/RTTI/Serialization/ChunkTypes.h"
#include "Core/Source/RTTI/Serialization/GameLoader.h"
#include "Core/Source/RTTI/Serialization/GameSaver.h"
#include "Core/Source/RTTI/Serialization/LoadContext.h"
#include "Tests/Core/CoreTestSupport.h"
#include "Tests/Core/RTTI/Fields/KitFieldSupport.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <functional>

namespace kitfield {
namespace {

using zk::TestSupport::LogCapture;

std::vector<MORL_GUID> Records(const std::vector<reference_ptr<KitFieldTarget>>& list) {
    std::vector<MORL_GUID> out;
    for (const reference_ptr<KitFieldTarget>& item : list) out.push_back(item.GetGuid());
    return out;
}

TEST(KitFieldBadInput, AFieldWhoseTargetClassNeverRegistersIsLeftOutOfItsClass) {
    EXPECT_TRUE(ZarnelTest::StartupLog().Has('e', "Can't init field Links.Orphan type"));
    EXPECT_TRUE(ZarnelTest::StartupLog().Has('e', "Can't init field Orphans type"));
    EXPECT_FALSE(CRTTISystem::FindType("KitFieldOrphan", false));
    ClassTypeInfoPtr holder = CRTTISystem::FindType("KitFieldOrphanHolder", false);
    ASSERT_TRUE(holder && holder->IsInitialized());
    EXPECT_FALSE(holder->FindField("Links.Orphan"));
    EXPECT_FALSE(holder->FindField("Orphans"));
    ASSERT_TRUE(holder->FindField("Kept"));
    std::shared_ptr<CRttiClass> object;
    holder->CreateInstance(object, NewGuid(), "orphans");
    ASSERT_TRUE(object);
    EXPECT_TRUE(holder->FindField("Kept")->IsDefault(object.get()));
}

// A holder in a hierarchy with the list [A, B].
struct ListScene {
    HierarchyHolder hierarchy{2};
    std::shared_ptr<KitFieldTarget> a = Add<KitFieldTarget>(*hierarchy, hierarchy->GetRoot(), "A");
    std::shared_ptr<KitFieldTarget> b = Add<KitFieldTarget>(*hierarchy, hierarchy->GetRoot(), "B");
    std::shared_ptr<KitFieldHolder> holder = Add<KitFieldHolder>(*hierarchy, hierarchy->GetRoot(), "Holder");

    ListScene() { holder->m_Targets = {a->GetSelf(), b->GetSelf()}; }
};

// Every index operation checks its index (inserts accept the count itself)
// and RemoveLastItem an empty list: outside, false with a warning, nothing
// written and nobody told.
TEST(KitFieldBadInput, ListOperationsThroughThePropertyRefuseIndicesOutsideTheList) {
    ListScene scene;
    std::shared_ptr<IProperty> property = scene.holder->FindProperty("Targets", "");
    ASSERT_TRUE(property);
    auto* list = dynamic_cast<cFieldPropertyBase*>(property.get());
    ASSERT_TRUE(list);
    const reference_ptr<KitFieldTarget> link(scene.a->GetSelf());
    const MORL_GUID guid = *scene.a->GetGuid();
    MORL_GUID guidOut;
    reference_ptr<KitFieldTarget> linkOut;
    std::string textOut;
    constexpr size_t kHuge = static_cast<size_t>(-1);
    const std::pair<const char*, std::function<bool()>> operations[] = {
        {"insert empty past count", [&] { return property->InsertEmptyItem(3); }},
        {"insert record past count", [&] { return property->InsertItemGuid(3, guid); }},
        {"insert value past count", [&] { return property->InsertItem(3, &link); }},
        {"insert text past count", [&] { return list->InsertFromText(3, "1:2:3:4:5:6:7:8:9:10:11"); }},
        {"set text at count", [&] { return property->SetItemFromString(2, "1:2:3:4:5:6:7:8:9:10:11"); }},
        {"set record at count", [&] { return property->SetItemGuid(2, guid); }},
        {"set value at count", [&] { return property->SetItem(2, &link); }},
        {"read text at count", [&] { return property->GetItemAsString(2, textOut); }},
        {"read value at count", [&] { return property->GetItem(2, &linkOut); }},
        {"read record at count", [&] { return property->GetItemGuid(2, guidOut); }},
        {"remove at count", [&] { return property->RemoveItem(2); }},
        {"remove at the largest index", [&] { return property->RemoveItem(kHuge); }},
        {"move down past end", [&] { return property->MoveItemDown(2); }},
        {"move down at the largest index", [&] { return property->MoveItemDown(kHuge); }},
        {"move up past end", [&] { return property->MoveItemUp(7); }},
    };
    const std::vector<MORL_GUID> before = Records(scene.holder->m_Targets);
    for (const auto& [name, operation] : operations) {
        SCOPED_TRACE(name);
        LogCapture log;
        EXPECT_FALSE(operation());
        EXPECT_EQ(log.Messages('w').size(), 1u);
        EXPECT_TRUE(log.Contains("refused"));
        EXPECT_EQ(Records(scene.holder->m_Targets), before);
        EXPECT_EQ(scene.holder->m_Changes, 0);
    }
    // The edges themselves: an insert at the count appends, with the
    // hierarchy's tag word; moves past the ends answer false quietly.
    LogCapture log;
    EXPECT_FALSE(property->MoveItemUp(0));
    EXPECT_FALSE(property->MoveItemDown(1));
    EXPECT_TRUE(log.Empty());
    ASSERT_TRUE(property->InsertItemGuid(2, guid));
    ASSERT_EQ(scene.holder->m_Targets.size(), 3u);
    EXPECT_EQ(scene.holder->m_Targets[2].GetGuid().tag, 2u);
    EXPECT_EQ(scene.holder->m_Changes, 1);
    // RemoveLastItem needs an item.
    ASSERT_TRUE(property->Resize(0));
    EXPECT_FALSE(property->RemoveLastItem());
    EXPECT_TRUE(log.Has('w', "RemoveLastItem on list field Targets refused: the list is empty"));
}

TEST(KitFieldBadInput, ListOperationsFromTheConsoleRefuseIndicesOutsideTheList) {
    ListScene scene;
    exec::SetCurrentObject(scene.holder);
    const std::vector<MORL_GUID> before = Records(scene.holder->m_Targets);
    const char* const lines[] = {
        "RemoveTarget 2", "RemoveTarget -1", "SetTarget 5 garbage",
        "InsertTarget 3", "MoveTargetUp 9",  "MoveTargetDown 4000000000",
    };
    for (const char* line : lines) {
        SCOPED_TRACE(line);
        LogCapture log;
        CRttiCmdLine::ExecuteCommand(line, nullptr);
        EXPECT_EQ(log.Messages('w').size(), 1u);
        EXPECT_TRUE(log.Contains("refused"));
        EXPECT_EQ(Records(scene.holder->m_Targets), before);
        EXPECT_EQ(scene.holder->m_Changes, 0);
    }
    LogCapture log;
    CRttiCmdLine::ExecuteCommand("InsertTarget 2", nullptr);
    ASSERT_EQ(scene.holder->m_Targets.size(), 3u);
    EXPECT_EQ(scene.holder->m_Changes, 1);
    CRttiCmdLine::ExecuteCommand("RemoveTarget 0", nullptr);
    CRttiCmdLine::ExecuteCommand("RemoveTarget 0", nullptr);
    CRttiCmdLine::ExecuteCommand("RemoveTarget 0", nullptr);
    EXPECT_TRUE(scene.holder->m_Targets.empty());
    EXPECT_TRUE(log.Messages('w').empty());
    CRttiCmdLine::ExecuteCommand("RemoveLastTarget", nullptr);
    EXPECT_TRUE(log.Has('w', "RemoveLastItem on list field Targets refused: the list is empty"));
    EXPECT_EQ(scene.holder->m_Changes, 4);
    exec::SetCurrentObject(nullptr);
}

long PeakResidentKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

Bytes Patched(Bytes bytes, const Bytes& from, const Bytes& to) {
    const size_t at = bytes.find(from);
    EXPECT_NE(at, Bytes::npos);
    if (at != Bytes::npos) bytes.replace(at, from.size(), to);
    return bytes;
}

// A holder saved with Targets [A, B] and After 7, in the chunk record and
// in the stream record.
struct SavedHolder {
    std::shared_ptr<KitFieldHolder> holder = Make<KitFieldHolder>("saved");
    MORL_GUID a = NewGuid(), b = NewGuid();
    Bytes chunks, stream;

    SavedHolder() {
        holder->m_Targets.resize(2);
        holder->m_Targets[0].SetGuid(a);
        holder->m_Targets[1].SetGuid(b);
        holder->m_After = 7;
        Buffer chunkBuffer;
        CGameSaver saver;
        EXPECT_TRUE(saver.Initialize(chunkBuffer.writer));
        EXPECT_TRUE(holder->Save(saver));
        EXPECT_TRUE(saver.Finalize());
        chunks = chunkBuffer.Contents();
        Buffer streamBuffer;
        uint32_t written = 0;
        EXPECT_TRUE(holder->Save(*streamBuffer.writer, written));
        stream = streamBuffer.Contents();
    }
};

std::shared_ptr<KitFieldHolder> LoadChunks(const Bytes& bytes) {
    CGameLoader loader;
    EXPECT_TRUE(loader.InitLoader(ReaderOver(bytes)));
    auto loaded = Make<KitFieldHolder>("loaded");
    loaded->Load(loader, SLoadContext());
    return loaded;
}

std::shared_ptr<KitFieldHolder> LoadStream(const Bytes& bytes) {
    auto loaded = Make<KitFieldHolder>("loaded");
    auto reader = ReaderOver(bytes);
    uint32_t read = 0;
    loaded->Load(*reader, SLoadContext(), read);
    return loaded;
}

// Counts come from files: one the stored value cannot hold is refused with a
// log line before anything is allocated for it, and the next field still
// loads.
TEST(KitFieldBadInput, StoredListCountsTheirDataCannotHoldAreRefused) {
    SavedHolder saved;
    const Bytes count = DwordBytes(2) + RecordBytes(saved.a);
    struct Case {
        const char* name;
        uint32_t count;
        const char* message;
    };
    const Case cases[] = {
        {"all bits", 0xFFFFFFFFu,
         "List field Targets announces 4294967295 elements but its data ends after 2; the list is not loaded"},
        {"one more than stored", 3u,
         "List field Targets announces 3 elements but its data ends after 2; the list is not loaded"},
    };
    const std::pair<const char*, std::function<std::shared_ptr<KitFieldHolder>(const Bytes&)>> forms[] = {
        {"chunk record", [&](const Bytes& c) { return LoadChunks(Patched(saved.chunks, count, c)); }},
        {"stream record", [&](const Bytes& c) { return LoadStream(Patched(saved.stream, count, c)); }},
    };
    for (const auto& [form, load] : forms) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(form) + ", " + c.name);
            const long peakBefore = PeakResidentKilobytes();
            LogCapture log;
            std::shared_ptr<KitFieldHolder> loaded = load(DwordBytes(c.count) + RecordBytes(saved.a));
            EXPECT_TRUE(log.Has('e', c.message));
            EXPECT_TRUE(loaded->m_Targets.empty());
            EXPECT_EQ(loaded->m_After, 7);
            EXPECT_LT(PeakResidentKilobytes() - peakBefore, 64 * 1024);
        }
        // Unpatched, both records load whole.
        SCOPED_TRACE(form);
        LogCapture log;
        std::shared_ptr<KitFieldHolder> loaded = load(count);
        EXPECT_EQ(Records(loaded->m_Targets), Records(saved.holder->m_Targets));
        EXPECT_TRUE(log.Messages('e').empty());
    }
}

// A reference record cut short leaves the field as it was, with a log line;
// the loaders go on at the next entry.
TEST(KitFieldBadInput, AReferenceRecordCutShort) {
    const MORL_GUID kept = NewGuid();
    FieldPtr target = Field("Target");
    {
        SCOPED_TRACE("bare reader");
        auto holder = Make<KitFieldHolder>();
        holder->m_Target.SetGuid(kept);
        LogCapture log;
        auto reader = ReaderOver(RecordBytes(NewGuid()).substr(0, 12));
        EXPECT_EQ(target->Load(holder.get(), *reader), 12u);
        EXPECT_EQ(holder->m_Target.GetGuid(), kept);
        EXPECT_TRUE(log.Has('e', "Stored value of field Target ends after 12 bytes; the value is not loaded"));
        // In a list, the items read so far are dropped with the list.
        holder->m_Targets.resize(1);
        reader = ReaderOver(DwordBytes(2) + RecordBytes(NewGuid()) + RecordBytes(NewGuid()).substr(0, 19));
        EXPECT_EQ(Field("Targets")->Load(holder.get(), *reader), 43u);
        EXPECT_TRUE(holder->m_Targets.empty());
        EXPECT_TRUE(
            log.Has('e', "List field Targets announces 2 elements but its data ends after 1; the list is not loaded"));
    }
    SCOPED_TRACE("chunk record");
    const ClassTypeInfoPtr type = KitFieldHolder::GetStaticTypeInfo();
    Buffer buffer;
    CGameSaver saver;
    ASSERT_TRUE(saver.Initialize(buffer.writer));
    saver.BeginChunk(kChunkObject, 2, false);
    saver.WriteVarUInt(3);  // fields
    saver.WriteVarUInt(0);  // no bool word, no triggers
    saver.WriteFieldRef(type->FindField("Target").get());
    saver.WriteVarUInt(12);
    saver.WriteBytes(RecordBytes(NewGuid()).data(), 12);
    saver.WriteFieldRef(type->FindField("Targets").get());
    const Bytes shortList = DwordBytes(2) + RecordBytes(NewGuid()) + Bytes(10, '\x01');
    saver.WriteVarUInt(static_cast<uint32_t>(shortList.size()));
    saver.WriteBytes(shortList.data(), static_cast<uint32_t>(shortList.size()));
    saver.WriteFieldRef(type->FindField("After").get());
    saver.WriteVarUInt(4);
    saver.WriteDword(7);
    saver.WriteByte(0);  // no custom data
    saver.EndChunk();
    ASSERT_TRUE(saver.Finalize());
    LogCapture log;
    CGameLoader loader;
    ASSERT_TRUE(loader.InitLoader(ReaderOver(buffer.Contents())));
    auto holder = Make<KitFieldHolder>();
    holder->m_Target.SetGuid(kept);
    EXPECT_TRUE(holder->Load(loader, SLoadContext()));
    EXPECT_EQ(holder->m_Target.GetGuid(), kept);
    EXPECT_TRUE(holder->m_Targets.empty());
    EXPECT_EQ(holder->m_After, 7);
    EXPECT_TRUE(log.Has('e', "Stored value of field Target ends after 12 bytes; the value is not loaded"));
    EXPECT_TRUE(
        log.Has('e', "List field Targets announces 2 elements but its data ends after 1; the list is not loaded"));
    EXPECT_FALSE(loader.IsDamaged());
}

}  // namespace
}  // namespace kitfield
