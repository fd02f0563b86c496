// The flick listener's registration with the widgets input manager as its
// visibility changes: becoming visible makes it want flicks and its next
// update registers it; becoming invisible (itself or an ancestor) drops the
// wish and the registration at once; a hierarchy open in the editor never
// registers it.

#include "Tests/Support/Game/MapGame.h"

#include "Core/Source/GameObjects/FlickListener.h"
#include "Core/Source/Morl.h"
#include "Core/Source/Widgets/Widget.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace projecttest {
namespace {

std::string State(const zk::CFlickListener& listener) {
    if (listener.IsRegistered()) return listener.IsRegistrationWanted() ? "registered" : "registered, unwanted";
    return listener.IsRegistrationWanted() ? "wanted" : "none";
}

TEST(FlickListener, VisibilityDecidesTheRegistration) {
    MapGame game({});  // the engine's services, the input among them
    ASSERT_TRUE(game.project);
    const struct {
        const char* name;
        bool editor;
        std::function<void(zk::CWidget& parent, zk::CFlickListener& listener)> change;
        const char* afterChange;
        const char* afterUpdate;
    } rows[] = {
        {"shown", false, [](zk::CWidget&, zk::CFlickListener& l) { l.Show(); }, "wanted", "registered"},
        {"hidden", false, [](zk::CWidget&, zk::CFlickListener& l) { l.Hide(); }, "none", "none"},
        {"parent hidden", false, [](zk::CWidget& p, zk::CFlickListener&) { p.Hide(); }, "none", "none"},
        {"shown, then hidden before the update", false,
         [](zk::CWidget&, zk::CFlickListener& l) {
             l.Show();
             l.Hide();
         },
         "none", "none"},
        {"shown in the editor", true, [](zk::CWidget&, zk::CFlickListener& l) { l.Show(); }, "wanted", "wanted"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        std::shared_ptr<zk::CHierarchy> hierarchy = zk::CMorl::Morl()->CreateHierarchy(row.editor, false);
        auto make = [&](const std::string& className, const std::string& name, const zk::HierarchyObjectPtr& parent) {
            return zk::CHierarchyObject::From(hierarchy->CreateObject(className, name, parent))->GetSelf();
        };
        auto parent = zk::rtti_pointer_cast<zk::CWidget>(make("CWidget", "Parent", hierarchy->GetRoot()));
        auto listener =
            zk::rtti_pointer_cast<zk::CFlickListener>(make("CFlickListener", "Listener", parent->GetObjectSelf()));
        ASSERT_TRUE(parent && listener);
        EXPECT_EQ(listener->m_Direction, 4);
        // Start from a registered listener (or, in the editor, a hidden one).
        if (!row.editor) {
            listener->RegisterListener(false);
            ASSERT_EQ(State(*listener), "registered");
        } else {
            listener->Hide();
            listener->RegisterListener(false);
            ASSERT_EQ(State(*listener), "wanted") << "never registered in the editor";
            listener->UnregisterListener();
        }
        if (row.name == std::string("shown")) listener->Hide();
        row.change(*parent, *listener);
        EXPECT_EQ(State(*listener), row.afterChange);
        hierarchy->Update(0.05f);
        EXPECT_EQ(State(*listener), row.afterUpdate);
        hierarchy->Finalize();
        EXPECT_FALSE(listener->IsRegistered()) << "uninitialised listeners leave the input";
    }
}

}  // namespace
}  // namespace projecttest
