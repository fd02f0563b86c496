// CChat: its fields, its start on the chat panel, its moves and the texts
// it gives the font generator.

#include "Core/Source/GameObjects/PointClick/Chat.h"

#include "Core/Source/GameObjects/PointClick/ChatOption.h"
#include "Core/Source/GameObjects/PointClick/ChatPanel.h"
#include "Core/Source/GameObjects/PointClick/ChatState.h"
#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/TriggerImpl.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FieldTable.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <set>
#include <unordered_set>

namespace zk {

ZK_RTTI_IMPLEMENT(CChat, CHierarchyObject, 0)

CChat::~CChat() = default;

bool CChat::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CChat;
    FieldTable<C> fields(type);
    fields.Field("Starting State", &C::m_StartingState);
    fields.Category("Events");
    for (const char* event : {"OnStart", "OnEnd"}) {
        DeclareTrigger<void (*)()>(type, event);
        fields.Plain("Events", event, kFieldDropDown).DropDown(&ActionClassDropDownProvider);
    }
    fields.Category("");
    return true;
}

bool CChat::Invoke() {
    std::shared_ptr<CChatPanel> panel = CChatPanel::GetInstance();
    if (!panel) {
        LogError(__FILE__, __LINE__, "zk::CChat::Invoke", 0, "Can't find ChatPanel instance!");
        return false;
    }
    const bool started = panel->StartChat(rtti_pointer_cast<CChat>(GetSelf()), GetStartingState());
    if (started) FireOnStart();
    return started;
}

std::shared_ptr<CChatState> CChat::GetStartingState() { return m_StartingState.lock(); }

std::shared_ptr<CChatState> CChat::ChooseOption(const std::shared_ptr<CChatOption>& option) {
    if (!option) return nullptr;
    std::shared_ptr<CChatState> next = option->GetNextState();
    if (!next) FireOnEnd();
    return next;
}

void CChat::FireOnEnd() {
    FireTrigger("OnEnd");
    FireActions("OnEnd");
}

void CChat::GatherFontTexts(std::vector<std::pair<std::string, std::string>>& out) {
    CHierarchyObject::GatherFontTexts(out);
    std::shared_ptr<CChatPanel> panel = CChatPanel::GetInstance();
    if (!panel) {
        LogError(__FILE__, __LINE__, "zk::CChat::GatherFontTexts", 0, "[GatherFontTexts] Can't find ChatPanel instance!");
        return;
    }
    std::string headerFont;
    if (!panel->GetHeaderLabelFont(headerFont)) {
        LogError(__FILE__, __LINE__, "zk::CChat::GatherFontTexts", 0,
                 "[GatherFontTexts] Can't GetHeaderLabelFont from ChatPanel!");
        return;
    }
    std::set<std::string> optionFonts;
    if (!panel->GetOptionLabelFonts(optionFonts)) {
        LogError(__FILE__, __LINE__, "zk::CChat::GatherFontTexts", 0,
                 "[GatherFontTexts] Can't GetOptionLabelFonts from ChatPanel!");
        return;
    }
    // Conditions are not asked: every state a link reaches may be shown.
    std::set<std::string> headers;
    std::set<std::string> texts;
    std::unordered_set<const CChatState*> visited;
    std::vector<std::shared_ptr<CChatState>> stack{GetStartingState()};
    while (!stack.empty()) {
        std::shared_ptr<CChatState> state = std::move(stack.back());
        stack.pop_back();
        if (!state || !visited.insert(state.get()).second) continue;
        headers.insert(state->GetHeaderText());
        for (int i = 0; i < state->GetOptionCount(); ++i) {
            std::shared_ptr<CChatOption> option = state->GetOption(i);
            if (!option) continue;
            texts.insert(option->GetText());
            stack.push_back(option->GetNextState());
        }
    }
    for (const std::string& header : headers) out.emplace_back(headerFont, header);
    for (const std::string& text : texts)
        for (const std::string& font : optionFonts) out.emplace_back(font, text);
}

}  // namespace zk
