#pragma once
// zevido-cli's exit codes: one for each kind of failure a script may want to
// tell apart.

namespace zevido::cli {

enum ExitCode {
    kExitOk = 0,
    kExitFailure = 1,        // the controller refused or could not do the command
    kExitUsage = 2,          // bad command line
    kExitNoPort = 3,         // no port given or stored, or it does not open
    kExitNoAnswer = 4,       // the controller (or door machine) does not answer
    kExitAccessRefused = 5,  // no password, a wrong one, or the login was refused
    kExitBadFile = 6,  // a file that cannot be read, is not a parameter file, or cannot be written
    kExitNotConfirmed = 7,  // a write the read-back does not confirm
    kExitDeclined = 8,      // the question was answered no, or asked without a terminal
    kExitInterrupted = 9,   // Ctrl+C (or SIGTERM) stopped a write after the parameter in flight
    kExitServer = 10,       // the shared history server cannot be reached or refuses
};

}  // namespace zevido::cli
