// The extras tests' credits world.

#include "Tests/Core/GameObjects/Extras/XtrCreditsWorld.h"

#include "Core/Source/FileSystem/IFileSystem.h"
#include "Core/Source/Morl.h"
#include "Core/Source/Services/Services.h"
#include "Core/Source/Widgets/BaseLabel.h"
#include "Core/Source/Widgets/Panel.h"
#include "Tests/Support/FileContents.h"
#include "Tests/Support/GameFiles.h"
#include "Tests/Support/Renderer/NullRenderer.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace xtrtest {

namespace {

constexpr const char* kCreditsMap = "credits.morlmap";

zk::HierarchyObjectPtr TextTemplate(actiontest::ActionWorld& world, const std::string& name,
                                    const zk::HierarchyObjectPtr& under) {
    zk::HierarchyObjectPtr line = world.Add("CWidget", name, under);
    projecttest::HeldAs<zk::CWidget>(line)->SetHeight(kTextTemplateHeight);
    auto label = projecttest::HeldAs<zk::CBaseLabel>(world.Add("CLabel", "Text", line));
    label->SetFont("Default");
    label->SetLineSpacing(kLabelSpacing);
    label->SetVerticalAlign(zk::EVerticalAlign::Top);
    label->SetWidth(kLabelWidth);
    label->SetHeight(kLabelHeight);
    return line;
}

std::string Number(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}

}  // namespace

CreditsWorld::CreditsWorld(const SXtrCreditsOptions& options) { Build(options); }

void CreditsWorld::Build(const SXtrCreditsOptions& options) {
    ASSERT_TRUE(ZarnelTest::WriteDejaVuFontScript(world.Game(), "Default", "DejaVuSansMono.ttf", 13));
    ASSERT_TRUE(
        ZarnelTest::WriteFileBytes(world.Game() + "/text.xml", ZarnelTest::DictionaryWorkbook({{"KEY", "Key"}})));
    // The image is twice the template's panel; a copy lies beside the game
    // folder, outside it.
    ASSERT_TRUE(ZarnelTest::WriteFileBytes(world.Game() + "/logo.png", ZarnelTest::SolidPng(100, 50, 0xFF0000FFu)));
    ASSERT_TRUE(ZarnelTest::WriteFileBytes(world.Project().Root() + "/outside.png",
                                           ZarnelTest::SolidPng(100, 50, 0xFF00FF00u)));
    Write("credits.txt", "");
    ASSERT_TRUE(zk::CMorl::Instance()->LoadFontScriptFile("fonts.morlfont", "en", 1.0f, false, false));
    ASSERT_TRUE(ZarnelTest::UseNullRendererOverEngineFiles(&host, zk::CMorl::Instance()));
    locale.Load("text.xml");

    zk::HierarchyObjectPtr templates = world.Add("CWidget", "Templates");
    zk::HierarchyObjectPtr styles[zk::CCredits::kStyleCount] = {
        TextTemplate(world, "Heading", templates), TextTemplate(world, "Subheading", templates),
        TextTemplate(world, "Paragraph", templates), world.Add("CWidget", "Image", templates),
        options.withoutCopy ? nullptr : TextTemplate(world, "Copyright", templates)};
    projecttest::HeldAs<zk::CWidget>(styles[zk::CCredits::kIMG])->SetHeight(kImageTemplateHeight);
    auto picture = projecttest::HeldAs<zk::CPanel>(world.Add("CPanel", "Picture", styles[zk::CCredits::kIMG]));
    picture->SetWidth(kPanelWidth);
    picture->SetHeight(kPanelHeight);
    picture->SetPivot(kPanelPivot);
    picture->SetPosition(kPanelPosition);
    if (options.flatPanel) {
        auto flat = projecttest::HeldAs<zk::CPanel>(world.Add("CPanel", "Flat", styles[zk::CCredits::kIMG]));
        flat->SetWidth(0.0f);
        flat->SetHeight(kPanelHeight);
        flat->SetPivot(kPanelPivot);
        flat->SetPosition(kPanelPosition);
    }
    if (options.probe) ASSERT_TRUE(world.Add("CXtrCreationProbe", "Probe", styles[zk::CCredits::kH1]));

    zk::HierarchyObjectPtr roll = world.Add("CCredits", "Credits");
    ASSERT_TRUE(roll);
    const std::vector<std::string>& names = zk::CCredits::GetStyleFieldNames();
    for (int style = 0; style < zk::CCredits::kStyleCount; ++style)
        if (styles[style]) ASSERT_TRUE(world.Link(roll, names[static_cast<size_t>(style)], styles[style]));
    ASSERT_TRUE(world.Set(roll, "File name", options.fileName));
    ASSERT_TRUE(world.Set(roll, "Start position", "100:50"));
    ASSERT_TRUE(world.Set(roll, "End offset", "5"));
    hierarchy = world.SaveAndLoad(kCreditsMap);
    ASSERT_TRUE(hierarchy);
    // As the game does before it enters a map.
    hierarchy->LoadResources();
    credits = world.FindAs<zk::CCredits>("Credits");
    ASSERT_TRUE(credits);
}

CreditsWorld::~CreditsWorld() {
    if (zk::CMorl* root = zk::CMorl::Instance()) root->RemoveFont("Default");
}

void CreditsWorld::Write(const std::string& name, const std::string& bytes) {
    ASSERT_TRUE(ZarnelTest::WriteFileBytes(world.Game() + "/" + name, bytes));
    if (std::shared_ptr<zk::IFileSystem> files = zk::GetFileSystem()) files->Rescan(nullptr);
}

void CreditsWorld::Enter() {
    hierarchy->LeaveLocation();
    hierarchy->EnterLocation();
}

std::shared_ptr<zk::CWidget> CreditsWorld::Clone(uint32_t index) const {
    return projecttest::HeldAs<zk::CWidget>(credits->GetChild(index));
}

std::vector<std::string> CreditsWorld::Column() const {
    std::vector<std::string> out;
    for (uint32_t i = 0; i < credits->GetChildCount(); ++i) {
        std::shared_ptr<zk::CWidget> clone = Clone(i);
        if (!clone) continue;
        std::string entry = clone->GetName() + " (" + Number(clone->GetPosition().x) + ", " +
                            Number(clone->GetPosition().y) + ") h=" + Number(clone->GetHeight());
        for (const auto& label : projecttest::ChildrenAs<zk::CBaseLabel>(*clone))
            entry += " '" + label->GetCaption() + "'";
        for (const auto& panel : projecttest::ChildrenAs<zk::CPanel>(*clone))
            entry += " [" + panel->GetTextureName() + "]";
        out.push_back(entry);
    }
    return out;
}

}  // namespace xtrtest
