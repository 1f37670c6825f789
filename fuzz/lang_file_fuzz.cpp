// libFuzzer target: language files of any size and content through the INI
// reader, the escaping and the drop-down item splitting.
#include <cstddef>
#include <cstdint>

#include "fuzz_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    qv::fuzz::CheckLangFile(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
