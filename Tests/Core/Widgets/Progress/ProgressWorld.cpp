// The progress tests' world: the game folder and its pictures, maps written
// and loaded back, and the recording action.

#include "Tests/Core/Widgets/Progress/ProgressWorld.h"

#include "Core/Source/HierarchyAndObjects/HierarchyObject2D.h"
#include "Core/Source/Morl.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Tests/Support/Core/HierarchyBuilding.h"
#include "Tests/Support/StbReference.h"

#include <algorithm>

namespace progresstest {

ZK_RTTI_IMPLEMENT_NO_FIELDS(CPWRecordAction, CActionLogic, 0)

std::vector<std::string>& PWJournal() {
    static std::vector<std::string> journal;
    return journal;
}

bool CPWRecordAction::DoFireAction() {
    PWJournal().push_back(GetName());
    return true;
}

namespace {

std::vector<uint8_t> PWSolidPng(int width, int height, uint32_t rgba) {
    std::vector<uint32_t> pixels(size_t(width) * size_t(height), rgba);
    std::vector<uint8_t> png;
    stbi_write_png_to_func(ZarnelTest::AppendEncodedBytes, &png, width, height, 4, pixels.data(), width * 4);
    return png;
}

}  // namespace

ProgressWorld::ProgressWorld() {
    PWJournal().clear();
    ground.folder.Write(kPWBackgroundPng, PWSolidPng(40, 10, 0xFF202020u));
    ground.folder.Write(kPWBarPng, PWSolidPng(40, 10, 0xFF00FF00u));
    ground.folder.Write(kPWForegroundPng, PWSolidPng(40, 10, 0x80FFFFFFu));
    ground.folder.Write(kPWPiePng, PWSolidPng(32, 32, 0xFF0000FFu));
    ground.files->Rescan(nullptr);
}

ProgressWorld::~ProgressWorld() {
    for (const std::shared_ptr<CHierarchy>& made : maps)
        if (made->IsInitialized()) made->Finalize();
    maps.clear();
}

std::shared_ptr<CHierarchy> ProgressWorld::NewMap(const std::string& name) {
    std::shared_ptr<CHierarchy> made = ZarnelTest::MakeHierarchy(name);
    maps.push_back(made);
    return made;
}

HierarchyObjectPtr ProgressWorld::Add(CHierarchy& in, const std::string& className, const std::string& name,
                                      const vec2& at, float width, float height, const PWFields& fields) {
    HierarchyObjectPtr made = in.CreateObject(className, name, in.GetRoot());
    EXPECT_TRUE(made) << className;
    auto* object = CHierarchyObject::From(made);
    if (auto* object2D = dynamic_cast<CHierarchyObject2D*>(object)) {
        object2D->SetPosition(at);
        object2D->SetWidth(width);
        object2D->SetHeight(height);
    }
    if (object)
        for (const auto& [field, text] : fields) PWSetField(*object, field, text);
    return made;
}

std::shared_ptr<CHierarchy> ProgressWorld::WriteAndLoad(const std::shared_ptr<CHierarchy>& built,
                                                        const std::string& file) {
    const std::string path = ground.folder.Path(file);
    const std::string twin = CHierarchy::GetBinaryFileName(path);
    EXPECT_TRUE(built->Save(path, "")) << path;
    EXPECT_TRUE(built->SaveToStream(twin)) << twin;
    ground.files->Rescan(nullptr);
    std::shared_ptr<CHierarchy> loaded = ZarnelTest::MakeHierarchy(file);
    maps.push_back(loaded);
    EXPECT_TRUE(loaded->LoadFromStream(twin, true)) << twin;
    loaded->LoadResources();
    loaded->EnterLocation();
    loaded->Update(0.0f);
    return loaded;
}

size_t ProgressWorld::DoneRuns() { return size_t(std::count(PWJournal().begin(), PWJournal().end(), "OnDone_1")); }

void PWSetField(CHierarchyObject& object, const std::string& field, const std::string& text) {
    FieldPtr found = object.GetClassTypeInfo()->FindField(field);
    ASSERT_TRUE(found) << field;
    ASSERT_TRUE(found->FromString(&object, text, 0)) << field << " = " << text;
    object.OnPropertyChange(found);
}

void PWLink(CHierarchyObject& object, const std::string& field, const HierarchyObjectPtr& target) {
    ASSERT_TRUE(target) << field;
    PWSetField(object, field, MORL_GUID::ToString(*target->GetGuid()));
}

}  // namespace progresstest
