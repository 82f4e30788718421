/*
 * Describes the ComputeValue module to the host: a minimal edition whose one trigger, listed as
 * unregistered, does nothing.
 */
#include "base/module.h"

namespace sortie::compute_value {
namespace {

constexpr Trigger kUnregistered[] = {{1, DoNothing}};

}  // namespace

extern const Module kModule{
    .name = "ComputeValue",
    .identity = "f6b740af-a74e-4814-b961-e3c3b56bb57b",
    .edition = Edition::kMinimal,
    .unregistered = kUnregistered,
};

}  // namespace sortie::compute_value
