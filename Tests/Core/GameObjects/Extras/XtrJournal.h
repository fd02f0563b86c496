#pragma once
// Classes: CXtrRecordAction, CXtrCreationProbe
// What the extras tests hear, in firing order, in one journal shared with a
// trigger log: the pages' triggers ("<page>.<event>") and, from a recording
// action placed under an event entry, "<page>.<event> actions [<fade>]",
// with the fade the page was in when its actions ran. A probe widget placed
// in a credits template notes, each time a copy of it is loaded, whether
// the engine root's object-creation flag was raised.

#include "Core/Source/GameObjects/Actions/ActionLogic.h"
#include "Core/Source/Widgets/Widget.h"

#include <memory>
#include <string>
#include <vector>

namespace zk {
class CHierarchyObject;
}  // namespace zk

namespace xtrtest {

using Journal = std::vector<std::string>;

// The journal the recording actions and probes write into while one is
// current (see JournalScope).
class JournalScope {
public:
    JournalScope();
    ~JournalScope();
    JournalScope(const JournalScope&) = delete;
    JournalScope& operator=(const JournalScope&) = delete;
    const std::shared_ptr<Journal>& Shared() const { return m_Journal; }
    Journal Take();

private:
    std::shared_ptr<Journal> m_Journal;
};

// "-" without a running fade, else "in" or "out" and the duration in
// seconds to one decimal of a fade not stepped yet ("none" when the widget
// is already where the fade goes).
std::string FadeOf(zk::CWidget& widget);

class CXtrRecordAction : public zk::CActionLogic {
    ZK_RTTI_CLASS(CXtrRecordAction)
public:
    // Its name: "<event>_XtrRecord".
    static constexpr const char* kNameSuffix = "_XtrRecord";
    CXtrRecordAction() = default;

protected:
    bool DoFireAction() override;
};

class CXtrCreationProbe : public zk::CWidget {
    ZK_RTTI_CLASS(CXtrCreationProbe)
public:
    CXtrCreationProbe() noexcept = default;
    void OnLoad() override;
};

}  // namespace xtrtest
