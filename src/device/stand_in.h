#pragma once

#include <string>

#include "runtime/core/bound.h"

namespace qf {

/// How a stand-in answers one kind of request.
enum class Conduct { Works, Fails, Silent };

/// Answers as a native extension does: never from inside the request.
void answerSoon(Conduct conduct, Callback success, Callback failure = {});

/// An identifier in the form of a UUID, made up on first use and kept under that key.
std::string lastingIdentifier(std::string_view key);

}  // namespace qf
