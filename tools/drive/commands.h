#pragma once

#include <iosfwd>

#include "app/driver.h"

namespace qf {

/// Runs one line of a script. Blank lines and lines that start with "#" do nothing; a command that
/// fails throws.
void runCommand(Driver& driver, std::string_view line, std::ostream& out);

std::string_view commandsHelp();

}  // namespace qf
