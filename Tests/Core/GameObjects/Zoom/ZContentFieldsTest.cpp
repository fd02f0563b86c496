// The declarations of the zoom contents, frames, template descriptors, zoom
// groups and the full-screen zoom logic as the live class registry holds
// them: every own field in order with its group, key, category, description,
// flags and the default a new object of the class carries, the choice lists'
// value names, the events, the triggers and the methods; and each class
// written and read back by the engine's writers.

#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/ClassTypeInfo.h"
#include "Core/Source/RTTI/RttiSystem.h"
#include "Core/Source/SchemaAndProperty/DropDownList.h"
#include "Tests/Support/Game/ActionWorld.h"
#include "Tests/Support/Game/DeclaredClass.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace zcontenttest {
namespace {

using namespace zk;
using Names = std::vector<std::string>;

struct SClassRow {
    const char* name;
    const char* base;
    std::vector<actiontest::SFieldRow> fields;
    Names triggers;
    Names methods;
};

// The flags these classes decide themselves.
constexpr uint32_t kCheckedFlags = kFieldFlag1 | kFieldNamedValues | kFieldDropDown;

constexpr const char* kZC = "ZoomContent";
// The text forms of an empty reference and of the two bools.
constexpr const char* kNoLink = "0:0:0:0:0:0:0:0:0:0:0";
constexpr const char* kOff = "0";
constexpr const char* kOn = "1";
constexpr const char* kLogic = "Logic";

const char* const kFirstShowText =
    "Called at start of show animation when showing first zoom.< br />OnShow is also called is this "
    "situation.<br />Note: OnShow is called before this event.";
const char* const kHidingText =
    "Called at start of hide animation.<br />Important notes:<br /> This event is called only when closing zoom "
    "which is NOT expired.<br /> Please do not place gameplay logic here.";
const char* const kHideText =
    "Called after end of hide animation.<br />Important notes:<br /> This event is called only when closing zoom "
    "which is NOT expired.<br /> Please do not place gameplay logic here.";
const char* const kHidingExpiredText =
    "Called at start of hide animation.<br />Important notes:<br /> This event is called only when closing already "
    "expired zoom.<br /> Please do not place gameplay logic here, use ZoomSwitcher::OnContentExpired instead.";
const char* const kHideExpiredText =
    "Called after end of hide animation.<br />Important notes:<br /> This event is called only when closing already "
    "expired zoom.<br /> Please do not place gameplay logic here, use ZoomSwitcher::OnContentExpired instead.";

SClassRow ContentRow() {
    return {"CZoomContent",
            "CLogicObject",
            {
                {"", "Content Node", kZC, "The node where the content of a Zoom will be displayed.", 0, kNoLink},
                {"", "Expired Counter", kZC,
                 "When this value reaches 0, the Zoom will be closed and deactivated automatically. This value can be "
                 "decremented using actions.",
                 0, "-1"},
                {"", "Position Offset", kZC, "An offset applied to default Zoom position for this ZoomContent object.",
                 0, "0:0"},
                {"", "Shown", kZC, "", 0, kOff},
                {"", "Content template", kZC,
                 "Zoom template used to display this zoom content.<br /> Note: Templates are implemented using "
                 "ZoomFrame objects (Previously called: ZoomContentNode).",
                 kFieldDropDown, kNoLink},
                {"Content frame", "Content frame type", kZC, "", kFieldNamedValues, "4"},
                {"", "HO zoom", kZC, "", 0, kOff},
                {"Events", "OnExpired", kZC,
                 "This event has been moved to ZoomSwitcher::OnContentExpired. Please move all events there.",
                 kFieldDropDown, nullptr},
                {"Events", "OnShow", kZC, "Called at start of show animation.", kFieldDropDown, nullptr},
                {"Events", "OnFirstShow", kZC, kFirstShowText, kFieldDropDown, nullptr},
                {"Events", "OnHiding", kZC, kHidingText, kFieldDropDown, nullptr},
                {"Events", "OnHide", kZC, kHideText, kFieldDropDown, nullptr},
                {"Events", "OnHidingExpired", kZC, kHidingExpiredText, kFieldDropDown, nullptr},
                {"Events", "OnHideExpired", kZC, kHideExpiredText, kFieldDropDown, nullptr},
            },
            // "OnHide", which the zoom scene fires at the end of a normal
            // close, is declared after the others for the switchers that
            // connect to it.
            {"AfterShow", "OnHiding", "OnExpired", "OnHideExpired", "OnHidingExpired", "OnHide"},
            {"DecExpiredCounter"}};
}

SClassRow FrameRow() {
    const char* node = "ZoomContentNode";
    return {"CZoomFrame",
            "CLogicObject",
            {
                {node, "Can be cloned", kLogic,
                 "If set to true copy of this frame will be created for each zoom content. <br />If you need to use "
                 "frame directly (e.g. because it contains HoInventory ) then unselect this flag.",
                 0, kOn},
                {node, "Zoom root node", kLogic, "Node where zoom content will be moved.", 0, kNoLink},
                {node, "Show scenario", kLogic, "Show scenario for zoom content.", 0, kNoLink},
                {node, "Hide scenario", kLogic, "Hide scenario for zoom content.", 0, kNoLink},
                {node, "Zoom background node", kLogic, "Zoom background node.", 0, kNoLink},
                {node, "Background show scenario", kLogic, "Show scenario for zoom background.", 0, kNoLink},
                {node, "Background hide scenario", kLogic, "Hide scenario for zoom background.", 0, kNoLink},
                {"Margin", "Min top", kLogic, "", 0, "250"},
                {"Margin", "Max bottom", kLogic, "", 0, "518"},
                {"Margin", "Min left", kLogic, "", 0, "250"},
                {"Margin", "Max right", kLogic, "", 0, "774"},
                {"Start position", "Content start position", kLogic, "", kFieldNamedValues, "2"},
                {"Start position", "Position", kLogic, "Position from which content will appear.", 0, "0:0"},
                {"Show position", "Content show position", kLogic, "", kFieldNamedValues, "1"},
                {"Show position", "Position", kLogic, "Position where content will be shown on.", 0, "0:0"},
                {"Hide position", "Content hide position", kLogic, "", kFieldNamedValues, "2"},
                {"Hide position", "Position", kLogic, "Position where content will hide to.", 0, "0:0"},
                {"Show size", "Use custom start size", kLogic, "", 0, kOff},
                {"Show size", "Content start size", kLogic, "Base content size when appear starts.", 0, "0:0"},
                {"Show size", "Use same as source", kLogic, "", 0, kOff},
                {"", "Start rotation", kLogic,
                 "Starting rotation of frame (end rotation is always 0). <br />This setting may be overridden by "
                 "value set in switcher (used by popups).",
                 0, "0"},
                {"", "Fit show position", kLogic,
                 "Determine if content position must be fitted to specified margin in ZoomScene.", 0, kOff},
                {"Advanced", "Forced Display Node", kLogic,
                 "Widget to which this frame will be moved when displayed. This overrides default zoom display node "
                 "defined in zoom scene.",
                 0, kNoLink},
            },
            {"OnShowing", "AfterShow", "OnHiding"},
            {}};
}

std::vector<SClassRow> ClassRows() {
    return {
        ContentRow(),
        {"CMiniZoomContent", "CZoomContent", {}, {}, {}},
        {"CPopUpContent", "CZoomContent", {}, {}, {}},
        FrameRow(),
        {"CZoomContentNode", "CZoomFrame", {}, {}, {}},
        {"CZoomTemplateDescriptor",
         "CHierarchyObject",
         {{"", "Name", "", "", 0, ""}, {"", "Target", "", "", 0, kNoLink}},
         {},
         {}},
        {"CZoomGroup", "CHierarchyObject", {{"", "Filename", "", "Hierarchy filename.", 0, ""}}, {}, {}},
        {"CFullscreenZoomLogic",
         "CHierarchyObject",
         {{"", "Switcher", "", "", 0, kNoLink},
          {"", "Expired Counter", "", "", 0, "-1"},
          {"Events", "OnExpired", "", "", kFieldDropDown, nullptr}},
         {},
         {}},
    };
}

void PrintTo(const SClassRow& row, std::ostream* out) { *out << row.name; }

class ZContentFields : public ::testing::TestWithParam<SClassRow> {};

TEST_P(ZContentFields, TheRegistryHoldsTheClassAsDeclared) {
    const SClassRow& row = GetParam();
    const ClassTypeInfoPtr type = CRTTISystem::FindType(row.name, false);
    ASSERT_TRUE(type);
    ASSERT_TRUE(type->GetBaseClass());
    EXPECT_EQ(type->GetBaseClass()->GetName(), row.base);
    // Their choices come with providers and the zoom group's file with its
    // own filter, which ZContentChoices follows.
    actiontest::ExpectOwnFieldTable(type, row.fields, {kCheckedFlags, false, false});
    actiontest::ExpectOwnTriggersAndFunctions(type, row.triggers, row.methods);
}

INSTANTIATE_TEST_SUITE_P(ZContent, ZContentFields, ::testing::ValuesIn(ClassRows()),
                         [](const ::testing::TestParamInfo<SClassRow>& info) { return std::string(info.param.name); });

// The (value, label) pairs the field's drop-down offers.
std::vector<std::pair<int32_t, std::string>> Choices(const char* className, const std::string& key) {
    std::vector<std::pair<int32_t, std::string>> choices;
    const ClassTypeInfoPtr type = CRTTISystem::FindType(className, false);
    const FieldPtr field = type ? type->FindField(key) : nullptr;
    const DropDownProvider provider = field ? field->GetDropDownProvider() : nullptr;
    const std::shared_ptr<CDropDownList> list = provider ? provider() : nullptr;
    for (int32_t i = 0; list && i < list->GetCount(); ++i)
        choices.emplace_back(list->GetIntValue(i), list->GetLabel(i));
    return choices;
}

TEST(ZContentChoices, TheOldFrameTypeAndThePositionSourcesAreListedByTheirNames) {
    using Pairs = std::vector<std::pair<int32_t, std::string>>;
    EXPECT_EQ(Choices("CZoomContent", "Content frame.Content frame type"),
              (Pairs{{0, "Custom"}, {1, "ZoomFrame"}, {2, "MiniZoomFrame"}, {3, "MiniHO"}, {4, "None"}}));
    const Pairs start{{0, "Custom"}, {1, "Scenario"}, {2, "Source"}};
    Pairs show = start;
    show.emplace_back(3, "Start");
    Pairs hide = show;
    hide.emplace_back(4, "Show");
    EXPECT_EQ(Choices("CZoomFrame", "Start position.Content start position"), start);
    EXPECT_EQ(Choices("CZoomFrame", "Show position.Content show position"), show);
    EXPECT_EQ(Choices("CZoomFrame", "Hide position.Content hide position"), hide);
}

TEST(ZContentChoices, EventsOfferActionsAndTheEditorDetailsAreThere) {
    const ClassTypeInfoPtr content = CRTTISystem::FindType("CZoomContent", false);
    ASSERT_TRUE(content);
    for (const char* event :
         {"OnExpired", "OnShow", "OnFirstShow", "OnHiding", "OnHide", "OnHidingExpired", "OnHideExpired"}) {
        const FieldPtr field = content->FindField(std::string("Events.") + event);
        ASSERT_TRUE(field) << event;
        EXPECT_TRUE(field->GetDropDownProvider()) << event;
    }
    EXPECT_TRUE(content->FindField("Content template")->GetDropDownProvider()) << "the template choice";
    const ClassTypeInfoPtr frame = CRTTISystem::FindType("CZoomFrame", false);
    const FieldPtr rotation = frame->FindField("Start rotation");
    ASSERT_TRUE(rotation);
    EXPECT_EQ(rotation->GetPrecision(), 2);
    EXPECT_FLOAT_EQ(rotation->GetStep(), 1.0f);
    const FieldPtr file = CRTTISystem::FindType("CZoomGroup", false)->FindField("Filename");
    ASSERT_TRUE(file);
    EXPECT_EQ(file->GetFileFilter(), "MORL map (*.morlmap)");
}

class ZContentRoundTrip : public ::testing::TestWithParam<const char*> {};

TEST_P(ZContentRoundTrip, TheClassIsWrittenAndReadBackUnchanged) { actiontest::ExpectClassRoundTrip(GetParam()); }

INSTANTIATE_TEST_SUITE_P(ZContent, ZContentRoundTrip,
                         ::testing::Values("CZoomContent", "CMiniZoomContent", "CPopUpContent", "CZoomFrame",
                                           "CZoomContentNode", "CZoomTemplateDescriptor", "CZoomGroup",
                                           "CFullscreenZoomLogic"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
}  // namespace zcontenttest
