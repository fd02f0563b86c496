#include "Tests/Core/GameObjects/PointClick/Chats/ChatWorld.h"

#include "Core/Source/GameObjects/PointClick/ChatPanel.h"
#include "Core/Source/RTTI/Property.h"
#include "Core/Source/RTTI/RttiClass.h"
#include "Core/Source/Widgets/Label.h"
#include "Tests/Support/Game/ActionWorld.h"
#include "Tests/Support/Game/MapParts.h"

#include <gtest/gtest.h>

namespace chattest {
namespace {

std::shared_ptr<zk::CRttiClass> Held(const zk::HierarchyObjectPtr& object) {
    zk::CHierarchyObject* held = zk::CHierarchyObject::From(object);
    return held ? held->GetSelf() : nullptr;
}

std::shared_ptr<zk::IProperty> Property(const zk::HierarchyObjectPtr& object, const std::string& field) {
    std::shared_ptr<zk::CRttiClass> held = Held(object);
    return held ? held->FindProperty(field, "") : nullptr;
}

const zk::MORL_GUID* GuidOf(const zk::HierarchyObjectPtr& target) {
    std::shared_ptr<zk::CRttiClass> held = Held(target);
    return held ? held->GetGuid() : nullptr;
}

}  // namespace

AddObject AddTo(actiontest::ActionWorld& world) {
    return [&world](const std::string& className, const std::string& name, const zk::HierarchyObjectPtr& parent) {
        return world.Add(className, name, parent);
    };
}

bool Set(const zk::HierarchyObjectPtr& object, const std::string& field, const std::string& text) {
    std::shared_ptr<zk::IProperty> property = Property(object, field);
    return property && property->SetString(text);
}

bool Link(const zk::HierarchyObjectPtr& object, const std::string& field, const zk::HierarchyObjectPtr& target) {
    const zk::MORL_GUID* guid = GuidOf(target);
    return guid && Set(object, field, zk::MORL_GUID::ToString(*guid));
}

bool Append(const zk::HierarchyObjectPtr& object, const std::string& field, const zk::HierarchyObjectPtr& target) {
    std::shared_ptr<zk::IProperty> property = Property(object, field);
    const zk::MORL_GUID* guid = GuidOf(target);
    return property && guid && property->IsList() && property->InsertItemGuid(property->GetCount(), *guid);
}

void AddEventNote(const AddObject& add, const zk::HierarchyObjectPtr& owner, const std::string& tag,
                  const std::string& event) {
    zk::HierarchyObjectPtr note = add("CLogDebugInfoAction", event + "_note", owner);
    EXPECT_TRUE(note && Set(note, "Log text", tag + "." + event)) << tag << "." << event;
}

zk::HierarchyObjectPtr WriteChat(const AddObject& add, const SChatLayout& layout, const std::string& name) {
    zk::HierarchyObjectPtr chat = add("CChat", name, nullptr);
    EXPECT_TRUE(chat);
    if (!chat) return nullptr;
    for (const char* event : {"OnStart", "OnEnd"}) AddEventNote(add, chat, name, event);
    std::map<std::string, zk::HierarchyObjectPtr> states;
    for (const SState& state : layout.states) {
        zk::HierarchyObjectPtr made = add("CChatState", state.name, chat);
        EXPECT_TRUE(made && Set(made, "Header Text", state.header)) << state.name;
        for (const char* event : {"OnShow", "OnFirstShow"}) AddEventNote(add, made, state.name, event);
        states[state.name] = made;
    }
    for (const SState& state : layout.states) {
        for (const SOption& option : state.options) {
            // Options under the chat: links, not the tree, tie them to states.
            zk::HierarchyObjectPtr made = add("CChatOption", option.name, chat);
            EXPECT_TRUE(made && Set(made, "Text", option.text) &&
                        Set(made, "All conditions must be true", option.all ? "true" : "false"))
                << option.name;
            if (!option.next.empty()) EXPECT_TRUE(Link(made, "Next State", states[option.next])) << option.name;
            int index = 0;
            for (const SCondition& condition : option.conditions) {
                zk::HierarchyObjectPtr test =
                    add("CHasGlobalPropertyCondition", "Conditions_" + std::to_string(index++), made);
                EXPECT_TRUE(test && Set(test, "Property", condition.flag) &&
                            Set(test, "Reverse", condition.reverse ? "true" : "false"))
                    << option.name;
            }
            EXPECT_TRUE(Append(states[state.name], "Options", made)) << option.name;
        }
    }
    if (!layout.start.empty()) EXPECT_TRUE(Link(chat, "Starting State", states[layout.start]));
    return chat;
}

zk::HierarchyObjectPtr WritePanel(const AddObject& add, const SPanelLayout& layout) {
    zk::HierarchyObjectPtr panel = add("CChatPanel", layout.name, nullptr);
    EXPECT_TRUE(panel);
    if (!panel) return nullptr;
    for (const char* event : {"OnStartChat", "OnEndChat"}) AddEventNote(add, panel, layout.name, event);
    if (layout.header) {
        zk::HierarchyObjectPtr header = add("CLabel", layout.name == "Panel" ? "Header" : layout.name + "Header", panel);
        EXPECT_TRUE(header && Set(header, "Font Name", layout.headerFont) && Link(panel, "Header Label", header));
    }
    for (int i = 0; i < layout.labels; ++i) {
        const std::string prefix = layout.name == "Panel" ? "Option" : layout.name + "Option";
        zk::HierarchyObjectPtr label = add("CLabel", prefix + std::to_string(i), panel);
        const std::string& font = layout.optionFonts[static_cast<size_t>(i) % layout.optionFonts.size()];
        EXPECT_TRUE(label && Set(label, "Font Name", font) && Append(panel, "Option Labels", label)) << i;
    }
    return panel;
}

SChatLayout GreetingChat() {
    SChatLayout layout;
    layout.start = "Greet";
    layout.states = {
        {"Greet", "chat.greet", {Option("Ask", "opt.ask", "Answer"), Option("Bye", "opt.bye", "")}},
        {"Answer", "chat.answer", {Option("Again", "opt.again", "Answer"), Option("Leave", "opt.leave", "")}},
        {"Secret", "chat.secret", {}},
    };
    return layout;
}

SLoadedPanel FindPanel(const std::shared_ptr<zk::CHierarchy>& hierarchy, int labels, const std::string& name) {
    SLoadedPanel found;
    const std::string prefix = name == "Panel" ? "" : name;
    found.panel = Find<zk::CChatPanel>(hierarchy, name);
    found.header = Find<zk::CLabel>(hierarchy, prefix + "Header");
    for (int i = 0; i < labels; ++i) {
        found.options.push_back(Find<zk::CLabel>(hierarchy, prefix + "Option" + std::to_string(i)));
        EXPECT_TRUE(found.options.back()) << i;
    }
    EXPECT_TRUE(found.panel);
    return found;
}

std::string HeaderCaption(const SLoadedPanel& panel) { return panel.header ? panel.header->GetCaption() : "-"; }

std::vector<std::string> OptionCaptions(const SLoadedPanel& panel) {
    std::vector<std::string> captions;
    for (const auto& label : panel.options) captions.push_back(label ? label->GetCaption() : "-");
    return captions;
}

std::vector<bool> OptionInput(const SLoadedPanel& panel) {
    std::vector<bool> input;
    for (const auto& label : panel.options) input.push_back(label && !label->IsNoInput());
    return input;
}

void Click(const std::shared_ptr<zk::CLabel>& label) {
    ASSERT_TRUE(label);
    label->MouseClick(0, zk::vec2{0.0f, 0.0f});
}

std::vector<std::string> Notes(const zk::TestSupport::LogCapture& log) { return projecttest::LogNotes(log); }

void Frames(zk::CHierarchy& hierarchy, float seconds, float dt) {
    // Whole frames; the small margin keeps float sums from dropping the last.
    const int count = static_cast<int>(seconds / dt + 0.5f);
    for (int i = 0; i < count; ++i) hierarchy.Update(dt);
}

}  // namespace chattest
