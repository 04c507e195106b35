#pragma once
// "保存" and the file side of "导入" of the elevator and door machine
// parameter pages: the page's list into a parameter file, and the choice and
// check of a file to import (the writes are the compare view's, see
// param_page_tools.h).
//
// A file is the only backup an engineer has before a board is replaced, so
// a save may never lose one: it writes a new file beside the old one and
// replaces it only once every record is on disk. A file that cannot be read
// or fails its check sends nothing.

#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "link/link_context.h"
#include "core/wire/load_reader.h"
#include "core/wire/param_commands.h"
#include "core/params/param_file_check.h"
#include "core/params/param_file_codec.h"
#include "pages/params/param_list.h"
#include "ui/ui_services.h"

namespace zevido {

// A parameter file the user chose in the page's file dialog, checked before
// anything is sent (core/params/param_file_check.h): the records to write,
// only numbers `list` has, never the door machine's F0.
struct ChosenParamFile {
    QString path;
    std::vector<ParamRecord> records;
};
// None when the user cancelled, and, after saying why, when the file cannot
// be read or fails its check. A file that is another list's (another board
// type's set, the other page's file, a partial one) is named for what it
// looks like, and used only when the user then says go on. A file past a
// few KB is refused without being read.
std::optional<ChosenParamFile> ChooseParamFile(UiServices& ui, WriteTarget page,
                                               const QString& caption,
                                               const ParamFileList& list);

// One record per row: the row's key (its parameter number) and its whole
// value as the controller reported it (a byte row shows only its low byte).
// A list whose read did not end whole (`read`) is saved only when the user
// says so, told what is missing. Nothing happens for an empty list or a
// cancelled dialog; a failure is reported and leaves an existing file as it
// was.
void SaveParams(UiServices& ui, WriteTarget page, const CParamList& list, const LoadResult& read);

}  // namespace zevido
