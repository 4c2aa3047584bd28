#pragma once

#include <functional>
#include <string>
#include <vector>

namespace qf {

/// One place where the register's text is kept. What cannot be read is empty, and a write that
/// fails is skipped.
struct RegisterPlace {
    std::function<std::string()> read;
    std::function<void(const std::string&)> write;
};

/// The app group alone, or else the files and the store, in the order in which they are read.
std::vector<RegisterPlace> registerPlaces(bool appGroup, bool externalWrite);

/// Whether the register may use the documents and user folders.
bool probeExternalPlaces(bool mayWrite);

/// Writes what the app group holds to the debug output.
void logAppGroupLoad();

/// Most of the register's log lines carry its tag twice.
void logRegister(const std::string& message, bool tagTwice = true);

}  // namespace qf
