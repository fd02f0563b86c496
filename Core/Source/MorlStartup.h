#pragma once
// The entries a host uses to bring the engine root up and down: CreateMorl
// builds the root from the host's description (the root, or null with the
// failure reason in GetInitFailureReason), DestroyMorl finalises it.

namespace zk {

class IMorl;
struct HostDescription;

void CreateMorl(IMorl** root, HostDescription* description);
void DestroyMorl();

}  // namespace zk
