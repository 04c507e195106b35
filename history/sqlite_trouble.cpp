/*
 * Turns the error of a failed SQLite call into one of five causes, and a cause into a translated
 * sentence that names the file. TroubleOf sorts by result code; TroubleText picks the wording from
 * the texts the calling store passes in. Neither keeps any state.
 */
#include "history/sqlite_trouble.h"

#include <QCoreApplication>

namespace zevido {

namespace {

// SQLite's primary result codes that name a cause a user can act on.
enum SqliteCode {
    kBusy = 5,
    kLocked = 6,
    kReadOnly = 8,
    kCorrupt = 11,
    kFull = 13,
    kNotADatabase = 26,
};

}  // namespace

SqliteTrouble TroubleOf(const QSqlError& error) {
    bool ok = false;
    const int code = error.nativeErrorCode().toInt(&ok);
    // The low byte of an extended code is its primary code: 1032 & 0xFF is 8, read-only. A code
    // that is no number becomes -1, which matches no case and ends as Other.
    switch (ok ? code & 0xFF : -1) {
        case kReadOnly:
            return SqliteTrouble::ReadOnly;
        case kBusy:
        case kLocked:
            return SqliteTrouble::InUse;
        case kFull:
            return SqliteTrouble::Full;
        case kCorrupt:
        case kNotADatabase:
            return SqliteTrouble::Damaged;
        default:
            return SqliteTrouble::Other;
    }
}

QString TroubleText(const SqliteTroubleTexts& texts, SqliteTrouble trouble, const QString& file) {
    const char* text = texts.other;
    switch (trouble) {
        case SqliteTrouble::ReadOnly:
            text = texts.readOnly;
            break;
        case SqliteTrouble::InUse:
            text = texts.inUse;
            break;
        case SqliteTrouble::Full:
            text = texts.full;
            break;
        case SqliteTrouble::Damaged:
            text = texts.damaged;
            break;
        case SqliteTrouble::Other:
            break;
    }
    // The chosen text is itself the lookup key, so one without a translation comes back unchanged
    // and still gets the file name.
    return QCoreApplication::translate(texts.context, text).arg(file);
}

}  // namespace zevido
