#pragma once
// Classes: CWFWidget, CWFPanel, CWFEar
// Helpers of the fader and highlighter tests: a widget and a panel that note
// their fade hooks in a journal (and can start a fade from one), and a
// listener that notes the events it hears there.

#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Widgets/Panel.h"
#include "Core/Source/Widgets/Widget.h"

#include <memory>
#include <string>
#include <vector>

namespace widgetfadetest {

using namespace zk;

// Hooks and events in the order they ran: "hook OnFadeInFinished",
// "event OnFadeOutFinished", ...
std::vector<std::string>& Journal();

// What a hook does besides noting itself: start a fade of that many
// seconds (in from the fade-out hook, out from the fade-in hook).
struct SHookFade {
    bool inFromFadeOut = false;
    bool outFromFadeIn = false;
    float seconds = 1.0f;
};

class CWFWidget : public CWidget {
    ZK_RTTI_CLASS(CWFWidget)

public:
    void OnFadeInFinished() override;
    void OnFadeOutFinished() override;

    SHookFade m_HookFade;
};

class CWFPanel : public CPanel {
    ZK_RTTI_CLASS(CWFPanel)

public:
    void HighlighterEnded() override;
    bool IsTextureTiled() const override { return m_TiledTexture; }

    bool m_TiledTexture = false;
};

// Named after the event it listens to; notes it in the journal.
class CWFEar : public CHierarchyObject {
    ZK_RTTI_CLASS(CWFEar)

public:
    void Hear() { Journal().push_back("event " + GetName()); }
};

template <class T>
std::shared_ptr<T> As(const HierarchyObjectPtr& object) {
    return object ? rtti_pointer_cast<T>(std::static_pointer_cast<CRttiClass>(object)) : nullptr;
}

// Connects the source's event to a new ear named after the event.
bool Listen(CHierarchy& map, const std::shared_ptr<CRttiClass>& source, const std::string& event);

}  // namespace widgetfadetest
