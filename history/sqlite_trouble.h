#pragma once
// What went wrong with an SQLite file, in the terms a user can act on; each
// store words it for its own file.

#include <QSqlError>

namespace zevido {

enum class SqliteTrouble { ReadOnly, InUse, Full, Damaged, Other };

// From the driver's error (its extended result code; the low byte is the
// primary one).
SqliteTrouble TroubleOf(const QSqlError& error);

// The five texts of a store, each with %1 for the file.
struct SqliteTroubleTexts {
    const char* context;  // the translation context
    const char* readOnly;
    const char* inUse;
    const char* full;
    const char* damaged;
    const char* other;
};

// The text for `trouble`, translated, with the file put in.
QString TroubleText(const SqliteTroubleTexts& texts, SqliteTrouble trouble, const QString& file);

}  // namespace zevido
