#pragma once
// "保存" and "导入" of the elevator and door machine parameter pages: the
// page's list into a parameter file, and a file's records into the
// controller (or the door machine), one parameter write each, followed by
// the page's own re-read.
//
// A file is the only backup an engineer has before a board is replaced, so
// neither operation may lose one or hide a half-done job: a save writes a
// new file beside the old one and replaces it only once every record is on
// disk; an import that cannot read its file sends nothing, and one that
// stops early says where.

#include <QString>
#include <functional>
#include <optional>

#include "link/link_context.h"
#include "core/wire/load_reader.h"
#include "core/wire/param_commands.h"
#include "core/params/param_file_codec.h"
#include "pages/params/param_list.h"
#include "ui/ui_services.h"

namespace zevido {

// A parameter file the user chose in the page's file dialog, with its
// complete records (at most `maxRecords` of them are read).
struct ChosenParamFile {
    QString path;
    DecodedParamFile decoded;
};
// None when the user cancelled, and, after saying why, when the file cannot
// be opened or read or holds no record.
std::optional<ChosenParamFile> ChooseParamFile(UiServices& ui, WriteTarget page,
                                               const QString& caption, int maxRecords);

// One record per row: the row's key (its parameter number) and its whole
// value as the controller reported it (a byte row shows only its low byte).
// A list whose read did not end whole (`read`) is saved only when the user
// says so, told what is missing. Nothing happens for an empty list or a
// cancelled dialog; a failure is reported and leaves an existing file as it
// was.
void SaveParams(UiServices& ui, WriteTarget page, const CParamList& list, const LoadResult& read);

// Sends the records of a file, at most one per row of `list`; on board type 1
// the elevator page first needs access. The door machine page never sends
// F0 (the door machine's version and function code). After any write went
// out, `reRead` empties the list and gives the page the focus, so the list
// shows what the controller holds, whether the import went through or not.
void ImportParams(Link& link, UiServices& ui, WriteTarget page, const CParamList& list,
                  const std::function<void()>& reRead);

}  // namespace zevido
