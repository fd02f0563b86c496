#include "Tests/Core/Widgets/SmallWidgets/SmallWidgetWorld.h"

#include "Core/Source/Config/Config.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject2D.h"
#include "Core/Source/Input/Input.h"
#include "Core/Source/Input/LowLevelInput.h"
#include "Core/Source/Morl.h"
#include "Core/Source/Objects/NonWideScene2D.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RendererFactory.h"
#include "Core/Source/Services/Services.h"
#include "Core/Source/Widgets/Panel.h"
#include "Tests/Core/Widgets/SmallWidgets/SmallWidgetClasses.h"
#include "Tests/Support/Core/HierarchyBuilding.h"
#include "Tests/Support/Renderer/NullRenderer.h"
#include "Tests/Support/StbReference.h"

#include <cstdint>
#include <vector>

namespace smallwidgettest {

const char* const kTextures[6] = {"pictures/near_a.png",    "pictures/near_b.png", "pictures/delayed_a.png",
                                  "pictures/delayed_b.png", "pictures/nested.png", "pictures/other.png"};

const char* const kTwinTextureFolder = "twin/";

namespace {

std::vector<uint8_t> SmallWidgetPng(uint32_t rgba) {
    std::vector<uint32_t> pixels(64, rgba);
    std::vector<uint8_t> png;
    stbi_write_png_to_func(ZarnelTest::AppendEncodedBytes, &png, 8, 8, 4, pixels.data(), 8 * 4);
    return png;
}

}  // namespace

const char* FormName(EStoredForm form) { return form == EStoredForm::kMapFile ? "map file" : "binary twin"; }

SmallWidgetWorld::SmallWidgetWorld() {
    Journal().clear();
    uint32_t colour = 0xFF2040A0u;
    // Each texture twice: a second copy under "twin/" for the same scene
    // loaded a second time, since the renderer keeps what it has read.
    for (const char* name : kTextures) {
        folder.Write(name, SmallWidgetPng(colour += 0x10u));
        folder.Write(std::string(kTwinTextureFolder) + name, SmallWidgetPng(colour));
    }
    auto config = std::make_shared<CConfig>("/nonexistent-zarnel-folder/none");
    config->SetString("FileSystem.RootPaths", folder.Root());
    config->SetString("FileSystem.NoPacks", "1");
    files = std::make_shared<CFileSystem>(config);
    SetDataServices(config, files);
    EXPECT_TRUE(files->Initialize(false, false));
    SetRendererFactory(&ZarnelTest::CreateNullRendererOverEngineFiles);
    EXPECT_TRUE(CreateRenderer(&m_Host, nullptr));
    input = CNewInput::Create();
    SetInput(input);
    input->SetLowLevelInputSource(source);
}

SmallWidgetWorld::~SmallWidgetWorld() {
    if (hierarchy && hierarchy->IsInitialized()) hierarchy->Finalize();
    hierarchy.reset();
    SetInput(nullptr);
    input.reset();
    ReleaseRenderer();
    SetDataServices(nullptr, nullptr);
    files.reset();
}

bool SmallWidgetWorld::Load(const Builder& build, EStoredForm form, bool editorMode) {
    if (hierarchy && hierarchy->IsInitialized()) hierarchy->Finalize();
    hierarchy.reset();
    const std::string mapPath = folder / "widgets.morlmap";
    const std::string twinPath = folder / "widgetsTwin.morlbin";
    {
        std::shared_ptr<CHierarchy> original = CMorl::Morl()->CreateHierarchy(false, false);
        original->SetName("widgets");
        HierarchyObjectPtr scene =
            original->CreateObject(CNonWideScene2D::GetStaticTypeInfo(), "Scene", original->GetRoot());
        build(*original, scene);
        const bool saved = original->Save(mapPath, "") && original->SaveToStream(twinPath);
        original->Finalize();
        if (!saved) return false;
    }
    Journal().clear();
    hierarchy = CMorl::Morl()->CreateHierarchy(editorMode, false);
    return form == EStoredForm::kMapFile ? hierarchy->Load(mapPath, true) : hierarchy->LoadFromStream(twinPath, true);
}

HierarchyObjectPtr SmallWidgetWorld::FindObject(const std::string& name) {
    return hierarchy ? ZarnelTest::FindDescendant(hierarchy->GetRoot(), name) : nullptr;
}

void SmallWidgetWorld::InputFrame() { input->ProcessQueuedEvents(hierarchy); }

void SmallWidgetWorld::Update(float step) { hierarchy->Update(step); }

void SmallWidgetWorld::MoveTo(const vec2& at) {
    input->GetLowLevelInput()->MouseMove(at, 0);
    InputFrame();
    Update();
}

void SmallWidgetWorld::Press(const vec2& at) {
    input->GetLowLevelInput()->MouseMove(at, 0);
    input->GetLowLevelInput()->MouseDown(at, 0, 0);
    InputFrame();
    Update();
}

void SmallWidgetWorld::Release(const vec2& at) {
    input->GetLowLevelInput()->MouseUp(at, 0, 0);
    InputFrame();
    Update();
}

HierarchyObjectPtr AddObject(CHierarchy& hierarchy, const std::string& className, const std::string& name,
                             const HierarchyObjectPtr& parent) {
    HierarchyObjectPtr made = hierarchy.CreateObject(className, name, parent);
    EXPECT_TRUE(made) << className << " " << name;
    return made;
}

std::shared_ptr<CHierarchyObject2D> AddWidget(CHierarchy& hierarchy, const std::string& className,
                                              const std::string& name, const HierarchyObjectPtr& parent,
                                              const vec2& position) {
    CHierarchyObject* held = CHierarchyObject::From(AddObject(hierarchy, className, name, parent));
    std::shared_ptr<CHierarchyObject2D> object =
        held ? rtti_pointer_cast<CHierarchyObject2D>(held->GetSelf()) : nullptr;
    if (!object) return nullptr;
    object->SetPosition(position);
    object->SetWidth(100.0f);
    object->SetHeight(100.0f);
    return object;
}

std::shared_ptr<CPanel> AddPanel(CHierarchy& hierarchy, const std::string& name, const HierarchyObjectPtr& parent,
                                 const std::string& texture) {
    std::shared_ptr<CPanel> panel =
        std::dynamic_pointer_cast<CPanel>(AddWidget(hierarchy, "CPanel", name, parent, vec2{0, 0}));
    if (panel) SetField(*panel, "Texture Name", texture);
    return panel;
}

void SetField(CHierarchyObject& object, const std::string& field, const std::string& text) {
    FieldPtr found = object.GetClassTypeInfo()->FindField(field);
    ASSERT_TRUE(found) << field;
    ASSERT_TRUE(found->FromString(&object, text, 0)) << field << " = " << text;
    object.OnPropertyChange(found);
}

}  // namespace smallwidgettest
