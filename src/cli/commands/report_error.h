#pragma once
// Runs a command body and turns any failure into one line on stderr and exit code 1.
#include <exception>
#include <new>
#include <ostream>
#include <string>

#include "cli/cli.h"

namespace qv::cli {

// The first line of a message: the contract is one line per failure.
inline std::string FirstLine(const std::string& message) {
    return message.substr(0, message.find_first_of("\r\n"));
}

template <typename Body>
int RunReportingErrors(Io& io, Body&& body) {
    try {
        return body();
    } catch (const std::bad_alloc&) {
        io.err << "Not enough memory to finish the command.\n";
    } catch (const std::exception& e) {
        io.err << FirstLine(e.what()) << "\n";
    } catch (...) {
        io.err << "unexpected failure\n";
    }
    return 1;
}

}  // namespace qv::cli
