// Widget methods called by text from the developer console's command line,
// with a widget or a panel as the current object: the methods registered
// with the console flag run and their results come back as text; a method
// without the flag is refused.

#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/RTTI/Console/CmdLine.h"
#include "Core/Source/RTTI/Console/ExecCommands.h"
#include "Core/Source/Widgets/Panel.h"
#include "Tests/Core/Widgets/Registry/WRClasses.h"
#include "Tests/Support/Core/HierarchyBuilding.h"
#include "Tests/Support/LogCapture.h"

#include <gtest/gtest.h>

#include <functional>

namespace wrtest {
namespace {

struct ConsoleCase {
    const char* object;  // "widget" or "panel": the current object
    const char* line;
    const char* logged;  // a message the line leaves, or empty
    bool refused;        // whether an error is logged
};

class WRConsole : public ::testing::Test {
protected:
    void SetUp() override {
        map = ZarnelTest::MakeHierarchy("WRConsole");
        widget = Make<CWidget>("CWidget", "Button");
        panel = Make<CPanel>("CPanel", "Picture");
        ASSERT_TRUE(widget && panel);
    }
    void TearDown() override {
        exec::SetCurrentObject(nullptr);
        map->Finalize();
    }
    template <class T>
    std::shared_ptr<T> Make(const char* className, const std::string& name) {
        CHierarchyObject* object = CHierarchyObject::From(map->CreateObject(className, name, map->GetRoot()));
        return object ? rtti_pointer_cast<T>(object->GetSelf()) : nullptr;
    }
    void Run(const ConsoleCase& c) {
        SCOPED_TRACE(std::string(c.object) + ": " + c.line);
        exec::SetCurrentObject(std::string(c.object) == "panel" ? std::static_pointer_cast<CRttiClass>(panel)
                                                                : std::static_pointer_cast<CRttiClass>(widget));
        zk::TestSupport::LogCapture log;
        CRttiCmdLine::ExecuteCommand(c.line, nullptr);
        if (*c.logged) EXPECT_TRUE(log.Contains(c.logged)) << c.logged;
        bool refused = false;
        for (const std::string& message : log.Messages('e'))
            refused |= message.find("There is no static function named") != std::string::npos;
        EXPECT_EQ(refused, c.refused);
    }

    std::shared_ptr<CHierarchy> map;
    std::shared_ptr<CWidget> widget;
    std::shared_ptr<CPanel> panel;
};

TEST_F(WRConsole, WidgetMethodsByText) {
    const ConsoleCase cases[] = {
        {"widget", "IsEnabled", "Function 'IsEnabled' returned '1'", false},
        {"widget", "SetEnabled false", "", false},
        {"widget", "IsEnabled", "Function 'IsEnabled' returned '0'", false},
        {"widget", "SetEnabled 1", "", false},
        {"widget", "IsInputEnabled", "Function 'IsInputEnabled' returned '1'", false},
        {"widget", "SetNoInput true", "", false},
        {"widget", "IsInputEnabled", "Function 'IsInputEnabled' returned '0'", false},
        // Registered without the console flag.
        {"widget", "HighlighterEnded", "There is no static function named 'HighlighterEnded' in 'CWidget'", true},
        // Too few words.
        {"widget", "SetEnabled", "There is no static function named 'SetEnabled' in 'CWidget'", true},
    };
    for (const ConsoleCase& c : cases) Run(c);
    EXPECT_TRUE(widget->IsEnabled());
    EXPECT_TRUE(widget->IsNoInput());
    Run({"widget", "FadeOut 0.5", "", false});
    EXPECT_TRUE(widget->IsFading());
    Run({"widget", "FadeIn 0.25", "", false});
    EXPECT_TRUE(widget->IsFading());
}

TEST_F(WRConsole, PanelMethodsByTextAndTheirTextResults) {
    const ConsoleCase cases[] = {
        {"panel", "SetTextureName \"wr missing.png\"", "", false},
        {"panel", "GetTextureName", "Function 'GetTextureName' returned 'wr missing.png'", false},
        {"panel", "SetAlphaMode 2", "", false},
        {"panel", "GetAlphaMode", "Function 'GetAlphaMode' returned '2'", false},
        {"panel", "Play", "", false},
        {"panel", "Stop", "", false},
        // The widget's methods through the panel.
        {"panel", "SetEnabled 0", "", false},
        {"panel", "IsEnabled", "Function 'IsEnabled' returned '0'", false},
        {"panel", "HighlighterEnded", "There is no static function named 'HighlighterEnded' in 'CPanel'", true},
        // A plain widget has no panel methods.
        {"widget", "GetTextureName", "There is no static function named 'GetTextureName' in 'CWidget'", true},
    };
    for (const ConsoleCase& c : cases) Run(c);
    EXPECT_EQ(panel->GetTextureName(), "wr missing.png");
    EXPECT_EQ(panel->GetAlphaMode(), 2u);
    EXPECT_FALSE(panel->IsEnabled());
}

TEST_F(WRConsole, CreateRefusesAnAbstractWidgetClass) {
    // Under the widget; a concrete class is made there.
    exec::SetCurrentObject(widget);
    CRttiCmdLine::ExecuteCommand("create CWRProbeWidget", nullptr);
    EXPECT_EQ(widget->GetChildCount(), 1u);
    const int32_t before = CWRAbstractWidget::GetStaticTypeInfo()->GetCreatedCount();
    zk::TestSupport::LogCapture log;
    CRttiCmdLine::ExecuteCommand("create CWRAbstractWidget", nullptr);
    EXPECT_TRUE(log.Has('e', "create: Class 'CWRAbstractWidget' is abstract !"));
    EXPECT_EQ(widget->GetChildCount(), 1u);
    EXPECT_EQ(CWRAbstractWidget::GetStaticTypeInfo()->GetCreatedCount(), before);
}

}  // namespace
}  // namespace wrtest
