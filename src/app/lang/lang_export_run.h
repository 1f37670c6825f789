#pragma once
// The export run of "/LangExport": the main window writes its texts, then
// every other window is created, shown (so that it exports itself when shown)
// and freed. The run then goes on as usual.
namespace qv {

class MainWindow;
struct AppEnvironment;

void RunLangExport(MainWindow& main, const AppEnvironment& env);

}  // namespace qv
