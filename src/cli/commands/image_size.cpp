/*
 * Implements image-size: one path goes to ReadImageSize, and the width and height it finds are
 * printed.
 */
#include "core/support/image_size.h"

#include <ostream>

#include "cli/arg_parser.h"
#include "cli/commands/commands.h"

namespace qv::cli {

int CmdImageSize(const std::vector<std::string>& args, const std::string&, Io& io) {
    ArgParser p(args, {}, {});
    if (!p.ok() || p.positional().size() != 1) {
        io.err << (p.ok() ? "usage: quorvane-cli image-size FILE" : p.error()) << "\n";
        return 1;
    }
    const std::string& path = p.positional()[0];
    const ImageSize size = ReadImageSize(path);
    if (!size.found) {
        io.err << "No image size can be read from \"" << path << "\"\n";
        return 1;
    }
    // The answer is two numbers on one line, e.g. "120 40" for a 120 by 40 image.
    io.out << size.width << " " << size.height << "\n";
    return 0;
}

}  // namespace qv::cli
