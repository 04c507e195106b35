/*
 * Plays the user for code that opens boxes, file choosers, dialogs and progress displays. Each
 * request is recorded and then answered from a queue the test filled beforehand; an empty queue
 * gives the declining answer. While a box stands open, a guard object holds the frame gate closed
 * and counts the nesting, and the test's hook or dialog script runs inside that span. Progress
 * tasks close the gate for their own lifetime but do not count as nesting.
 */
#include "tests/ui/support/scripted_ui.h"

#include <QPushButton>

#include "link/frame_path.h"

namespace zevido::test {

namespace {
const char kFinished[] = "zevidoScriptFinished";
}

// One box or dialog standing open: the gate closed, the depth counted.
class ScriptedUi::Open {
public:
    explicit Open(ScriptedUi& ui) : m_ui(ui) {
        if (m_ui.m_frames) m_ui.m_frames->CloseGate();
        // The depth is raised before the comparison, so this box counts itself: a confirmation
        // asked from within an open message gives a maximum of 2.
        m_ui.m_maxDepth = std::max(m_ui.m_maxDepth, ++m_ui.m_depth);
    }
    ~Open() {
        --m_ui.m_depth;
        if (m_ui.m_frames) m_ui.m_frames->OpenGate();
    }
    Open(const Open&) = delete;
    Open& operator=(const Open&) = delete;

private:
    ScriptedUi& m_ui;
};

namespace {
class ScriptedProgress : public ProgressTask {
public:
    ScriptedProgress(FramePath* frames, std::vector<int>& values, QStringList& labels, int cancelAt,
                     std::function<void(int)> onValue)
        : m_frames(frames),
          m_values(values),
          m_labels(labels),
          m_cancelAt(cancelAt),
          m_onValue(std::move(onValue)) {
        if (m_frames) m_frames->CloseGate();
    }
    ~ScriptedProgress() override {
        if (m_frames) m_frames->OpenGate();
    }
    void SetValue(int value) override {
        m_values.push_back(value);
        // A negative limit never cancels. With a limit of 3, the values 1, 2, 3 cancel at 3, and a
        // lower value afterwards does not undo it. The flag is set before the hook runs, so the
        // hook already sees the new state.
        if (m_cancelAt >= 0 && value >= m_cancelAt) m_cancelled = true;
        if (m_onValue) m_onValue(value);
    }
    void SetLabel(const QString& label) override { m_labels.push_back(label); }
    bool Cancelled() const override { return m_cancelled; }

private:
    FramePath* m_frames;
    std::vector<int>& m_values;
    QStringList& m_labels;
    int m_cancelAt;
    std::function<void(int)> m_onValue;
    bool m_cancelled = false;
};
}  // namespace

void ScriptedUi::Record(ShownItem::Kind kind, const QString& text, const QString& title,
                        Icon icon) {
    ShownItem item;
    item.kind = kind;
    item.text = text;
    item.title = title;
    item.icon = icon;
    item.waitCursorDepth = m_waitDepth;
    m_shown.push_back(item);
}

QStringList ScriptedUi::Messages() const {
    QStringList texts;
    for (const ShownItem& item : m_shown)
        if (item.kind == ShownItem::Kind::Message) texts << item.text;
    return texts;
}

QStringList ScriptedUi::Dialogs() const {
    QStringList titles;
    for (const ShownItem& item : m_shown)
        if (item.kind == ShownItem::Kind::Dialog) titles << item.text;
    return titles;
}

// Queued answers and the current wait cursor depth survive. No progress task may still be in use
// here, because it writes through references into the lists being emptied.
void ScriptedUi::Clear() {
    m_shown.clear();
    m_progress.clear();
    m_progressLabels.clear();
    m_waitCount = 0;
    // Boxes still open keep counting, so the maximum restarts at the present depth and not at
    // zero.
    m_maxDepth = m_depth;
}

void ScriptedUi::ShowMessage(const QString& text, Icon icon, const QString& title) {
    Open open(*this);
    Record(ShownItem::Kind::Message, text, title, icon);
    if (whileMessageOpen) whileMessageOpen(text);
}

bool ScriptedUi::Confirm(const QString& text, Buttons) {
    Open open(*this);
    Record(ShownItem::Kind::Confirm, text);
    if (m_confirms.empty()) return false;
    bool answer = m_confirms.front();
    m_confirms.pop_front();
    return answer;
}

QString ScriptedUi::GetOpenFileName(const QString& caption, const QString& filter) {
    Open open(*this);
    Record(ShownItem::Kind::OpenFile, caption);
    // Record has just appended the item, so back() is this request; nothing may be recorded in
    // between.
    m_shown.back().filter = filter;
    if (m_openFiles.empty()) return QString();
    QString path = m_openFiles.front();
    m_openFiles.pop_front();
    return path;
}

QString ScriptedUi::GetSaveFileName(const QString& caption, const QString& filter,
                                    const QString& defaultSuffix) {
    return GetSaveFileNameProposing(caption, filter, defaultSuffix, QString());
}

QString ScriptedUi::GetSaveFileNameProposing(const QString& caption, const QString& filter,
                                             const QString&, const QString& proposedName) {
    Open open(*this);
    Record(ShownItem::Kind::SaveFile, caption);
    m_shown.back().filter = filter;
    m_shown.back().proposedName = proposedName;
    if (m_saveFiles.empty()) return QString();
    QString path = m_saveFiles.front();
    m_saveFiles.pop_front();
    return path;
}

int ScriptedUi::RunDialog(QDialog& dialog) {
    Open open(*this);
    Record(ShownItem::Kind::Dialog, dialog.windowTitle());
    // Clears the mark of an earlier run, so that a dialog used twice is not taken for finished the
    // second time.
    dialog.setProperty(kFinished, false);
    QMetaObject::Connection done = QObject::connect(
        &dialog, &QDialog::finished, &dialog, [&dialog] { dialog.setProperty(kFinished, true); });
    if (!m_dialogs.empty()) {
        // The script leaves the queue before it runs, so a dialog opened from inside it takes the
        // next script.
        DialogScript script = std::move(m_dialogs.front());
        m_dialogs.pop_front();
        script(dialog);
    }
    // A script that leaves the dialog open, or no script at all, ends in a rejection, so the
    // caller always gets a result.
    if (!Finished(dialog)) dialog.reject();
    QObject::disconnect(done);
    return dialog.result();
}

void ScriptedUi::BeginWaitCursor() {
    ++m_waitDepth;
    ++m_waitCount;
}

void ScriptedUi::EndWaitCursor() {
    if (m_waitDepth > 0) --m_waitDepth;
}

std::unique_ptr<ProgressTask> ScriptedUi::BeginProgress(const QString& label, int, bool) {
    Record(ShownItem::Kind::Progress, label);
    m_progress.emplace_back();
    m_progressLabels.emplace_back();
    int cancelAt = -1;
    if (!m_cancelAt.empty()) {
        cancelAt = m_cancelAt.front();
        m_cancelAt.pop_front();
    }
    // The task gets its own copy of the hook; setting another one later affects only tasks begun
    // after that.
    return std::make_unique<ScriptedProgress>(m_frames, m_progress.back(), m_progressLabels.back(),
                                              cancelAt, onProgressValue);
}

bool Finished(const QDialog& dialog) {
    return dialog.property(kFinished).toBool();
}

void Click(QDialog& dialog, const char* name) {
    QPushButton* button = dialog.findChild<QPushButton*>(QString::fromLatin1(name));
    // An unknown name is passed over silently; if nothing else closes the dialog, RunDialog then
    // rejects it.
    if (button) button->click();
}

}  // namespace zevido::test
