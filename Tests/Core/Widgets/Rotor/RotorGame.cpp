// The rotor tests' game: its files, its project and the pointer.

#include "Tests/Core/Widgets/Rotor/RotorGame.h"

#include "Core/Source/Input/Input.h"
#include "Core/Source/Input/LowLevelInput.h"
#include "Core/Source/Input/NewInput.h"
#include "Core/Source/Morl.h"
#include "Core/Source/ProjectObjects/ProjectFileLoader.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/Services/Services.h"
#include "Core/Source/Widgets/DynamicLabel.h"
#include "Core/Source/Widgets/InvokeRotorStartingAnimAction.h"
#include "Core/Source/Widgets/RotorElement.h"
#include "Include/RTTI/ClassRegistration.h"
#include "NewRenderer/Source/Interfaces/2D/GfxImage2D.h"
#include "NewRenderer/Source/Interfaces/GfxObject.h"
#include "Tests/Support/Renderer/NullRenderer.h"
#include "Tests/Support/StbReference.h"
#include "ZarnelKernel/Source/Platform/Host.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

namespace rotortest {

ZK_RTTI_IMPLEMENT_NO_FIELDS(CRTRecordAction, CActionLogic, 0)
ZK_RTTI_IMPLEMENT(CRTFlagCondition, CCondition, 0)

bool CRTFlagCondition::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CRTFlagCondition> fields(type);
    fields.Field("Holds", &CRTFlagCondition::m_Holds);
    return true;
}

namespace {

class RotorWindowHost : public IHost {
public:
    int GetClientWidth() override { return 1280; }
    int GetClientHeight() override { return 768; }
};

RotorWindowHost& RotorHost() {
    static RotorWindowHost host;
    return host;
}

void WriteRotorPng(const std::string& path, int width, int height, uint32_t rgba) {
    std::vector<uint32_t> pixels(size_t(width) * size_t(height), rgba);
    std::vector<uint8_t> png;
    stbi_write_png_to_func(ZarnelTest::AppendEncodedBytes, &png, width, height, 4, pixels.data(), width * 4);
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
}

void SetRotorField(CHierarchyObject& object, const std::string& field, const std::string& text) {
    FieldPtr found = object.GetClassTypeInfo()->FindField(field);
    ASSERT_TRUE(found) << field;
    ASSERT_TRUE(found->FromString(&object, text, 0)) << field << " = " << text;
}

std::string GuidOf(const CHierarchyObject& object) { return MORL_GUID::ToString(*object.GetGuid()); }

std::shared_ptr<CRotor> AddRotor(projecttest::FileBuilder& menu, const std::string& name, vec2 at, float width,
                                 std::vector<std::string> elements) {
    auto rotor = menu.Add<CRotor>(name);
    EXPECT_TRUE(rotor) << name;
    if (!rotor) return rotor;
    rotor->SetPosition(at);
    rotor->SetWidth(width);
    rotor->SetHeight(kRingHeight);
    SetRotorField(*rotor, "Glow Image", "glow.png");
    SetRotorField(*rotor, "Shadow Image", "shadow.png");
    for (const std::string& element : elements) {
        auto made = menu.Add<CRotorElement>("Elements_" + element, rotor);
        EXPECT_TRUE(made);
        if (!made) continue;
        SetRotorField(*made, "Title", "Title " + element);
        SetRotorField(*made, "Subtitle", "Sub " + element);
        SetRotorField(*made, "Button Text", "Play " + element);
        SetRotorField(*made, "Image", "card.png");
        SetRotorField(*made, "Over Image", "over.png");
        menu.Add<CRTRecordAction>("OnElementClick_Record", made);
    }
    return rotor;
}

}  // namespace

std::vector<std::string>& RotorJournal() {
    static std::vector<std::string> journal;
    return journal;
}

bool CRTRecordAction::DoFireAction() {
    const CHierarchyObject* owner = GetParentRaw();
    RotorJournal().push_back((owner ? owner->GetName() : std::string("?")) + " " + GetName());
    return true;
}

void RotorGame::WriteFiles() {
    const std::string game = world.Game();
    WriteRotorPng(game + "/card.png", 10, 20, 0xFF4080C0u);
    WriteRotorPng(game + "/over.png", 11, 20, 0x80FFFFFFu);
    WriteRotorPng(game + "/glow.png", 8, 8, 0xFF00FFFFu);
    WriteRotorPng(game + "/shadow.png", 8, 8, 0xFF000000u);
    projecttest::ProjectBuilder file;
    file.MainMenu();
    projecttest::FileBuilder menu;
    auto ring = AddRotor(menu, "Ring", {kRingX, kRingY}, kRingWidth, {"A", "B", "C", "H"});
    ASSERT_TRUE(ring);
    SetRotorField(*ring, "Auto Scroll Enabled", "0");
    auto hidden = projecttest::FindAs<CRotorElement>(menu.Get(), "Elements_H");
    ASSERT_TRUE(hidden);
    auto condition = menu.Add<CRTFlagCondition>("Hide Conditions_Always", hidden);
    ASSERT_TRUE(condition);
    SetRotorField(*condition, "Holds", "1");
    auto title = menu.Add<CDynamicLabel>("Title");
    ASSERT_TRUE(title);
    title->SetPosition({100, 20});
    SetRotorField(*ring, "Title Label", GuidOf(*title));
    auto next = menu.Add<CWidget>("Next");
    ASSERT_TRUE(next);
    next->SetPosition({1000, 700});
    next->SetWidth(100.0f);
    next->SetHeight(40.0f);
    SetRotorField(*ring, "Next Element Widget", GuidOf(*next));
    auto action = menu.Add<CInvokeRotorStartingAnimAction>("StartRing");
    ASSERT_TRUE(action);
    SetRotorField(*action, "Target Rotor", GuidOf(*ring));
    AddRotor(menu, "Auto", {700, 100}, kRingWidth, {"A", "B"});
    AddRotor(menu, "Empty", {700, 450}, 200.0f, {});
    AddRotor(menu, "Flat", {100, 450}, 0.0f, {"A"});
    auto huge = AddRotor(menu, "Huge", {1200, 450}, 50.0f, {"A"});
    ASSERT_TRUE(huge);
    SetRotorField(*huge, "Inactive Elements Rows", "1000000000");
    // The binary twin beside the map file: the game loads the twin.
    menu.Save(game, "menu.morlmap", true);
    file.SaveProject(game);
}

RotorGame::RotorGame() {
    RotorJournal().clear();
    WriteFiles();
    world.Start();
    ReleaseRenderer();
    SetRendererFactory(&ZarnelTest::CreateNullRendererOverEngineFiles);
    EXPECT_TRUE(CreateRenderer(&RotorHost(), CMorl::Instance()));
    world.input->SetLowLevelInputSource(m_Source);
    project = LoadProjectFile("project.morlproject", false, false);
    if (!project) return;
    project->LoadProject();
    project->FinishContentLoading(true);
    project->LoadStartUpHierarchy();
    Frames(1);
    RotorJournal().clear();
}

RotorGame::~RotorGame() {
    if (project) project->Close(true);
    project.reset();
}

std::shared_ptr<CRotor> RotorGame::Rotor(const std::string& name) const {
    return projecttest::FindAs<CRotor>(Menu(), name);
}

template <class T>
std::shared_ptr<T> RotorGame::Find(const std::string& name) const {
    return projecttest::FindAs<T>(Menu(), name);
}
template std::shared_ptr<CWidget> RotorGame::Find<CWidget>(const std::string&) const;
template std::shared_ptr<CDynamicLabel> RotorGame::Find<CDynamicLabel>(const std::string&) const;
template std::shared_ptr<CRotorElement> RotorGame::Find<CRotorElement>(const std::string&) const;
template std::shared_ptr<CInvokeRotorStartingAnimAction> RotorGame::Find<CInvokeRotorStartingAnimAction>(
    const std::string&) const;

void RotorGame::Frames(int count) {
    for (int i = 0; i < count; ++i) project->UpdateProject(kRotorFrame);
}

CLowLevelInput& RotorGame::Low() { return *world.input->GetLowLevelInput(); }

void RotorGame::Click(const vec2& at, int button) {
    Low().MouseMove(at, 0);
    Low().MouseDown(at, button, 0);
    Low().MouseUp(at, button, 0);
    Frames(1);
}

SRTQuad DrawnQuad(const std::shared_ptr<IGfxImage2D>& image) {
    SRTQuad quad{};
    const auto* drawn = image ? dynamic_cast<const CGfxObject*>(image.get()) : nullptr;
    const matrix4* m = drawn ? drawn->GetTransform() : nullptr;
    const float u[4] = {0, 1, 0, 1};
    const float v[4] = {0, 0, 1, 1};
    for (int i = 0; i < 4; ++i) {
        if (!m) {
            quad.corner[i] = vec2{NAN, NAN};
            continue;
        }
        const float x = u[i] * m->m[0] + v[i] * m->m[4] + m->m[12];
        const float y = u[i] * m->m[1] + v[i] * m->m[5] + m->m[13];
        const float w = u[i] * m->m[3] + v[i] * m->m[7] + m->m[15];
        quad.corner[i] = vec2{x / w, y / w};
    }
    return quad;
}

}  // namespace rotortest
