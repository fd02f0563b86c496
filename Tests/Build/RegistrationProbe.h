#pragma once
// Registry the probe module's static initialisers write into; defined in the
// test executable.
void RegisterProbeClass(const char* name);
