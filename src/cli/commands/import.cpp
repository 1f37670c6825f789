/*
 * Implements import: the one positional argument is a page or a sitemap, ImportMenusFromFile finds
 * its menus, and one is picked, either the only one or the one named by --menu. The chosen menu
 * becomes the text of a new project written to -o, styled by a template project when --template is
 * given. When several menus are found and none is picked, they are listed by number and nothing is
 * written.
 */
#include <ostream>

#include "cli/arg_parser.h"
#include "cli/commands/commands.h"
#include "cli/commands/menu_project.h"
#include "cli/commands/report_error.h"
#include "core/import/menu_import.h"
#include "core/lang/messages.h"
#include "core/project/project_reader.h"
#include "core/support/file_io.h"
#include "core/support/text.h"

namespace qv::cli {

namespace {

// Sitemap messages take the description and item count as %1 and %2; page messages take the
// description, the source line and the item count as %1, %2 and %3.
std::string MenuLine(const ImportedMenu& menu, ImportKind kind) {
    const std::string items = std::to_string(CountItems(menu.items));
    std::string text = kind == ImportKind::Sitemap ? MessageText(Msg::ImportSitemapEntry)
                                                   : MessageText(Msg::ImportMenuEntry);
    if (kind == ImportKind::Sitemap) {
        text = ReplaceAll(ReplaceAll(text, "%1", menu.description), "%2", items);
    } else {
        text = ReplaceAll(ReplaceAll(ReplaceAll(text, "%3", items), "%2", std::to_string(menu.line)), "%1",
                          menu.description);
    }
    return text;
}

}  // namespace

int CmdImport(const std::vector<std::string>& args, const std::string& installDir, Io& io) {
    ArgParser p(args, {"-o", "--menu", "--template"}, {"--footer"});
    if (!ParsedWithProject(p, kImportUsage, io)) return 1;
    if (!p.has("-o")) {
        io.err << "option -o OUT.qvx is required\n";
        return 1;
    }
    // chosen stays 0 without --menu; ParseNumberOption already rejects negatives and non-numbers.
    long chosen = 0;
    if (p.has("--menu") && (!ParseNumberOption("--menu", p.value("--menu"), chosen, io))) return 1;

    const std::string source = p.positional()[0];
    const ImportResult found = ImportMenusFromFile(source, p.has("--footer"));
    if (!found.ok()) {
        io.err << ImportFailureMessage(found, source) << "\n";
        return 1;
    }
    const size_t count = found.menus.size();
    // A single menu is imported without --menu; the numbered list goes to out and the request to
    // err, with exit code 1.
    if (!p.has("--menu") && count > 1) {
        // Several menus: they are listed, and the user picks one by its number.
        for (size_t i = 0; i < count; ++i) io.out << i + 1 << "  " << MenuLine(found.menus[i], found.kind) << "\n";
        io.err << source << " holds " << count << " menus; choose one with --menu N\n";
        return 1;
    }
    // With 3 menus, "--menu 0" and "--menu 4" fail and "--menu 2" picks index 1.
    if (p.has("--menu") && (chosen < 1 || size_t(chosen) > count)) {
        io.err << "option --menu needs a number from 1 to " << count << ", not \"" << p.value("--menu") << "\"\n";
        return 1;
    }
    const ImportedMenu& menu = found.menus[p.has("--menu") ? size_t(chosen - 1) : 0];

    // The template test, building the text and writing run inside RunReportingErrors, so an
    // exception there becomes one error line.
    return RunReportingErrors(io, [&] {
        ImportLook look = DefaultImportLook();
        if (p.has("--template")) {
            const std::string templatePath = p.value("--template");
            if (!IsProjectFile(templatePath)) {
                io.err << kInvalidProjectMessage << "\n";
                return 1;
            }
            // The template's look replaces the default one only after the template passes the same
            // IsProjectFile test as check.
            look = TemplateImportLook(templatePath, installDir);
        }
        std::string error;
        const std::string out = p.value("-o");
        if (!WriteFileAtomically(out, ImportedProjectText(menu, look, installDir), error)) {
            io.err << error << "\n";
            return 1;
        }
        io.out << "imported " << MenuLine(menu, found.kind) << " into " << out << "\n";
        return 0;
    });
}

}  // namespace qv::cli
