// A shared library the dynamic-library tests load by absolute path.
extern "C" __attribute__((visibility("default"))) int ZarnelProbeAnswer() { return 42; }
