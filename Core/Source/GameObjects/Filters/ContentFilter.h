#pragma once
// CContentFilter: shows its subtree only in one edition of the game. Inside a
// project, "Content Type" 0 lets the children through in the standard
// edition and 1 in the collector's edition (the project's "is_ce"); any
// other value hides them everywhere. Outside a project the children follow
// their own visibility. Asked anew at every visibility question.

#include "Core/Source/HierarchyAndObjects/HierarchyObject2D.h"

#include <cstdint>

namespace zk {

class CContentFilter : public CHierarchyObject2D {
    ZK_RTTI_CLASS(CContentFilter)

public:
    static constexpr int32_t kStandardEdition = 0;
    static constexpr int32_t kCollectorsEdition = 1;

    CContentFilter() = default;
    ~CContentFilter() override;

    bool IsVisible() override;

    int32_t m_ContentType = kStandardEdition;  // "Content Type"
};

}  // namespace zk
