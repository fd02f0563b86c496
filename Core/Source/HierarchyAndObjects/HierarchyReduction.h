#pragma once
// What the build step leaves of a hierarchy, for the build report, and the
// totals over every hierarchy built since the process started.

#include <cstdint>
#include <string>

namespace zk {

struct SHierarchyBuildReport {
    std::string name;
    int kept = 0;                  // alive after the reduction, minus plainKeys
    int removed = 0;               // removed by the reduction, plus plainKeys
    int exactPanels = 0;           // exactly CPanel
    int panels = 0;                // CPanel or derived
    int panelsWithoutTexture = 0;  // exact panels with an empty "Texture Name"
    int actions = 0;
    int conditions = 0;
    int plainKeys = 0;     // keys folded into their tracks' data
    int extendedKeys = 0;  // keys under an extended scenario
};

struct SHierarchyBuildTotals {
    int removed = 0;
    int seen = 0;
};

// Never reset: every BuildHierarchy call adds to them.
SHierarchyBuildTotals GetHierarchyBuildTotals();

}  // namespace zk
