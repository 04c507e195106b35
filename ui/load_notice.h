#pragma once
// The in-place word of a load that did not end whole: which items it lacks
// and why, or that the user stopped it. It stays until the next load, so
// that a short list never passes for a whole one. Its line is kept even
// while empty, so that showing it moves nothing under the mouse.

#include <functional>

#include "core/wire/load_reader.h"
#include "ui/wrap_label.h"

namespace zevido {

class CLoadNotice : public CWrapLabel {
    Q_OBJECT
public:
    explicit CLoadNotice(QWidget* parent = nullptr);

    // Says how `result` ended, naming missing items through `name`; a
    // complete load clears the notice.
    void ShowResult(const LoadResult& result, const std::function<QString(int item)>& name);
    // A load that read nothing at all: `what` says what was not read.
    void ShowNothingRead(const QString& what);
    void Clear();
    bool Showing() const { return !text().isEmpty(); }
};

// The words of an incomplete or stopped load, for a notice or a question:
// "读取不完整：缺少 F30, F31（无应答）".
QString LoadResultText(const LoadResult& result, const std::function<QString(int item)>& name);

}  // namespace zevido
