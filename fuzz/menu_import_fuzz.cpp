// libFuzzer target: any bytes as a page or a sitemap to import a menu from.
#include <cstddef>
#include <cstdint>

#include "fuzz_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    qv::fuzz::CheckMenuImport(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
