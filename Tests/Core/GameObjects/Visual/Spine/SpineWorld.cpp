// The Spine objects' test world: the skeleton, atlas and page in the game
// folder, the instance over them and the objects, actions and recorders.

#include "Tests/Core/GameObjects/Visual/Spine/SpineWorld.h"

#include "Core/Source/RTTI/Guid.h"
#include "Tests/Core/Libraries/Spine/SkelFileWriter.h"
#include "Tests/Support/GameFiles.h"

namespace spinetest {

std::vector<uint8_t> SpineTestSkeleton() {
    SkelTest::SSkelFile file;
    file.m_Bones = {{.m_Name = "root"}, {.m_Name = "body", .m_Parent = 0, .m_X = -50.0f, .m_Y = -60.0f}};
    file.m_Slots = {{.m_Name = "plain", .m_Bone = 1, .m_Attachment = "head", .m_Blend = 0},
                    {.m_Name = "glow", .m_Bone = 1, .m_Attachment = "head", .m_Blend = 1},
                    {.m_Name = "shade", .m_Bone = 1, .m_Attachment = "cloth", .m_Blend = 2},
                    {.m_Name = "light", .m_Bone = 1, .m_Attachment = "head", .m_Blend = 3},
                    {.m_Name = "empty", .m_Bone = 1, .m_Blend = 1}};
    SkelTest::SSkelAttachment head{.m_Entry = "head", .m_Width = 10.0f, .m_Height = 20.0f};
    SkelTest::SSkelAttachment cloth{.m_Entry = "cloth",
                                    .m_Name = "cloth",
                                    .m_Type = 2,
                                    .m_Path = "head",
                                    .m_RegionUvs = {0, 0, 1, 0, 1, 1, 0, 1},
                                    .m_Triangles = {0, 1, 2, 0, 2, 3},
                                    .m_Vertices = {0, 0, 8, 0, 8, 6, 0, 6},
                                    .m_Hull = 4};
    file.m_DefaultSkin.m_Slots = {{0, {head}}, {1, {head}}, {2, {cloth}}, {3, {head}}};
    file.m_Events = {{.m_Name = "step"}};
    for (const auto& [name, end] : {std::pair<const char*, float>{"idle", 1.0f}, {"walk", 1.0f}, {"wave", 2.0f}}) {
        SkelTest::SSkelAnimation animation{.m_Name = name};
        animation.m_BoneTimelines = {
            {1, 1, {{.m_Time = 0.0f, .m_Values = {0.0f}}, {.m_Time = end, .m_Values = {90.0f}}}}};
        if (std::string(name) == "idle") animation.m_Events = {{.m_Time = 0.5f, .m_Index = 0}};
        file.m_Animations.push_back(animation);
    }
    return SkelTest::WriteSkel(file);
}

SpineWorld::SpineWorld() {
    ground.folder.Write("hero.png", ZarnelTest::SolidPng(32, 32, 0xFFFFFFFFu));
    ground.folder.Write("hero.atlas",
                        SkelTest::AtlasText("hero.png", 32, 32, SkelTest::AtlasRegion("head", 0, 0, 10, 20)));
    ground.folder.Write("hero.skel", SpineTestSkeleton());
    ground.files->Rescan(nullptr);
}

std::string SpineWorld::RefOf(const HierarchyObjectPtr& object) {
    return MORL_GUID::ToString(*CHierarchyObject::From(object)->GetGuid());
}

std::shared_ptr<CHierarchy> SpineWorld::SpineMap(bool editor) {
    std::shared_ptr<CHierarchy> made = NewMap("Spine", editor);
    Add(*made, "CSpineInstance", "skeleton", 0.0f, 0.0f,
        {{"Skeleton", "hero.skel"}, {"Atlas", "hero.atlas"}, {"HD", "false"}});
    return made;
}

std::shared_ptr<CSpineObject> SpineWorld::AddSpineObject(CHierarchy& map, const std::string& name,
                                                         const visualtest::VWFields& fields) {
    const std::shared_ptr<CSpineInstance> instance = Find<CSpineInstance>(map.GetSelf(), "skeleton");
    visualtest::VWFields all = fields;
    all.insert(all.begin(), {"Spine Instance", RefOf(instance->GetObjectSelf())});
    Add(map, "CSpineObject", name, 0.0f, 0.0f, all);
    std::vector<HierarchyObjectPtr> objects;
    map.GetAllObjects(objects);
    for (const HierarchyObjectPtr& object : objects)
        if (CHierarchyObject* held = CHierarchyObject::From(object); held && held->GetName() == name)
            return rtti_pointer_cast<CSpineObject>(held->GetSelf());
    return nullptr;
}

HierarchyObjectPtr SpineWorld::AddChild(CHierarchy& map, const HierarchyObjectPtr& parent, const std::string& className,
                                        const std::string& name, const visualtest::VWFields& fields) {
    HierarchyObjectPtr made = map.CreateObject(className, name, parent);
    EXPECT_TRUE(made) << className;
    if (CHierarchyObject* object = CHierarchyObject::From(made))
        for (const auto& [field, text] : fields) visualtest::VWSetField(*object, field, text);
    return made;
}

void SpineWorld::AddRecorder(CHierarchy& map, const HierarchyObjectPtr& owner, const std::string& event,
                             const std::string& text) {
    HierarchyObjectPtr group = CHierarchyObject::From(owner)->FindChild(event);
    if (!group) group = map.CreateObject("CHierarchyObject", event, owner);
    AddChild(map, group, "CLogDebugInfoAction", text, {{"Log text", text}});
}

}  // namespace spinetest
