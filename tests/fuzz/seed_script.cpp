// Prints the menu data script of a project file in one mode (preview,
// publish or design), for the check that every seed's script parses as
// JavaScript.
#include <cstring>
#include <iostream>
#include <string>

#include "core/script/menu_script_writer.h"
#include "core/support/file_io.h"
#include "core/support/text.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: seed_script PROJECT preview|publish|design\n";
        return 2;
    }
    std::string text, error;
    if (!qv::ReadWholeFile(argv[1], text, error)) {
        std::cerr << error << "\n";
        return 1;
    }
    qv::ScriptWriterSettings settings;
    settings.installFolder = "/opt/quorvane/";
    const std::string mode = argv[2];
    settings.flags = mode == "publish" ? qv::PublishMode : qv::PreviewMode | (mode == "design" ? qv::DesignMode : 0u);
    if (mode == "publish") settings.imagePath = "images/";
    std::cout << qv::JoinLinesCrLf(qv::MenuScriptWriter::fromText(text, settings)->buildScript());
    return 0;
}
