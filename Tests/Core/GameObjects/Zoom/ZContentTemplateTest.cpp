// Template descriptors and the zoom scene a content belongs to, on maps
// written and loaded by the engine: the look-up by name over the first
// loaded zoom scene's "Zoom Templates" (the objects listed there, in order,
// matched byte-wise), the conversion of an old "Content frame type" into a
// "Content template" when a content loads or is asked for its template, with
// its log lines in their order, and the nearest ancestor of exactly the zoom
// scene's class.

#include "Core/Source/GameObjects/Zoom/ZoomContent.h"
#include "Core/Source/GameObjects/Zoom/ZoomFrame.h"
#include "Core/Source/GameObjects/Zoom/ZoomScene.h"
#include "Core/Source/GameObjects/Zoom/ZoomTemplateDescriptor.h"
#include "Tests/Core/GameObjects/Zoom/ZContentTestClasses.h"
#include "Tests/Support/Game/ActionWorld.h"

#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace zcontenttest {
namespace {

using namespace zk;
using actiontest::ActionWorld;
using actiontest::LogLines;
using Lines = std::vector<std::string>;

// The conversion's own lines among the warnings.
Lines ConversionLines(const LogLines& log) {
    Lines lines;
    for (const std::string& line : log.Warnings())
        if (line.rfind("Zoom Conversion:", 0) == 0) lines.push_back(line);
    return lines;
}

// Whether the content already had its template when its conversion logged
// the result line.
class ResultLineWatch : public ILogListener {
public:
    explicit ResultLineWatch(std::weak_ptr<CZoomContent> content) : m_Content(std::move(content)) {}
    void OnLogEntry(char, const char*, int, const char*, int, const char* message) override {
        if (std::string(message).rfind("Zoom Conversion: Conversion result", 0) != 0) return;
        std::shared_ptr<CZoomContent> content = m_Content.lock();
        std::lock_guard<std::mutex> lock(m_Mutex);
        m_TemplateSet = content && !content->m_ContentTemplate.IsEmpty();
    }
    std::optional<bool> TemplateSetAtResult() {
        std::lock_guard<std::mutex> lock(m_Mutex);
        return m_TemplateSet;
    }

private:
    std::weak_ptr<CZoomContent> m_Content;
    std::mutex m_Mutex;
    std::optional<bool> m_TemplateSet;
};

// The zoom scene "Zooms" (already converted to templates) lists, under
// "Zoom Templates", descriptors of the four kinds, each aiming at a frame of
// its own; "Popup" twice: the holder's "Popup" (frame "PopupFrame") before
// "Zoom Templates_Popup" (frame "OtherPopupFrame"). The content "Zoom" comes
// after the scene or, sceneLast, before it.
struct TemplateMap {
    void Write(int frameType, bool sceneLast = false) {
        if (sceneLast) AddContent(frameType);
        auto scene = world.Add("CZoomScene", "Zooms");
        EXPECT_TRUE(world.Set(scene, "ZoomSceneMigratedFlag", "1"));
        auto frames = world.Add("CWidget", "Frames", scene);
        auto holder = world.Add("CHierarchyObject", "Zoom Templates", scene);
        const char* const kinds[][2] = {
            {"Zoom", "ZoomFrame"}, {"Mini Zoom", "MiniZoomFrame"}, {"Mini HO", "MiniHOFrame"}, {"Popup", "PopupFrame"}};
        for (const auto& [kind, frameName] : kinds) Describe(holder, kind, world.Add("CZoomFrame", frameName, frames));
        Describe(scene, "Popup", world.Add("CZoomFrame", "OtherPopupFrame", frames), "Zoom Templates_Popup");
        Describe(scene, "popup", world.Add("CZoomFrame", "LowerPopupFrame", frames), "Zoom Templates_lower");
        if (!sceneLast) AddContent(frameType);
    }
    void Describe(const HierarchyObjectPtr& parent, const std::string& name, const HierarchyObjectPtr& frame,
                  const std::string& objectName = "") {
        auto descriptor =
            world.Add("CZoomTemplateDescriptor", objectName.empty() ? name + "Descriptor" : objectName, parent);
        EXPECT_TRUE(world.Set(descriptor, "Name", name));
        EXPECT_TRUE(world.Link(descriptor, "Target", frame));
    }
    void AddContent(int frameType) {
        auto content = world.Add("CZoomContent", "Zoom");
        EXPECT_TRUE(world.Set(content, "Content frame.Content frame type", std::to_string(frameType)));
    }
    void Load() {
        map = world.SaveAndLoad("templates.morlmap");
        ASSERT_TRUE(map);
        zoom = world.FindAs<CZoomContent>("Zoom");
        ASSERT_TRUE(zoom);
    }
    std::shared_ptr<CZoomFrame> Frame(const std::string& name) const { return world.FindAs<CZoomFrame>(name); }

    ActionWorld world;
    std::shared_ptr<CHierarchy> map;
    std::shared_ptr<CZoomContent> zoom;
};

struct SConversionCase {
    int frameType;
    const char* frame;
    Lines lines;  // after "Converting"
    bool resultAfterLookup;
};

void PrintTo(const SConversionCase& row, std::ostream* out) { *out << "frame type " << row.frameType; }

constexpr const char* kCustomLine =
    "Zoom Conversion: Can not automatically convert custom setting. Converting to Popup.";

std::vector<SConversionCase> ConversionCases() {
    return {
        {1, "ZoomFrame", {"Zoom Conversion: Conversion result 'Zoom'"}, true},
        {2, "MiniZoomFrame", {"Zoom Conversion: Conversion result 'Mini Zoom'"}, false},
        {3, "MiniHOFrame", {"Zoom Conversion: Conversion result 'Mini HO'"}, false},
        {4, "PopupFrame", {"Zoom Conversion: Conversion result 'Popup'"}, false},
        {0, "PopupFrame", {kCustomLine}, false},
        {5, "PopupFrame", {kCustomLine}, false},
        {-3, "PopupFrame", {kCustomLine}, false},
    };
}

class ZContentConversion : public ::testing::TestWithParam<SConversionCase>, public TemplateMap {};

TEST_P(ZContentConversion, ALoadedContentTakesTheTemplateOfItsOldFrameType) {
    const SConversionCase& row = GetParam();
    Write(row.frameType);
    LogLines log;
    Load();
    Lines expected{"Zoom Conversion: Converting '" + zoom->GetPath() + "'"};
    expected.insert(expected.end(), row.lines.begin(), row.lines.end());
    EXPECT_EQ(ConversionLines(log), expected);
    EXPECT_EQ(zoom->GetConnectedTemplate(), Frame(row.frame));
    EXPECT_EQ(ConversionLines(log), expected) << "converted once: the template is set now";
    EXPECT_EQ(zoom->m_ContentFrameType, row.frameType) << "the old setting stays as it was";
}

TEST_P(ZContentConversion, AContentLoadedBeforeItsSceneConvertsWhenAskedForItsTemplate) {
    const SConversionCase& row = GetParam();
    Write(row.frameType, true);
    Load();
    EXPECT_TRUE(zoom->m_ContentTemplate.IsEmpty()) << "no zoom scene was loaded yet when the content loaded";
    auto watch = std::make_shared<ResultLineWatch>(zoom);
    Internal::AddLogListener(watch);
    LogLines log;
    std::shared_ptr<CZoomFrame> frame = zoom->GetConnectedTemplate();
    Internal::RemoveLogListener(watch);
    EXPECT_EQ(frame, Frame(row.frame));
    Lines expected{"Zoom Conversion: Converting '" + zoom->GetPath() + "'"};
    expected.insert(expected.end(), row.lines.begin(), row.lines.end());
    EXPECT_EQ(ConversionLines(log), expected);
    if (row.lines.front() != kCustomLine) {
        ASSERT_TRUE(watch->TemplateSetAtResult().has_value());
        EXPECT_EQ(*watch->TemplateSetAtResult(), row.resultAfterLookup)
            << "the result line comes after the look-up only for the old zoom frame";
    }
}

INSTANTIATE_TEST_SUITE_P(ZContent, ZContentConversion, ::testing::ValuesIn(ConversionCases()));

class ZContentTemplates : public ::testing::Test, public TemplateMap {};

TEST_F(ZContentTemplates, FindByNameTakesTheFirstListedOfThatExactName) {
    Write(4);
    Load();
    std::shared_ptr<CZoomTemplateDescriptor> popup = CZoomTemplateDescriptor::FindByName("Popup");
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->GetName(), "PopupDescriptor");
    EXPECT_EQ(popup->GetTemplateName(), "Popup");
    EXPECT_EQ(popup->GetTarget(), Frame("PopupFrame"));
    std::shared_ptr<CZoomTemplateDescriptor> lower = CZoomTemplateDescriptor::FindByName("popup");
    ASSERT_TRUE(lower);
    EXPECT_EQ(lower->GetTarget(), Frame("LowerPopupFrame")) << "letter case counts";
    EXPECT_FALSE(CZoomTemplateDescriptor::FindByName("POPUP"));
    EXPECT_FALSE(CZoomTemplateDescriptor::FindByName("Popu"));
    EXPECT_FALSE(CZoomTemplateDescriptor::FindByName("Popup "));
    EXPECT_FALSE(CZoomTemplateDescriptor::FindByName(""));
    EXPECT_EQ(CZoomTemplateDescriptor::FindByName("Mini HO")->GetTarget(), Frame("MiniHOFrame"));
}

TEST_F(ZContentTemplates, FindByNameWithoutAZoomSceneFindsNothing) {
    auto loose = world.Add("CZoomTemplateDescriptor", "Loose");
    ASSERT_TRUE(world.Set(loose, "Name", "Popup"));
    ASSERT_TRUE(world.SaveAndLoad("loose.morlmap"));
    ASSERT_TRUE(world.FindAs<CZoomTemplateDescriptor>("Loose"));
    ASSERT_TRUE(CZoomScene::GetZoomScenes().empty());
    EXPECT_FALSE(CZoomTemplateDescriptor::FindByName("Popup"));
}

TEST_F(ZContentTemplates, ADescriptorWithoutTargetLeavesTheContentWithoutTemplate) {
    Write(4);
    auto lone = world.Add("CZoomContent", "Lone");
    auto descriptor = world.Add("CZoomTemplateDescriptor", "Aimless");
    ASSERT_TRUE(world.Link(lone, "Content template", descriptor));
    Load();
    auto content = world.FindAs<CZoomContent>("Lone");
    ASSERT_TRUE(content);
    LogLines log;
    EXPECT_FALSE(content->GetConnectedTemplate());
    EXPECT_TRUE(ConversionLines(log).empty()) << "a set template is not converted";
}

TEST_F(ZContentTemplates, TheZoomSceneIsTheNearestAncestorOfExactlyThatClass) {
    auto outer = world.Add("CZoomScene", "Outer");
    auto own = world.Add("CZContentOwnScene", "Own", outer);
    ASSERT_TRUE(world.Set(outer, "ZoomSceneMigratedFlag", "1"));
    ASSERT_TRUE(world.Set(own, "ZoomSceneMigratedFlag", "1"));
    auto inOwn = world.Add("CZoomContent", "InOwn", own);
    world.Add("CZoomContent", "Nested", world.Add("CWidget", "Box", inOwn));
    auto lonely = world.Add("CZContentOwnScene", "Lonely");
    ASSERT_TRUE(world.Set(lonely, "ZoomSceneMigratedFlag", "1"));
    world.Add("CZoomContent", "OnlyOwn", lonely);
    world.Add("CZoomContent", "Direct", outer);
    world.Add("CZoomContent", "Outside");
    ASSERT_TRUE(world.SaveAndLoad("scenes.morlmap"));
    auto outerScene = world.FindAs<CZoomScene>("Outer");
    ASSERT_TRUE(outerScene);
    EXPECT_EQ(world.FindAs<CZoomContent>("InOwn")->GetZoomScene(), outerScene);
    EXPECT_EQ(world.FindAs<CZoomContent>("Nested")->GetZoomScene(), outerScene);
    EXPECT_EQ(world.FindAs<CZoomContent>("Direct")->GetZoomScene(), outerScene);
    EXPECT_FALSE(world.FindAs<CZoomContent>("OnlyOwn")->GetZoomScene());
    EXPECT_FALSE(world.FindAs<CZoomContent>("Outside")->GetZoomScene());
}

}  // namespace
}  // namespace zcontenttest
