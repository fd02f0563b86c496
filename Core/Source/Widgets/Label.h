#pragma once
// CLabel: the ordinary label of data files. It can pass the text it clamps
// to a "Next label", which shows it in place of its own caption.

#include "Core/Source/Widgets/BaseLabel.h"
#include "Include/Reference/ReferencePtr.h"

#include <memory>

namespace zk {

class CLabel : public CBaseLabel {
    ZK_RTTI_CLASS(CLabel)

public:
    // noexcept: the reflected factories create labels with a plain new.
    CLabel() noexcept = default;

    // The label "Next label" names while it lives and is a CLabel.
    std::shared_ptr<CBaseLabel> GetNextLabel() override;

    const reference_ptr<CLabel>& GetNextLabelReference() const { return m_NextLabel; }

protected:
    reference_ptr<CLabel> m_NextLabel;  // "Next label"
};

}  // namespace zk
