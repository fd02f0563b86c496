// CLocationSwitcher: its "Is On Diary Map" bit, the marks its constructor
// sets and its back-cursor test.

#include "Core/Source/GameObjects/Switchers/LocationSwitcher.h"

#include "Core/Source/Cursor/CursorDescription.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CLocationSwitcher, CHierarchySwitcher, 0)

namespace {

constexpr int kLocationSwitcherNavBackCursorType = 11;

}  // namespace

bool CLocationSwitcher::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CLocationSwitcher;
    FieldTable<C> fields(type);
    fields.Category("Logic");
    fields.Bit("Is On Diary Map", &C::m_BoolFields, kIsOnDiaryMapBit);
    fields.Category("");
    return true;
}

CLocationSwitcher::CLocationSwitcher() noexcept {
    m_BoolFields |= kIsOnDiaryMapBit;
    // A tap on a location switcher first shows its touch hint.
    m_TwoTapOnTouch = 1;
}

bool CLocationSwitcher::HasBackCursor() {
    return GetCursorName() == GetCursorTypeName(kLocationSwitcherNavBackCursorType);
}

}  // namespace zk
