#pragma once
// The run-time's own images in the installation's res folder that icon and
// arrow fields offer beside Browse. A field that names one is saved with the
// "<res>\" marker, so the project shows it on any installation.
namespace qv {

inline constexpr const char* kBuiltInImages[] = {
    "chevron-down-light.png", "chevron-down-dark.png", "chevron-right-light.png", "chevron-right-dark.png",
    "pill-accent.svg",        "pill-soft.svg",         "arrow.gif",
};

}  // namespace qv
