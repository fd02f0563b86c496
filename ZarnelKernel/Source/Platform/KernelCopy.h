#pragma once
// Which copy of the kernel a translation unit belongs to. The build compiles
// the kernel sources twice: with ZK_NS=zk for the engine and ZK_NS=zkprv
// (ZK_PRIVATE_COPY=1) for the cross-promotion library's private copy. Every
// kernel symbol lives inside namespace ZK_NS so the two copies link side by
// side without sharing any state.

#ifndef ZK_NS
#define ZK_NS zk
#endif
#ifndef ZK_PRIVATE_COPY
#define ZK_PRIVATE_COPY 0
#endif

#define ZK_STRINGIFY_IMPL(x) #x
#define ZK_STRINGIFY(x) ZK_STRINGIFY_IMPL(x)
// "zk" or "zkprv": used to compose qualified function names in log lines.
#define ZK_NS_STR ZK_STRINGIFY(ZK_NS)

namespace ZK_NS {
// Compile-time switch for the few places where the copies differ.
inline constexpr bool kPrivateCopy = ZK_PRIVATE_COPY != 0;
}  // namespace ZK_NS
