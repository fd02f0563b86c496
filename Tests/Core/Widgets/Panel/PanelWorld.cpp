#include "Tests/Core/Widgets/Panel/PanelWorld.h"

#include "Core/Source/Config/Config.h"
#include "Core/Source/FunctionInfo/FunctionDef.h"
#include "Core/Source/ImageLoaders/MorlImageParser.h"
#include "Core/Source/Objects/NonWideScene2D.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RendererFactory.h"
#include "Core/Source/Services/Services.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"
#include "NewRenderer/Source/AnimatedElements/GfxStopMotionPanel.h"
#include "NewRenderer/Source/Interfaces/GfxRenderer.h"
#include "Tests/Support/Core/HierarchyBuilding.h"
#include "Tests/Support/Renderer/NullRenderer.h"
#include "Tests/Support/StbReference.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace paneltest {

ZK_RTTI_IMPLEMENT(CPNEar, CHierarchyObject, 0)
ZK_RTTI_IMPLEMENT_NO_FIELDS(CPNRecordAction, CActionLogic, 0)
ZK_RTTI_IMPLEMENT_NO_FIELDS(CPNDerivedPanel, CPanel, 0)

bool CPNEar::DeclareFields(const ClassTypeInfoPtr& type) {
    DeclareFunction(type, "Hear", &CPNEar::Hear);
    return true;
}

namespace {

bool ReadStopMotion(const std::string& name, SStopMotionDescription& out) {
    CMorlImageParser parser;
    if (!parser.Parse(name)) return false;
    out.blendFrames = parser.GetBlendFrames();
    out.randomStart = parser.GetRandomStart();
    out.imageNames = parser.GetSources();
    out.width = parser.GetWidth();
    out.height = parser.GetHeight();
    out.frames.clear();
    for (const SImageParserFrame& parsed : parser.GetFrames()) {
        SStopMotionFrame frame;
        frame.imageIndex = parsed.sourceIndex;
        frame.duration = parsed.duration;
        frame.u0 = parsed.left, frame.v0 = parsed.top, frame.u1 = parsed.right, frame.v1 = parsed.bottom;
        frame.width = parsed.width, frame.height = parsed.height, frame.x = parsed.dx, frame.y = parsed.dy;
        out.frames.push_back(frame);
    }
    return true;
}

}  // namespace

std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

std::vector<uint8_t> SolidPng(int width, int height, uint32_t rgba) {
    std::vector<uint32_t> pixels(size_t(width) * size_t(height), rgba);
    std::vector<uint8_t> png;
    stbi_write_png_to_func(ZarnelTest::AppendEncodedBytes, &png, width, height, 4, pixels.data(), width * 4);
    return png;
}

std::string StripAnimation(const std::string& source, int frames, const std::string& fps) {
    std::string text = "<?xml version=\"1.0\"?>\n<animatedimage fps=\"" + fps + "\">\n";
    char line[256];
    for (int i = 0; i < frames; ++i) {
        const float left = float(i) / float(frames), right = float(i + 1) / float(frames);
        std::snprintf(line, sizeof line, "  <frame source=\"%s\" left=\"%g\" top=\"0\" right=\"%g\" bottom=\"1\"/>\n",
                      source.c_str(), left, right);
        text += line;
    }
    return text + "</animatedimage>\n";
}

bool CreateNullRendererWithFiles(IHost* host) {
    SetRendererFactory(&ZarnelTest::CreateNullRendererOverEngineFiles);
    return CreateRenderer(host, nullptr);
}

void InstallStopMotionReader() { CGfxStopMotionPanel::SetDescriptionReader(&ReadStopMotion); }
void RemoveStopMotionReader() { CGfxStopMotionPanel::SetDescriptionReader(nullptr); }

void SetField(CHierarchyObject& object, const std::string& field, const std::string& text) {
    FieldPtr found = object.GetClassTypeInfo()->FindField(field);
    ASSERT_TRUE(found) << field;
    ASSERT_TRUE(found->FromString(&object, text, 0)) << field;
    object.OnPropertyChange(found);
}

PanelWorld::PanelWorld() {
    Journal().clear();
    folder.Write("strip.png", SolidPng(kFrameWidth * kFrameCount, kFrameHeight, 0xFF00FF00u));
    folder.Write("walk.morlimage", StripAnimation("strip.png", kFrameCount, "10"));
    auto config = std::make_shared<CConfig>("/nonexistent-zarnel-folder/none");
    config->SetString("FileSystem.RootPaths", folder.Root());
    config->SetString("FileSystem.NoPacks", "1");
    files = std::make_shared<CFileSystem>(config);
    SetDataServices(config, files);
    EXPECT_TRUE(files->Initialize(false, false));
    EXPECT_TRUE(CreateNullRendererWithFiles(&m_Host));
    InstallStopMotionReader();
    map = ZarnelTest::MakeHierarchy("Panels");
    scene = map->CreateObject(CNonWideScene2D::GetStaticTypeInfo(), "Scene", map->GetRoot());
}

PanelWorld::~PanelWorld() {
    map->Finalize();
    scene.reset();
    map.reset();
    RemoveStopMotionReader();
    ReleaseRenderer();
    SetDataServices(nullptr, nullptr);
    files.reset();
}

std::shared_ptr<CPanel> PanelWorld::AddPanel(const std::string& name, const std::string& texture) {
    auto panel = As<CPanel>(map->CreateObject(CPanel::GetStaticTypeInfo(), name, scene));
    if (panel && !texture.empty()) SetField(*panel, "Texture Name", texture);
    return panel;
}

void PanelWorld::Listen(const std::shared_ptr<CPanel>& panel, const std::vector<std::string>& triggers) {
    for (const std::string& trigger : triggers) {
        HierarchyObjectPtr ear = map->CreateObject(CPNEar::GetStaticTypeInfo(), trigger, map->GetRoot());
        ASSERT_TRUE(ear);
        EXPECT_TRUE(panel->ConnectTriggerTo(trigger, std::static_pointer_cast<CRttiClass>(ear), "Hear")) << trigger;
    }
}

void PanelWorld::AddRecordAction(const std::shared_ptr<CPanel>& panel, const std::string& event) {
    EXPECT_TRUE(map->CreateObject(CPNRecordAction::GetStaticTypeInfo(), event + "_Record", panel->GetObjectSelf()));
}

void PanelWorld::Write(const std::string& name, const std::string& bytes) {
    folder.Write(name, bytes);
    files->Rescan(nullptr);
}

}  // namespace paneltest
