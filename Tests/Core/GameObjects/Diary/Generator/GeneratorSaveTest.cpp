// The generator's entries in saved games: the custom-data chunk (tag 2, a
// count, one 84-byte record per entry), a real game save read back into
// fresh objects with its entries reconnected once and its last page shown,
// damaged chunks refused, the deprecated hint field, and a map opened for
// editing left inert.

#include "Tests/Core/GameObjects/Diary/Generator/GeneratorWorld.h"
#include "Tests/Support/Game/ActionWorld.h"

#include "Core/Source/Cursor/Cursor.h"
#include "Core/Source/Cursor/CursorDescription.h"
#include "Core/Source/GameObjects/Diary/DiaryObjective.h"
#include "Core/Source/GameObjects/Diary/DiaryPage.h"
#include "Core/Source/GameObjects/Diary/DiaryPageGenerator.h"
#include "Core/Source/GameObjects/HierarchyObjectQueue.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Morl.h"
#include "Core/Source/Objects/Scenario.h"
#include "Core/Source/RTTI/Serialization/LoadContext.h"
#include "Core/Source/Services/Services.h"
#include "Core/Source/Widgets/Label.h"
#include "ZarnelKernel/Source/IO/MemoryStream.h"
#include "ZarnelKernel/Source/IO/Stream.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace diarygentest {
namespace {

using actiontest::LogLines;
using Bytes = std::vector<uint8_t>;
using Lines = std::vector<std::string>;

uint32_t WordAt(const Bytes& bytes, size_t at) {
    uint32_t word = 0;
    std::memcpy(&word, bytes.data() + at, sizeof(word));
    return word;
}

void Put(Bytes& bytes, uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

Bytes Saved(zk::CDiaryPageGenerator& generator) {
    std::shared_ptr<zk::IStream> stream = zk::MemoryStream::Create();
    std::shared_ptr<zk::IStreamWriter> writer = zk::StreamWriter::Create(stream, false);
    EXPECT_TRUE(generator.SaveCustomData(writer));
    Bytes bytes(stream->GetSize());
    stream->Seek(0, zk::SeekBegin);
    if (!bytes.empty()) stream->Read(bytes.data(), static_cast<uint32_t>(bytes.size()));
    return bytes;
}

// Each objective has the page "Page<i>" of the tab as its associated page;
// "Notes" logs its clicks; the cursor type 1 shows over entries.
SGeneratorOptions ClickableOptions() {
    SGeneratorOptions options;
    options.sort = false;
    options.areaHeight = 100.0f;  // one entry a page
    options.extra = [](projecttest::FileBuilder& map, const SGeneratorParts& parts) {
        auto generator = projecttest::HeldAs<zk::CDiaryPageGenerator>(parts.generator);
        auto notes = map.Add<zk::CWidget>("Notes", parts.scene);
        AddEventLog(map, notes->GetObjectSelf(), "OnClick", "notes: clicked");
        generator->m_ChangeToNotesControl = notes;
        generator->m_ObjectiveCursor = 1;
        for (int i = 0; i < 3; ++i) {
            auto page = map.Add<zk::CDiaryPage>("Page" + std::to_string(i), parts.tab);
            auto quest = projecttest::FindAs<zk::CDiaryObjective>(map.Get(), "Quest" + std::to_string(i));
            quest->m_AssociatedPage = page;
        }
    };
    return options;
}

size_t NotesClicks(const GeneratorWorld& world, const std::string& label) {
    LogLines lines;
    auto target = world.Find<zk::CLabel>(label);
    EXPECT_TRUE(target) << label;
    // The widget's own left click: "OnClick" with the point, then its actions.
    if (target) target->MouseClick(0, zk::vec2{1.0f, 1.0f});
    return lines.Count('m', "notes: clicked");
}

TEST(DiaryGeneratorSave, ThreeEntriesWriteACountAndThreeRecords) {
    GeneratorWorld world;
    auto generator = world.Generator();
    EXPECT_FALSE(generator->HasCustomData(true));
    EXPECT_TRUE(Saved(*generator).empty()) << "no entries, no chunk";
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(world.Unlock(i));
    EXPECT_TRUE(generator->HasCustomData(true));
    const Bytes bytes = Saved(*generator);
    ASSERT_EQ(bytes.size(), 8u + 4u + 252u);
    EXPECT_EQ(WordAt(bytes, 0), 4u + 252u) << "payload size";
    EXPECT_EQ(WordAt(bytes, 4), 2u) << "tag";
    EXPECT_EQ(WordAt(bytes, 8), 3u) << "count";
    // In entry order (sorted: newest first), five identifiers and the space.
    const auto entries = generator->GetEntries();
    for (size_t i = 0; i < 3; ++i) {
        const uint8_t* record = bytes.data() + 12 + i * 84;
        const zk::CRttiClass* objects[] = {entries[i]->GetTitleLabel().get(), entries[i]->GetDescriptionLabel().get(),
                                           entries[i]->GetObjective().get(), generator.get(),
                                           entries[i]->GetStatePanel().get()};
        for (size_t k = 0; k < 5; ++k)
            EXPECT_EQ(std::memcmp(record + 16 * k, objects[k]->GetGuid(), 16), 0) << "entry " << i << " link " << k;
    }
}

TEST(DiaryGeneratorSave, AReloadedGameRebuildsTheEntriesConnectedOnceOnTheLastPage) {
    GeneratorWorld world(ClickableOptions());
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(world.Unlock(i));
    ASSERT_TRUE(world.Complete(1));
    world.Generator()->ShowPage(0, -1);
    const auto before = world.Generator();
    ASSERT_EQ(NotesClicks(world, "title_Quest0"), 1u);

    ASSERT_TRUE(world.game.SaveAndReload());
    auto generator = world.Generator();
    ASSERT_TRUE(generator);
    EXPECT_NE(generator, before) << "fresh objects";
    EXPECT_EQ(world.EntryNames(), (Lines{"Quest0", "Quest1", "Quest2"}));
    EXPECT_EQ(world.Objective(1)->GetState(), zk::CDiaryObjective::kStateCompleted);
    EXPECT_EQ(generator->GetPageCount(), 3);
    EXPECT_EQ(generator->GetShownPage(), 2) << "a loaded diary opens on its last page";
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(world.Find<zk::CLabel>("title_Quest" + std::to_string(i))->IsVisibleLocal(), i == 2) << i;
    const auto entry = generator->GetEntries().front();
    EXPECT_EQ(entry->GetTitleLabel(), world.Find<zk::CLabel>("title_Quest0"));
    EXPECT_EQ(entry->GetStatePanel(), world.Find<zk::CPanel>("state_Quest0"));
    EXPECT_EQ(entry->GetObjective()->GetGuid()->tag, world.Map()->GetInstanceTag()) << "tag word of the hierarchy";
    // One connection per trigger: one click calls the generator once.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(NotesClicks(world, "title_Quest" + std::to_string(i)), 1u) << i;
    EXPECT_EQ(NotesClicks(world, "desc_Quest0"), 0u) << "descriptions do not switch";
    generator->ConnectEntry(entry);
    EXPECT_EQ(NotesClicks(world, "title_Quest0"), 1u) << "connecting again adds nothing";
    // Saved again: the same three records.
    EXPECT_EQ(Saved(*generator).size(), 8u + 4u + 252u);
}

TEST(DiaryGeneratorSave, DescriptionsSwitchOnlyWhenAsked) {
    for (bool switches : {false, true}) {
        SCOPED_TRACE(switches ? "switching" : "not switching");
        SGeneratorOptions options = ClickableOptions();
        const auto pages = options.extra;
        options.extra = [pages, switches](projecttest::FileBuilder& map, const SGeneratorParts& parts) {
            pages(map, parts);
            projecttest::HeldAs<zk::CDiaryPageGenerator>(parts.generator)->m_DescriptionAlsoSwitches = switches;
        };
        GeneratorWorld world(options);
        ASSERT_TRUE(world.Unlock(0));
        EXPECT_EQ(NotesClicks(world, "desc_Quest0"), switches ? 1u : 0u);
        EXPECT_EQ(NotesClicks(world, "title_Quest0"), 1u);
        // Without an associated page a click switches nothing.
        world.Objective(0)->m_AssociatedPage.reset();
        EXPECT_EQ(NotesClicks(world, "title_Quest0"), 0u);
    }
}

TEST(DiaryGeneratorSave, HoveringAnEntryShowsTheObjectiveCursor) {
    GeneratorWorld world(ClickableOptions());
    ASSERT_TRUE(world.Unlock(0));
    std::shared_ptr<zk::ICursor> cursor = zk::GetCursor();
    ASSERT_TRUE(cursor);
    auto title = world.Find<zk::CLabel>("title_Quest0");
    title->FireTrigger("OnMouseEnter");
    EXPECT_EQ(cursor->GetCursor(3).Name, zk::GetCursorTypeName(1));
    title->FireTrigger("OnMouseLeave");
    EXPECT_EQ(cursor->GetCursor(3).Name, "");
    world.Find<zk::CLabel>("desc_Quest0")->FireTrigger("OnMouseEnter");
    EXPECT_EQ(cursor->GetCursor(3).Name, "") << "descriptions do not react";
}

TEST(DiaryGeneratorSave, AChunkClaimingMoreEntriesThanItsBytesIsRefused) {
    GeneratorWorld world;
    auto generator = world.Generator();
    ASSERT_TRUE(world.Unlock(0));
    Bytes good = Saved(*generator);
    ASSERT_EQ(good.size(), 8u + 4u + 84u);
    // payload 0 keeps the written size; a chunk too short for a count is
    // refused too, and reading goes on after its stated end.
    const struct {
        const char* name;
        uint32_t count;
        uint32_t payload;
        size_t entriesAfter;
    } rows[] = {{"count above the bytes", 1000, 0, 1},
                {"count one above", 2, 0, 1},
                {"count as written", 1, 0, 2},
                {"no room for a count", 1, 3, 1},
                {"size cut below the records", 1, 4 + 83, 1}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Bytes bytes = good;
        std::memcpy(bytes.data() + 8, &row.count, sizeof(row.count));
        if (row.payload) std::memcpy(bytes.data(), &row.payload, sizeof(row.payload));
        const size_t end = row.payload ? 8 + row.payload : bytes.size();
        Put(bytes, 0xABCDEF01u);  // what follows the chunk
        std::shared_ptr<zk::IStream> stream =
            zk::MemoryStream::Create(bytes.data(), static_cast<uint32_t>(bytes.size()), false, true);
        std::shared_ptr<zk::IStreamReader> reader = zk::StreamReader::Create(stream, false);
        zk::SLoadContext context;
        LogLines lines;
        const size_t entriesBefore = generator->GetEntries().size();
        EXPECT_TRUE(generator->LoadCustomData(reader, context));
        EXPECT_EQ(stream->Tell(), end) << "the rest of the load reads on after the chunk";
        EXPECT_EQ(generator->GetEntries().size(), entriesBefore + (row.entriesAfter - 1));
        if (row.entriesAfter == 1) {
            ASSERT_EQ(lines.Errors().size(), 1u);
            EXPECT_NE(lines.Errors().front().find(generator->GetPath()), std::string::npos) << lines.Errors().front();
        } else {
            EXPECT_TRUE(lines.Errors().empty());
        }
    }
}

TEST(DiaryGeneratorSave, EntriesOfObjectivesNotFoundAreKeptAndThoseOfDeletedOnesDropped) {
    GeneratorWorld world;
    auto generator = world.Generator();
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(world.Unlock(i));
    ASSERT_EQ(world.EntryNames(), (Lines{"Quest2", "Quest1", "Quest0"}));
    // A saved entry whose objective lives where nothing is loaded now.
    Bytes stray = Saved(*generator);
    stray.resize(8 + 4 + 84);
    const uint32_t one = 1, payload = 4 + 84;
    std::memcpy(stray.data(), &payload, 4);
    std::memcpy(stray.data() + 8, &one, 4);
    for (size_t k = 0; k < 16; ++k) stray[12 + 32 + k] = static_cast<uint8_t>(0xA0 + k);
    {
        std::shared_ptr<zk::IStream> stream =
            zk::MemoryStream::Create(stray.data(), static_cast<uint32_t>(stray.size()), false, true);
        zk::SLoadContext context;
        EXPECT_TRUE(generator->LoadCustomData(zk::StreamReader::Create(stream, false), context));
    }
    ASSERT_EQ(generator->GetEntries().size(), 4u);

    // Deleted from the generator's own map: dropped at the next layout.
    world.Map()->DestroyObject(world.Objective(1)->GetObjectSelf());
    world.Frames(0.05f);
    ASSERT_FALSE(world.Objective(1));
    ASSERT_TRUE(world.Complete(0));
    EXPECT_EQ(world.EntryNames(), (Lines{"Quest2", "Quest0", "(gone)"}))
        << "given, completed, then the one not found now";
    const Bytes saved = Saved(*generator);
    ASSERT_EQ(saved.size(), 8u + 4u + 3u * 84u);
    EXPECT_EQ(WordAt(saved, 8), 3u);
    EXPECT_EQ(saved[12 + 2 * 84 + 32], 0xA0) << "kept for the next save as it was read";
}

// An objective of another hierarchy: its end drops the entry only while that
// hierarchy is still loaded; an unloaded hierarchy takes its objects along.
TEST(DiaryGeneratorSave, AnotherHierarchysObjectiveIsDroppedOnlyWhileItIsLoaded) {
    enum class End { Destroyed, Finalized, Released };
    const struct {
        const char* name;
        End end;
        Lines after;
    } rows[] = {{"destroyed in its loaded hierarchy", End::Destroyed, {"Quest1", "Quest0"}},
                {"its hierarchy finalized and still held", End::Finalized, {"Quest1", "Quest0", "(gone)"}},
                {"its hierarchy finalized and released", End::Released, {"Quest1", "Quest0", "(gone)"}}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        GeneratorWorld world;
        auto generator = world.Generator();
        std::shared_ptr<zk::CHierarchy> other = zk::CMorl::Morl()->CreateHierarchy(false, false);
        other->SetName("Elsewhere");
        auto far = zk::HierarchyObjectAs<zk::CDiaryObjective>(
            other->CreateObject(zk::CDiaryObjective::GetStaticTypeInfo(), "Far", other->GetRoot()));
        ASSERT_TRUE(far);
        EXPECT_FALSE(generator->PerformAddObjective(far->GetObjectSelf(), nullptr, "")) << "no caller to call back";
        ASSERT_TRUE(world.Unlock(0));
        ASSERT_TRUE(world.Unlock(1));
        ASSERT_EQ(world.EntryNames(), (Lines{"Quest1", "Quest0", "Far"}));
        std::weak_ptr<zk::CDiaryObjective> gone = far;
        switch (row.end) {
            case End::Destroyed:
                other->DestroyObject(far->GetObjectSelf());
                far.reset();
                other->Update(0.05f);
                break;
            case End::Finalized:
            case End::Released:
                far.reset();
                other->Finalize();
                if (row.end == End::Released) other.reset();
                break;
        }
        ASSERT_TRUE(gone.expired());
        ASSERT_TRUE(world.Complete(0));
        EXPECT_EQ(world.EntryNames(), row.after);
        if (other && other->IsInitialized()) other->Finalize();
    }
}

TEST(DiaryGeneratorSave, TheOldHintBackgroundFieldWarnsWithTheObjectsPath) {
    SGeneratorOptions options;
    options.editMap = [](std::string& text) {
        const std::string anchor = "NAME=\"Added objective label prefix\"";
        const size_t at = text.rfind("<PROPERTY", text.find(anchor));
        ASSERT_NE(at, std::string::npos);
        text.insert(at, "<PROPERTY NAME=\"Objective title hint background object\">Old</PROPERTY>");
    };
    LogLines lines;
    GeneratorWorld world(options);
    auto generator = world.Generator();
    ASSERT_TRUE(generator);
    const std::string warning =
        "\"Objective title hint background object\" in DiaryPageGenerator is deprecated! Use \"Objective title hint "
        "background texture\" instead! Object " +
        generator->GetPath();
    EXPECT_EQ(lines.Count('w', warning), 1u);
    EXPECT_EQ(generator->m_ObjectiveTitleHintBackgroundTexture, "");
    EXPECT_EQ(generator->m_AddedObjectiveLabelPrefix, "NEW_OBJECTIVE") << "the rest loads";
}

TEST(DiaryGeneratorSave, AMapOpenedForEditingStaysInert) {
    SGeneratorOptions options;
    options.extra = [](projecttest::FileBuilder& map, const SGeneratorParts& parts) {
        auto generator = projecttest::HeldAs<zk::CDiaryPageGenerator>(parts.generator);
        generator->m_NewObjectiveQueue = map.Add<zk::CHierarchyObjectQueue>("NewQueue", parts.scene);
        generator->m_NewObjectiveShowScenario = map.Add<zk::CScenario>("NewShow", parts.shows);
    };
    GeneratorWorld world(options);
    ASSERT_EQ(world.Find<zk::CHierarchyObjectQueue>("NewQueue")->m_ObjectsProvider.lock(), world.Generator());
    std::shared_ptr<zk::CHierarchy> edited = zk::CMorl::Morl()->CreateHierarchy(true, false);
    ASSERT_TRUE(edited->Load(world.game.world.Game() + "/garden.morlmap", true));
    auto generator = projecttest::FindAs<zk::CDiaryPageGenerator>(edited, "Generator");
    auto queue = projecttest::FindAs<zk::CHierarchyObjectQueue>(edited, "NewQueue");
    ASSERT_TRUE(generator && queue);
    EXPECT_FALSE(queue->m_ObjectsProvider.lock()) << "no queue set-up in the editor";
    EXPECT_EQ(generator->GetShownPage(), -1);
    LogLines lines;
    auto quest = projecttest::FindAs<zk::CDiaryObjective>(edited, "Quest0");
    EXPECT_FALSE(generator->PerformAddObjective(quest->GetObjectSelf(), nullptr, ""));
    EXPECT_EQ(lines.Warnings(), Lines{"Diary objective Quest0 is too big to fit any page area!"})
        << "no page areas were collected";
    EXPECT_EQ(generator->GetPageCount(), 0);
    edited->Finalize();
}

}  // namespace
}  // namespace diarygentest
