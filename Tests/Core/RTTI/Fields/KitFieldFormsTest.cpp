// Reference, list-of-reference, vec3 and quaternion fields through the
// engine's own writers and loaders: map files and binary twins on disk,
// copies with their internal references remapped, and loads into a
// hierarchy with an instance tag.

#include "Core/Source/HierarchyAndObjects/HierarchyClone.h"
#include "Tests/Core/CoreTestSupport.h"
#include "Tests/Core/RTTI/Fields/KitFieldSupport.h"
#include "Tests/Support/FileContents.h"

#include <gtest/gtest.h>

#include <functional>

namespace kitfield {
namespace {

using ZarnelTest::TempFolder;
using zk::TestSupport::CapturedLogEntry;
using zk::TestSupport::LogCapture;

struct Form {
    const char* name;
    std::function<bool(CHierarchy&, const std::string&)> save;
    std::function<bool(CHierarchy&, const std::string&)> load;
};

const Form kForms[] = {
    {"map", [](CHierarchy& h, const std::string& path) { return h.Save(path + ".morlmap", ""); },
     [](CHierarchy& h, const std::string& path) { return h.Load(path + ".morlmap", true); }},
    {"binary twin", [](CHierarchy& h, const std::string& path) { return h.SaveToStream(path + ".morlbin"); },
     [](CHierarchy& h, const std::string& path) { return h.LoadFromStream(path + ".morlbin", true); }},
};

void ExpectNoErrors(const LogCapture& log) {
    for (const CapturedLogEntry& line : log.Entries()) EXPECT_NE(line.kind, 'e') << line.message;
}

TEST(KitFieldForms, FieldsRoundTripThroughFilesOfBothForms) {
    for (const Form& form : kForms) {
        SCOPED_TRACE(form.name);
        TempFolder folder;
        const std::string path = folder / "scene";
        {
            HierarchyHolder original;
            BuildScene(*original);
            ASSERT_TRUE(form.save(*original, path));
        }
        LogCapture log;
        HierarchyHolder copy;
        ASSERT_TRUE(form.load(*copy, path));
        auto holder = At<KitFieldHolder>(*copy, {"Holder"});
        auto a = At<KitFieldTarget>(*copy, {"A"});
        auto b = At<KitFieldTarget>(*copy, {"B"});
        ASSERT_TRUE(holder && a && b);
        EXPECT_EQ(holder->m_Target.lock(), a);
        EXPECT_EQ(holder->m_Grouped.lock(), b);
        EXPECT_EQ(Locked(holder->m_Targets), (std::vector<std::shared_ptr<KitFieldTarget>>{a, nullptr, b, a}));
        EXPECT_EQ(holder->m_Position, (vec3{1.5f, -2.0f, 0.25f}));
        // Quaternions have neither a text nor a stored form: the class's own
        // value comes back.
        EXPECT_EQ(holder->m_Rotation, KitFieldHolder::kStartRotation);
        EXPECT_EQ(holder->m_After, 7);
        ExpectNoErrors(log);
    }
}

TEST(KitFieldForms, MapFileHoldsTheTextForms) {
    TempFolder folder;
    HierarchyHolder hierarchy;
    Scene scene = BuildScene(*hierarchy);
    ASSERT_TRUE(hierarchy->Save(folder / "scene.morlmap", ""));
    const std::string text = ZarnelTest::ReadFileBytes(folder / "scene.morlmap");
    const std::string a = MORL_GUID::ToString(*scene.a->GetGuid());
    const std::string b = MORL_GUID::ToString(*scene.b->GetGuid());
    const std::string null = "0:0:0:0:0:0:0:0:0:0:0";
    EXPECT_NE(text.find(">" + a + "|" + null + "|" + b + "|" + a + "<"), std::string::npos) << text;
    EXPECT_NE(text.find("\"Links.Grouped\""), std::string::npos);
    EXPECT_NE(text.find(">1.5:-2:0.25<"), std::string::npos);
}

using CloneFunction =
    std::function<HierarchyObjectPtr(CHierarchy&, const HierarchyObjectPtr&, const HierarchyObjectPtr&)>;

TEST(KitFieldForms, CopiesRemapTheirInternalReferences) {
    const std::pair<const char*, CloneFunction> forms[] = {
        {"xml node",
         [](CHierarchy& h, const HierarchyObjectPtr& s, const HierarchyObjectPtr& p) { return h.CloneObject(s, p); }},
        {"memory stream", [](CHierarchy& h, const HierarchyObjectPtr& s,
                             const HierarchyObjectPtr& p) { return h.CloneObjectThroughStream(s, p); }},
    };
    for (const auto& [name, clone] : forms) {
        SCOPED_TRACE(name);
        // Root / Outside, Box / (Inner, Holder): the holder refers inside
        // the box (Inner, the box itself) and outside it.
        HierarchyHolder hierarchy;
        HierarchyObjectPtr root = hierarchy->GetRoot();
        auto outside = Add<KitFieldTarget>(*hierarchy, root, "Outside");
        auto box = Add<KitFieldTarget>(*hierarchy, root, "Box");
        auto inner = Add<KitFieldTarget>(*hierarchy, box->GetObjectSelf(), "Inner");
        auto holder = Add<KitFieldHolder>(*hierarchy, box->GetObjectSelf(), "Holder");
        holder->m_Target = inner->GetSelf();
        holder->m_Grouped = outside->GetSelf();
        holder->m_Targets = {inner->GetSelf(), outside->GetSelf(), box->GetSelf()};
        holder->m_Position = {4.0f, 5.0f, 6.0f};

        LogCapture log;
        auto copy = As<KitFieldTarget>(clone(*hierarchy, box->GetObjectSelf(), root));
        ASSERT_TRUE(copy);
        ASSERT_NE(copy, box);
        auto copiedInner = As<KitFieldTarget>(copy->FindChild("Inner"));
        auto copiedHolder = As<KitFieldHolder>(copy->FindChild("Holder"));
        ASSERT_TRUE(copiedInner && copiedHolder);
        EXPECT_NE(*copiedHolder->GetGuid(), *holder->GetGuid());
        EXPECT_EQ(copiedHolder->m_Target.lock(), copiedInner);
        EXPECT_EQ(copiedHolder->m_Grouped.lock(), outside);
        EXPECT_EQ(Locked(copiedHolder->m_Targets),
                  (std::vector<std::shared_ptr<KitFieldTarget>>{copiedInner, outside, copy}));
        EXPECT_EQ(copiedHolder->m_Position, (vec3{4.0f, 5.0f, 6.0f}));
        // The original keeps its own links.
        EXPECT_EQ(holder->m_Target.lock(), inner);
        EXPECT_EQ(Locked(holder->m_Targets), (std::vector<std::shared_ptr<KitFieldTarget>>{inner, outside, box}));
        ExpectNoErrors(log);
    }
}

// A hierarchy loaded with an instance tag: every reference read from either
// form takes the tag (null list items included) in place of whatever tag it
// was saved with, and finds its target, whose identity carries the same tag.
TEST(KitFieldForms, AnInstanceTagReachesEveryLoadedReference) {
    struct Case {
        uint8_t savedTag;
        uint8_t loadedTag;
    };
    const Case cases[] = {{0, 5}, {3, 5}, {3, 0}};
    for (const Form& form : kForms) {
        for (const Case& tags : cases) {
            SCOPED_TRACE(std::string(form.name) + ", saved with tag " + std::to_string(tags.savedTag) +
                         ", loaded with tag " + std::to_string(tags.loadedTag));
            TempFolder folder;
            const std::string path = folder / "scene";
            {
                HierarchyHolder original(tags.savedTag);
                BuildScene(*original);
                ASSERT_TRUE(form.save(*original, path));
            }
            LogCapture log;
            HierarchyHolder tagged(tags.loadedTag);
            ASSERT_TRUE(form.load(*tagged, path));
            auto holder = At<KitFieldHolder>(*tagged, {"Holder"});
            auto a = At<KitFieldTarget>(*tagged, {"A"});
            auto b = At<KitFieldTarget>(*tagged, {"B"});
            ASSERT_TRUE(holder && a && b);
            EXPECT_EQ(a->GetGuid()->tag, tags.loadedTag);
            EXPECT_EQ(holder->m_Target.GetGuid().tag, tags.loadedTag);
            EXPECT_EQ(holder->m_Grouped.GetGuid().tag, tags.loadedTag);
            EXPECT_EQ(holder->m_Target.lock(), a);
            EXPECT_EQ(holder->m_Grouped.lock(), b);
            ASSERT_EQ(holder->m_Targets.size(), 4u);
            for (const reference_ptr<KitFieldTarget>& item : holder->m_Targets)
                EXPECT_EQ(item.GetGuid().tag, tags.loadedTag);
            EXPECT_EQ(Locked(holder->m_Targets), (std::vector<std::shared_ptr<KitFieldTarget>>{a, nullptr, b, a}));
            ExpectNoErrors(log);
        }
    }
}

}  // namespace
}  // namespace kitfield
