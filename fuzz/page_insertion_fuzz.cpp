// libFuzzer target: a menu's body code and head tag put into any page.
#include <cstddef>
#include <cstdint>

#include "fuzz_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    qv::fuzz::CheckPageInsertion(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
