#pragma once
// Names under which a project is saved.
#include <string>
#include "core/lang/default_texts.h"

namespace qv {


// The name a project chosen in the save dialog is written to: kept when its
// extension is exactly ".qvx" (letter case counts), otherwise stripped of
// trailing dots and given ".qvx" ("top." -> "top.qvx", "top.QVX" -> "top.QVX.qvx").
std::string ProjectSaveName(const std::string& chosen);

}  // namespace qv
