#pragma once
// CGameContentFilter: a widget visible in one kind of game content. At every
// location enter it sets its own Visible flag: on when the project's current
// content kind (4 without a content) equals "Content Type", off otherwise,
// both turned round by "Invert function". Without a project nothing
// matches, so it shows only when inverted. Between enters a change of
// content has no effect.

#include "Core/Source/Widgets/Widget.h"

#include <cstdint>

namespace zk {

class CGameContentFilter : public CWidget {
    ZK_RTTI_CLASS(CGameContentFilter)

public:
    CGameContentFilter() = default;
    ~CGameContentFilter() override;

    void EnterLocation() override;

    int32_t m_ContentType = 0;      // "Content Type"
    bool m_InvertFunction = false;  // "Invert function"
};

}  // namespace zk
