// libFuzzer target: any project text through the menu script writer in
// preview, publish or design mode (chosen by the input's length, so that
// mutations of one input visit all three).
#include <cstddef>
#include <cstdint>

#include "fuzz_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    qv::fuzz::CheckScriptWriter(std::string_view(reinterpret_cast<const char*>(data), size), unsigned(size % 3));
    return 0;
}
