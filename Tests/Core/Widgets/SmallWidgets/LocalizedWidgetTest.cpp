// Localized widgets loaded from both stored forms show, with everything
// below them, only when the game's language (the one the engine's file
// system picked) is one of their "Visible Localizations", whatever the
// letter case; the entries are stored lower-cased after loading; an empty
// list keeps the widget hidden; a widget hidden by its own flag stays hidden.

#include "Core/Source/RTTI/Property.h"
#include "Core/Source/Widgets/LocalizedWidget.h"
#include "Core/Source/Widgets/Panel.h"
#include "NewRenderer/Source/Interfaces/2D/GfxImage2D.h"
#include "Tests/Core/Widgets/SmallWidgets/SmallWidgetWorld.h"
#include "Tests/Support/LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace smallwidgettest {
namespace {

using zk::TestSupport::LogCapture;

struct SLanguageCase {
    std::vector<std::string> entries;
    const char* language;
    bool ownFlag;
    bool shown;
    std::vector<std::string> stored;
};

const SLanguageCase kLanguageCases[] = {
    {{"EN"}, "en", true, true, {"en"}},
    {{"de", "FR"}, "fr", true, true, {"de", "fr"}},
    {{"Pt-BR", "De"}, "pt-br", true, true, {"pt-br", "de"}},
    {{"de"}, "en", true, false, {"de"}},
    {{}, "en", true, false, {}},
    {{"en"}, "en", false, false, {"en"}},
};

std::string Describe(const SLanguageCase& c, EStoredForm form) {
    std::string text = std::string(c.language) + " in [";
    for (const std::string& entry : c.entries) text += entry + " ";
    return text + "], " + FormName(form);
}

class LocalizedWidgetTest : public SmallWidgetWorld {};

TEST_F(LocalizedWidgetTest, ShownOnlyInItsLanguages) {
    for (EStoredForm form : {EStoredForm::kMapFile, EStoredForm::kBinaryTwin}) {
        for (const SLanguageCase& c : kLanguageCases) {
            const std::string where = Describe(c, form);
            files->SetLanguage(c.language);
            LogCapture log;
            ASSERT_TRUE(Load(
                [&c](CHierarchy& h, const HierarchyObjectPtr& scene) {
                    std::shared_ptr<CHierarchyObject2D> widget =
                        AddWidget(h, "CLocalizedWidget", "Localized", scene, {0, 0});
                    ASSERT_TRUE(widget);
                    std::shared_ptr<IProperty> list = widget->FindProperty("Visible Localizations", "");
                    ASSERT_TRUE(list && list->Resize(c.entries.size()));
                    for (size_t i = 0; i < c.entries.size(); ++i) ASSERT_TRUE(list->SetItemFromString(i, c.entries[i]));
                    if (!c.ownFlag) widget->SetVisible(false);
                    ASSERT_TRUE(AddPanel(h, "Child", widget, kTextures[5]));
                },
                form))
                << where;
            auto widget = Find<CLocalizedWidget>("Localized");
            auto child = Find<CPanel>("Child");
            ASSERT_TRUE(widget && child && child->GetImage()) << where;
            EXPECT_EQ(widget->IsVisible(), c.shown) << where;
            EXPECT_EQ(widget->IsVisibleInLanguage(), c.ownFlag ? c.shown : true) << where;
            EXPECT_EQ(child->IsVisible(), c.shown) << where;
            EXPECT_EQ(child->GetImage()->IsVisible(), c.shown) << where;
            EXPECT_EQ(widget->GetVisibleLocalizations(), c.stored) << where;
            EXPECT_FALSE(log.Contains("Localized")) << "nothing is logged: " << where;
        }
    }
}

TEST_F(LocalizedWidgetTest, ALaterLanguageChangeDoesNotHideAShownWidget) {
    files->SetLanguage("en");
    ASSERT_TRUE(Load(
        [](CHierarchy& h, const HierarchyObjectPtr& scene) {
            std::shared_ptr<CHierarchyObject2D> widget = AddWidget(h, "CLocalizedWidget", "Localized", scene, {0, 0});
            ASSERT_TRUE(widget);
            std::shared_ptr<IProperty> list = widget->FindProperty("Visible Localizations", "");
            ASSERT_TRUE(list && list->Resize(1) && list->SetItemFromString(0, "en"));
        },
        EStoredForm::kMapFile));
    auto widget = Find<CLocalizedWidget>("Localized");
    ASSERT_TRUE(widget && widget->IsVisible());
    files->SetLanguage("de");
    widget->UpdateLanguageVisibility();
    EXPECT_TRUE(widget->IsVisible()) << "the flag is never cleared";
    widget->Hide();
    EXPECT_FALSE(widget->IsVisible());
}

}  // namespace
}  // namespace smallwidgettest
