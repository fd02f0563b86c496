// The low-level renderer factory: one row per back end, chosen by name.

#include "NewRenderer/Source/LowLevel/Null/NullRenderer.h"

namespace zk {

namespace {

struct SBackEndRow {
    const char* name;
    BackEndMaker make;
    bool fixed;  // built into the renderer; a module cannot replace it
};

std::shared_ptr<IRenderer> MakeNullRenderer() { return std::make_shared<cNullRenderer>(); }

SBackEndRow g_backEnds[] = {
    {kBackEndNullName, &MakeNullRenderer, true},
    // Filled by the device back end's module when it is linked.
    {kBackEndDeviceName, nullptr, false},
};

SBackEndRow* FindBackEnd(const std::string& name) {
    for (SBackEndRow& row : g_backEnds)
        if (name == row.name) return &row;
    return nullptr;
}

}  // namespace

bool SetBackEndMaker(const std::string& backEnd, BackEndMaker maker) {
    SBackEndRow* row = FindBackEnd(backEnd);
    if (!row || row->fixed) return false;
    row->make = maker;
    return true;
}

std::shared_ptr<IRenderer> CreateLowLevelRenderer(const std::string& backEnd) {
    const SBackEndRow* row = FindBackEnd(backEnd);
    return row && row->make ? row->make() : nullptr;
}

}  // namespace zk
