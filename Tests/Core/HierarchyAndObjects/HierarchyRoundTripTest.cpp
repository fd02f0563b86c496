// Each stored form round trip: a tree saved as a map, as a binary twin and
// as a plain stream loads back equal, and saving the loaded tree again gives
// the same bytes as the first save.

#include "Core/Source/XMLParser/XMLFactory.h"
#include "Tests/Core/CoreTestSupport.h"
#include "Tests/Core/HierarchyAndObjects/ShelfSupport.h"
#include "ZarnelKernel/Source/IO/MemoryStream.h"
#include "ZarnelKernel/Source/IO/Stream.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace shelftest {
namespace {

std::shared_ptr<IStreamReader> RoundTripReaderOver(const std::string& bytes) {
    return StreamReader::Create(
        MemoryStream::Create(bytes.data(), static_cast<uint32_t>(bytes.size()), false, true, "plain stream"), true);
}

std::string RoundTripPlainBytes(CHierarchy& hierarchy) {
    std::shared_ptr<IStream> stream = MemoryStream::Create("plain stream");
    const uint32_t written =
        hierarchy.SaveObjectToPlainStream(StreamWriter::Create(stream, false), hierarchy.GetRoot());
    EXPECT_EQ(written, stream->GetSize());
    return std::string(reinterpret_cast<const char*>(stream->GetData()), stream->GetSize());
}

struct Form {
    const char* name;
    // Saves the whole hierarchy; answers the bytes stored.
    std::function<std::string(CHierarchy&, const ZarnelTest::TempFolder&)> save;
    std::function<bool(CHierarchy&, const ZarnelTest::TempFolder&, const std::string&)> load;
};

const Form kForms[] = {
    {"map",
     [](CHierarchy& h, const ZarnelTest::TempFolder& folder) {
         EXPECT_TRUE(h.Save(folder / "shelf.morlmap", ""));
         return ZarnelTest::ReadFileBytes(folder / "shelf.morlmap");
     },
     [](CHierarchy& h, const ZarnelTest::TempFolder& folder, const std::string&) {
         return h.Load(folder / "shelf.morlmap", true);
     }},
    {"binary twin",
     [](CHierarchy& h, const ZarnelTest::TempFolder& folder) {
         EXPECT_TRUE(h.SaveToStream(folder / "shelf.morlbin"));
         return ZarnelTest::ReadFileBytes(folder / "shelf.morlbin");
     },
     [](CHierarchy& h, const ZarnelTest::TempFolder& folder, const std::string&) {
         return h.LoadFromStream(folder / "shelf.morlbin", true);
     }},
    {"plain stream", [](CHierarchy& h, const ZarnelTest::TempFolder&) { return RoundTripPlainBytes(h); },
     [](CHierarchy& h, const ZarnelTest::TempFolder&, const std::string& bytes) {
         return h.LoadObjectsFromPlainStream(RoundTripReaderOver(bytes), HierarchyObjectPtr());
     }},
};

TEST(HierarchyRoundTrip, EveryFormLoadsBackEqualAndSavesTheSameBytes) {
    for (const Form& form : kForms) {
        SCOPED_TRACE(form.name);
        ZarnelTest::TempFolder folder;
        std::string dump;
        std::string saved;
        {
            HierarchyHolder original;
            BuildShelf(*original);
            dump = Dump(*original);
            saved = form.save(*original, folder);
            // Saving twice gives the same bytes.
            EXPECT_EQ(form.save(*original, folder), saved);
        }
        ASSERT_FALSE(saved.empty());
        zk::TestSupport::LogCapture log;
        HierarchyHolder copy;
        ASSERT_TRUE(form.load(*copy, folder, saved));
        EXPECT_EQ(Dump(*copy), dump);
        // The identities were free again, so the copy keeps them and saves
        // to the very same bytes.
        EXPECT_EQ(form.save(*copy, folder), saved);
        for (const zk::TestSupport::CapturedLogEntry& line : log.Entries()) EXPECT_NE(line.kind, 'e') << line.message;
    }
}

// Saves write a temporary file beside the target and rename it over the
// target: a save that cannot finish leaves the previous file whole.
TEST(HierarchyRoundTrip, SaveThatCannotFinishKeepsThePreviousFile) {
    ZarnelTest::TempFolder folder;
    const std::string map = folder / "shelf.morlmap";
    const std::string twin = folder / "shelf.morlbin";
    HierarchyHolder hierarchy;
    BuildShelf(*hierarchy, "first");
    ASSERT_TRUE(hierarchy->Save(map, ""));
    ASSERT_TRUE(hierarchy->SaveToStream(twin));
    EXPECT_FALSE(std::filesystem::exists(map + ".saving"));
    EXPECT_FALSE(std::filesystem::exists(twin + ".saving"));
    const std::string firstMap = ZarnelTest::ReadFileBytes(map);
    const std::string firstTwin = ZarnelTest::ReadFileBytes(twin);

    // A folder where the temporary file would go: the write fails.
    std::filesystem::create_directory(map + ".saving");
    std::filesystem::create_directory(twin + ".saving");
    LampAt(*hierarchy, {"Switch"})->m_Label = "second";
    zk::TestSupport::LogCapture log;
    EXPECT_FALSE(hierarchy->Save(map, ""));
    EXPECT_FALSE(hierarchy->SaveToStream(twin));
    EXPECT_EQ(ZarnelTest::ReadFileBytes(map), firstMap);
    EXPECT_EQ(ZarnelTest::ReadFileBytes(twin), firstTwin);
    EXPECT_TRUE(log.Has('e', "Failed to save hierarchy: " + map + ", in path: "));
    EXPECT_TRUE(std::filesystem::is_directory(map + ".saving"));  // what was there stays

    // Once the way is clear, the new content replaces the old.
    std::filesystem::remove(map + ".saving");
    ASSERT_TRUE(hierarchy->Save(map, ""));
    EXPECT_NE(ZarnelTest::ReadFileBytes(map).find("second"), std::string::npos);

    // A path that climbs out of the folder it is given in is refused.
    EXPECT_FALSE(hierarchy->Save("../outside.morlmap", folder / "inside"));
    EXPECT_FALSE(std::filesystem::exists(folder / "outside.morlmap"));
}

TEST(HierarchyRoundTrip, MapLayoutOfAnObject) {
    HierarchyHolder hierarchy;
    BuildShelf(*hierarchy);
    std::shared_ptr<IXMLNode> node = CreateXMLNode();
    ASSERT_TRUE(hierarchy->SaveObjectToNode(node, At(*hierarchy, {"Box"}), false));
    EXPECT_STREQ(node->GetName(), "HIERARCHY");
    ASSERT_EQ(node->GetChildCount(), 1);
    std::shared_ptr<IXMLNode> box = node->GetChild(0);
    // A lamp with only default fields (the box) has no SCHEMA; a saved
    // object without recursion has no child objects.
    EXPECT_STREQ(box->GetName(), "OBJECT");
    EXPECT_STREQ(box->GetAttribute("CLASSNAME"), "CShelfLamp");
    EXPECT_STREQ(box->GetAttribute("NAME"), "Box");
    EXPECT_EQ(box->GetAttribute("GUID"), MORL_GUID::ToString(*LampAt(*hierarchy, {"Box"})->GetGuid()));
    EXPECT_FALSE(box->HasAttribute("HIDDEN"));
    EXPECT_EQ(box->GetChildCount(), 0);

    node = CreateXMLNode();
    ASSERT_TRUE(hierarchy->SaveObjectToNode(node, At(*hierarchy, {"Bulb"}), true));
    std::shared_ptr<IXMLNode> bulb = node->GetChild(0);
    EXPECT_STREQ(bulb->GetAttribute("HIDDEN"), "1");
    ASSERT_EQ(bulb->GetChildCount(), 1);
    EXPECT_STREQ(bulb->GetChild(0)->GetName(), "SCHEMA");
}

TEST(HierarchyRoundTrip, BinaryLoadOfTheRootOnly) {
    ZarnelTest::TempFolder folder;
    const std::string twin = folder / "shelf.morlbin";
    {
        HierarchyHolder original;
        BuildShelf(*original);
        CHierarchyObject::From(original->GetRoot())->SetTemplateFlag(true);
        ASSERT_TRUE(original->SaveToStream(twin));
    }
    HierarchyHolder hierarchy;
    CHierarchy::SLoadParams params;
    params.RootOnly = true;
    params.ReturnReplacer = true;
    ASSERT_TRUE(hierarchy->LoadFromStream(twin, true, params));
    ASSERT_TRUE(hierarchy->HasRoot());
    EXPECT_EQ(hierarchy->GetRoot()->GetChildCount(), 0u);
    EXPECT_TRUE(hierarchy->GetRoot()->GetTemplateFlag());
    // The root's connection was read with its fields.
    EXPECT_EQ(CHierarchyObject::From(hierarchy->GetRoot())->FindTrigger("OnEnterLocation")->GetConnectionCount(), 1u);
    ASSERT_TRUE(params.Replacer);
}

}  // namespace
}  // namespace shelftest
