#pragma once
// Where zevido-cli gets the controller's password: the first line of a file,
// or the terminal with its echo off. Never the command line, and the
// password is never printed or stored.

#include <optional>
#include <string>

namespace zevido::cli {

// The first line of `path` without its line end; none, with `why`, when it
// cannot be read (a directory, no such file, no permission).
std::optional<std::string> ReadPasswordFile(const std::string& path, std::string* why);

// Asks on the controlling terminal (/dev/tty) without echo; none when there
// is no terminal.
std::optional<std::string> AskPasswordOnTerminal(const std::string& prompt);

// A yes/no question on the terminal; false without a terminal.
bool AskOnTerminal(const std::string& question);

// True when standard error is a terminal (progress goes there).
bool ProgressToTerminal();

}  // namespace zevido::cli
