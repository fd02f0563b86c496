#pragma once
// The start-up steps that depend on the build the game runs as (its load
// information): the simulated build's tags, the high-resolution choice with
// its packages, the fonts of the build's resource set and the renderer's
// settings. Each step asks the root for the services it needs and does
// nothing when they are absent.

#include <cstdint>

namespace zk {

class CMorl;
class IProfileManager;
struct HostDescription;

namespace StartupSteps {

// Simulates the described build: the load information is configured from
// the build for the described profile and language, and the porting manager
// gets the preferred tags (the resource set's own when it marks them valid,
// else the build's). True when the simulation is enabled.
bool SimulateBuild(CMorl& root, const HostDescription& description);

// The high-resolution target height and the build's packages. When the
// device could show high resolution but the player switched it off, the load
// information is read again from the main package, so that it chooses the
// resource set for the standard-resolution device.
void ApplyBuildProfiles(CMorl& root, IProfileManager& profiles, int32_t& hdTargetHeight);

// The fonts: the font script and generation scale of the build's resource
// set and the file system's language when the build is known; otherwise the
// engine's and the game's default scripts.
void InitializeFonts(CMorl& root);

// After the renderer exists: the host's renderer setting (cleared when
// atlases are on) and, for a build whose fonts are not in the engine's
// baked texture format, the renderer flag that makes fonts generate their
// glyphs from the face files.
void ConfigureRenderer(CMorl& root, HostDescription& description);

// The renderer flag named above.
inline constexpr uint32_t kRendererFlagGenerateFonts = 0x8000;

}  // namespace StartupSteps

// Registers every class type record queued by the units' initialisers that
// is not registered yet, so that each class is found by name before anything
// is loaded; answers how many were registered by this call.
int RegisterAllClasses();

// Touches once each class of the scene-objects unit on the root's class
// list (MorlUnitClasses.cpp); the root's initialisation calls it after the
// classes are registered.
void TouchObjectsUnitClasses();

}  // namespace zk
