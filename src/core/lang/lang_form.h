#pragma once
// A window's translatable texts as the translator sees them: LangForm walks
// them, so the translator itself knows no tool kit.
#include <functional>
#include <string>
#include <vector>

namespace qv {

// The translatable texts of one window, in the order its parts were created:
// the window caption first. walk() hands each text to change and puts back
// what change returns (an unchanged text is left alone).
class LangForm {
public:
    virtual ~LangForm() = default;
    using TextChange = std::function<std::string(const std::string& text)>;
    virtual void walk(const TextChange& change) = 0;
};

}  // namespace qv
