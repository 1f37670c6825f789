// libFuzzer target: picture headers of any shape through the image size reader.
#include <cstddef>
#include <cstdint>

#include "fuzz_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    qv::fuzz::CheckImageSizeReader(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
