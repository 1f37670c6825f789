#pragma once
// The export run of "/LangExport": the main window writes its texts, then
// every other window is created, shown (so that it exports itself when shown)
// and freed. The run then goes on as usual.
namespace qv {

class TfrmMain;
struct AppEnvironment;

void RunLangExport(TfrmMain& main, const AppEnvironment& env);

}  // namespace qv
