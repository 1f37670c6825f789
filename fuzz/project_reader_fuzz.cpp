// libFuzzer target: project text of any shape through the reader and writer.
#include <cstddef>
#include <cstdint>

#include "fuzz_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    qv::fuzz::CheckProjectReader(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
