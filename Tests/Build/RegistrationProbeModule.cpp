#include "Tests/Build/RegistrationProbe.h"

namespace {
struct Registrar {
    explicit Registrar(const char* name) { RegisterProbeClass(name); }
};
// Nothing references these objects: only whole-archive linking keeps them.
const Registrar g_first("ProbeFirst");
const Registrar g_second("ProbeSecond");
}  // namespace
