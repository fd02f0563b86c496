#pragma once
// Chats as a designer lays them out, for hierarchies written by the engine's
// writer: a chat "Chat" with its states and options (options guarded by
// has-global-flag conditions), and a chat panel "Panel" with a header label
// "Header" and option labels "Option<i>". Each event of the chat, its states
// and the panel gets a log note that logs "<object>.<event>", so the order
// of triggers and actions can be read from the log.

#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Tests/Support/LogCapture.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace zk {
class CChatPanel;
class CHierarchy;
class CLabel;
}  // namespace zk

namespace actiontest {
class ActionWorld;
}  // namespace actiontest

namespace chattest {

// The has-condition's identifiers of the two boolean global flags.
inline constexpr const char* kFlagSaveIndicator = "134217728";  // "SaveIndicatorScreenShown"
inline constexpr const char* kFlagNewContent = "134217729";     // "NewContentAvailable"
inline constexpr const char* kFlagSaveIndicatorName = "SaveIndicatorScreenShown";
inline constexpr const char* kFlagNewContentName = "NewContentAvailable";

struct SCondition {
    const char* flag;      // identifier
    bool reverse = false;  // "Reverse"
};

struct SOption {
    std::string name;
    std::string text;
    std::string next;  // the state's name; empty: the option ends the chat
    std::vector<SCondition> conditions;
    bool all = false;  // "All conditions must be true"
};

inline SOption Option(std::string name, std::string text, std::string next, std::vector<SCondition> conditions = {},
                      bool all = false) {
    SOption option;
    option.name = std::move(name);
    option.text = std::move(text);
    option.next = std::move(next);
    option.conditions = std::move(conditions);
    option.all = all;
    return option;
}

struct SState {
    std::string name;
    std::string header;
    std::vector<SOption> options;
};

struct SChatLayout {
    std::string start;  // the starting state's name; empty: none
    std::vector<SState> states;
};

struct SPanelLayout {
    int labels = 3;
    bool header = true;
    std::string headerFont = "DejaVuSans-Bold";
    // One font per option label, repeated when shorter than the labels.
    std::vector<std::string> optionFonts = {"DejaVuSans"};
    std::string name = "Panel";
};

// Makes an object of the class under the parent (the root when empty).
using AddObject = std::function<zk::HierarchyObjectPtr(const std::string& className, const std::string& name,
                                                       const zk::HierarchyObjectPtr& parent)>;

// Objects of the action world's hierarchy being written.
AddObject AddTo(actiontest::ActionWorld& world);

// A field by name from text; a reference field naming the target; an entry
// naming the target appended to a list of references.
bool Set(const zk::HierarchyObjectPtr& object, const std::string& field, const std::string& text);
bool Link(const zk::HierarchyObjectPtr& object, const std::string& field, const zk::HierarchyObjectPtr& target);
bool Append(const zk::HierarchyObjectPtr& object, const std::string& field, const zk::HierarchyObjectPtr& target);

// The chat; every state and option is named as laid out.
zk::HierarchyObjectPtr WriteChat(const AddObject& add, const SChatLayout& layout, const std::string& name = "Chat");
zk::HierarchyObjectPtr WritePanel(const AddObject& add, const SPanelLayout& layout);
// A log note under the owner for the event, logging "<tag>.<event>".
void AddEventNote(const AddObject& add, const zk::HierarchyObjectPtr& owner, const std::string& tag,
                  const std::string& event);

// The notes logged so far ("Chat.OnStart", ...), in order.
std::vector<std::string> Notes(const zk::TestSupport::LogCapture& log);

// The loaded object of that name as a T.
template <class T>
std::shared_ptr<T> Find(const std::shared_ptr<zk::CHierarchy>& hierarchy, const std::string& name);

// "Greet" ("chat.greet"): "Ask" ("opt.ask") to "Answer", "Bye" ("opt.bye")
// ends. "Answer" ("chat.answer"): "Again" ("opt.again") to itself, "Leave"
// ("opt.leave") ends. "Secret" ("chat.secret") is reached by nothing.
SChatLayout GreetingChat();

// The loaded panel and its labels.
struct SLoadedPanel {
    std::shared_ptr<zk::CChatPanel> panel;
    std::shared_ptr<zk::CLabel> header;
    std::vector<std::shared_ptr<zk::CLabel>> options;
};
SLoadedPanel FindPanel(const std::shared_ptr<zk::CHierarchy>& hierarchy, int labels, const std::string& name = "Panel");
std::string HeaderCaption(const SLoadedPanel& panel);
std::vector<std::string> OptionCaptions(const SLoadedPanel& panel);
// Which option labels take input (their "No Input" clear).
std::vector<bool> OptionInput(const SLoadedPanel& panel);
// A left click of the label as the widget reports it ("OnClick" and its
// actions).
void Click(const std::shared_ptr<zk::CLabel>& label);

// Frames of the hierarchy, each of dt seconds, for the seconds given.
void Frames(zk::CHierarchy& hierarchy, float seconds, float dt = 0.05f);

}  // namespace chattest

#include "Tests/Support/Game/ProjectWorld.h"

template <class T>
std::shared_ptr<T> chattest::Find(const std::shared_ptr<zk::CHierarchy>& hierarchy, const std::string& name) {
    return projecttest::FindAs<T>(hierarchy, name);
}
