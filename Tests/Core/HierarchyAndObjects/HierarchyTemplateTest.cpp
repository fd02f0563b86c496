// Objects made from templates of the project, and the plain-stream records
// in which copies travel.

#include "Core/Source/ProjectObjects/Project.h"
#include "Tests/Core/HierarchyAndObjects/CloneTestClasses.h"
#include "Tests/Support/LogCapture.h"
#include "ZarnelKernel/Source/IO/MemoryStream.h"
#include "ZarnelKernel/Source/IO/Stream.h"

#include <gtest/gtest.h>

#include <cstring>

namespace clonetest {
namespace {

// A project with template hierarchies for content kinds 2 and 3, each holding
// a "Star" of its own value, and a scene that belongs to the project.
struct TemplateWorld {
    HierarchyHolder projectHierarchy;
    HierarchyHolder kindTwo, kindThree, scene;
    std::shared_ptr<CProject> project;
    HierarchyObjectPtr stage;

    TemplateWorld() {
        project = rtti_pointer_cast<CProject>(
            CHierarchyObject::From(projectHierarchy->CreateObject("CProject", "Project", projectHierarchy->GetRoot()))
                ->GetSelf());
        auto star = AddProbe(*kindTwo, kindTwo->GetRoot(), "Star", 2);
        AddProbe(*kindTwo, star->GetObjectSelf(), "Ray", 20);
        AddProbe(*kindThree, kindThree->GetRoot(), "Star", 3);
        project->SetTemplateHierarchy(2, kindTwo.Get());
        project->SetTemplateHierarchy(3, kindThree.Get());
        project->SetGameContentKind(2);
        scene->SetProject(project->GetObjectSelf());
        stage = AddProbe(*scene, scene->GetRoot(), "Stage", 0)->GetObjectSelf();
    }
};

TEST(HierarchyTemplates, TemplateIsCopiedUnderTheParentAndRenamed) {
    TemplateWorld world;
    HierarchyObjectPtr current = world.scene->CreateFromTemplate("Star1", "Star", world.stage);
    ASSERT_TRUE(current);
    EXPECT_EQ(Describe(current), "Star1 value=2 link=-\n Ray value=20 link=-\n");
    EXPECT_NE(*CHierarchyObject::From(current)->GetGuid(),
              *CHierarchyObject::From(world.kindTwo->GetRoot()->FindChild("Star"))->GetGuid());

    HierarchyObjectPtr other = world.scene->CreateFromTemplate("Star2", "Star", world.stage, 3);
    ASSERT_TRUE(other);
    EXPECT_EQ(Describe(other), "Star2 value=3 link=-\n");
    world.project->SetGameContentKind(3);
    EXPECT_EQ(Describe(world.scene->CreateFromTemplate("Star3", "Star", world.stage, CProject::kCurrentContentKind)),
              "Star3 value=3 link=-\n");
    EXPECT_EQ(CHierarchyObject::From(world.stage)->GetChildCount(), 3u);
}

TEST(HierarchyTemplates, MissingPiecesAreReportedWithTheirErrors) {
    TemplateWorld world;
    HierarchyHolder orphanScene;
    struct Case {
        const char* what;
        std::function<HierarchyObjectPtr()> call;
        const char* error;
    };
    const Case cases[] = {
        {"no parent", [&] { return world.scene->CreateFromTemplate("A", "Star", nullptr); },
         "No parent in CreateFromTemplate!"},
        {"no project", [&] { return orphanScene->CreateFromTemplate("A", "Star", orphanScene->GetRoot()); },
         "No Project in CreateFromTemplate!"},
        {"no template", [&] { return world.scene->CreateFromTemplate("A", "Moon", world.stage); },
         "Unable to find template Moon!"},
        {"no hierarchy of the kind", [&] { return world.scene->CreateFromTemplate("A", "Star", world.stage, 4); },
         "Unable to find template Star!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        zk::TestSupport::LogCapture log;
        EXPECT_FALSE(c.call());
        std::vector<zk::TestSupport::CapturedLogEntry> entries = log.Entries();
        ASSERT_EQ(entries.size(), 1u);
        EXPECT_EQ(entries[0].message, c.error);
        EXPECT_EQ(entries[0].function, "zk::CHierarchy::CreateFromTemplate");
    }
    EXPECT_EQ(CHierarchyObject::From(world.stage)->GetChildCount(), 0u);
}

TEST(HierarchyTemplates, TemplateThatCannotBeCopiedIsReported) {
    TemplateWorld world;
    AddProbe(*world.kindTwo, world.kindTwo->GetRoot()->FindChild("Star"), "Relic", 1, "CRetiredProbe");
    zk::TestSupport::LogCapture log;
    EXPECT_FALSE(world.scene->CreateFromTemplate("A", "Star", world.stage));
    std::vector<std::string> errors = log.Messages('e');
    ASSERT_FALSE(errors.empty());
    EXPECT_EQ(errors.back(), "Failed to clone template Star!");
}

// Plain-stream records: every record's size field counts the record with
// its nested children.
uint32_t ReadU32(const std::string& bytes, size_t at) {
    uint32_t value = 0;
    std::memcpy(&value, bytes.data() + at, 4);
    return value;
}

std::string Record(CHierarchy& hierarchy, const HierarchyObjectPtr& object, bool recursive, uint32_t& answered) {
    std::shared_ptr<IStream> stream = MemoryStream::Create("record");
    std::shared_ptr<IStreamWriter> writer = StreamWriter::Create(stream, false);
    answered = hierarchy.DoSaveToStream(*writer, object, recursive);
    return std::string(reinterpret_cast<const char*>(stream->GetData()), stream->GetSize());
}

TEST(PlainStreamRecords, SizesCountEveryNestedRecord) {
    HierarchyHolder hierarchy;
    auto lone = AddProbe(*hierarchy, hierarchy->GetRoot(), "Lone", 1);
    uint32_t deep = 0, flat = 0;
    const std::string recursive = Record(*hierarchy, lone->GetObjectSelf(), true, deep);
    const std::string single = Record(*hierarchy, lone->GetObjectSelf(), false, flat);
    EXPECT_EQ(recursive, single);
    EXPECT_EQ(deep, recursive.size());
    EXPECT_EQ(ReadU32(recursive, 2), recursive.size());
    EXPECT_EQ(ReadU32(recursive, recursive.size() - 4), 0u);
    ASSERT_GE(recursive.size(), 6u);
    EXPECT_EQ(recursive[0], 2);
    EXPECT_EQ(recursive[1], 1);

    auto parent = AddProbe(*hierarchy, hierarchy->GetRoot(), "Parent", 2);
    auto a = AddProbe(*hierarchy, parent->GetObjectSelf(), "A", 3);
    auto b = AddProbe(*hierarchy, parent->GetObjectSelf(), "BeeWithALongerName", 4);
    uint32_t whole = 0, own = 0, sizeA = 0, sizeB = 0;
    const std::string tree = Record(*hierarchy, parent->GetObjectSelf(), true, whole);
    const std::string alone = Record(*hierarchy, parent->GetObjectSelf(), false, own);
    const std::string recordA = Record(*hierarchy, a->GetObjectSelf(), true, sizeA);
    const std::string recordB = Record(*hierarchy, b->GetObjectSelf(), true, sizeB);
    EXPECT_EQ(whole, tree.size());
    EXPECT_EQ(whole, own + sizeA + sizeB);
    EXPECT_EQ(ReadU32(tree, 2), whole);
    // Own bytes, child count 2, then both children's records as written alone.
    EXPECT_EQ(tree.substr(own - 4, 4), std::string("\x02\0\0\0", 4));
    EXPECT_EQ(tree.substr(own, sizeA), recordA);
    EXPECT_EQ(tree.substr(own + sizeA), recordB);
    EXPECT_NE(sizeA, sizeB);
}

}  // namespace
}  // namespace clonetest
