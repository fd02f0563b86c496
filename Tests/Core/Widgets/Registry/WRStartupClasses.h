#pragma once
// Classes: CWRQueuedFirst, CWRQueuedLater
// A widget class registered, in its unit, before its own base (as the panel
// comes before the widget in the engine's unit), and what the class's static
// type information held while the unit was still being initialised.

#include "Core/Source/Widgets/Widget.h"

namespace wrtest {

using namespace zk;

class CWRQueuedLater : public CWidget {
    ZK_RTTI_CLASS(CWRQueuedLater)

private:
    float m_Level = 0.5f;
};

class CWRQueuedFirst : public CWRQueuedLater {
    ZK_RTTI_CLASS(CWRQueuedFirst)

private:
    float m_Depth = 2.0f;
};

// What CWRQueuedLater::GetStaticTypeInfo() answered during static
// initialisation: just before the class's registration line ran, and just
// after it.
struct SStaticTypeProbe {
    bool filled = false;
    bool registered = false;
};
SStaticTypeProbe ProbeBeforeRegistration();
SStaticTypeProbe ProbeAfterRegistration();

}  // namespace wrtest
