#pragma once
// The files of zevido-cli's parameter commands. Everything a file can fail
// for is found before the line is asked anything: the file `params write`
// sends is read (its size first, never more than its format's limit) and
// checked by itself (stage 1 of core/params/param_file_check.h); the files
// `params read` writes have their folders checked, and each is written as a
// new file that replaces the old one only once it is whole.

#include <QFileInfo>
#include <QString>
#include <string>

#include "core/params/param_file_check.h"

namespace zevido::cli {

// A parameter file read and checked by itself.
struct ParamFileInput {
    std::string path;
    ParamFileFormat format = ParamFileFormat::Records;
    ParamFileCheck shape;  // stage 1, passed
};

// Reads the file at `path` (a *.F, zevido-cli's CSV by its name or its
// heading, any other name by its content) and checks it by itself; kExitOk,
// or kExitBadFile said on standard error.
int LoadParamFile(const std::string& path, ParamFileInput* input);

// A file `params read` may write: no directory, not read-only, in a folder
// that is there and may be written; kExitOk, or kExitBadFile said on
// standard error.
int CheckOutputFile(const std::string& path);

// Writes `bytes` as a new file beside `path` that takes its place only once
// every byte is on disk; on failure nothing is left behind and an old file
// stays as it was. False, with `why`, on failure.
bool SaveWhole(const std::string& path, const std::string& bytes, std::string* why);

// zevido-cli's words for a check that did not pass: what the file is, and
// why it is not written.
QString CheckText(const std::string& path, const ParamFileCheck& check);

// Why a file cannot be read, found before it is opened so that the reason
// is in the run's language: no such file, a directory, no permission; empty
// when none of these.
QString ReadRefusal(const QFileInfo& info);

}  // namespace zevido::cli
