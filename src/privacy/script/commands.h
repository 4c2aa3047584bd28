#pragma once

#include <string_view>

#include "privacy/script/value.h"

namespace qf {
class CtrlEU;
}

namespace qf::script {

/// Runs the command texts of a popup script on the interpreter. Commands that break the grammar
/// are skipped; a bad property path throws `PathError`, and a runaway script `Overrun`.
class Commands {
public:
    explicit Commands(CtrlEU& ctrl) : ctrl_(ctrl) {}

    void parseCmdList(std::string_view text);

private:
    void parseCmd(std::string_view piece);
    bool checkCondition(std::string_view text);
    /// Runs one `left=right` command.
    void doResult(std::string_view text);
    /// Runs the built-in command of that name; false when there is none.
    bool try2FindStaticCommand(std::string_view left, std::string_view right);
    Value toValue(std::string_view token);

    CtrlEU& ctrl_;
};

}  // namespace qf::script
