#pragma once
// The texts of the core tables as the interface shows them. The core keeps
// them in Chinese, and everything that decides by text (the bit-field label
// choice, fault text ids, byte comparisons) uses those; only what is shown
// is looked up here, in the translation of the current language.

#include <QString>
#include <string>

namespace zevido {

// Text `id` of the string table (parameter, status line and fault texts).
QString ShownText(int id);

// The explanation of fault event `code` ("32") as the recorder keeps it:
// `kept` is the string table's Chinese, trimmed. Shown is the entry of the
// board type's fault texts that holds it (either record form of board type
// 0), trimmed the same way; `kept` itself when none does.
QString ShownFaultText(const std::string& code, int boardType, const std::string& kept);

// A text of the status page (pages/monitor/status_texts.h).
QString ShownStatusText(const char* text);

// A label of the bit-field editor (pages/params/bit_labels.h).
QString ShownBitLabel(const std::string& label);

// A row label of the shaft data page (pages/monitor/shaft_data.h).
QString ShownShaftLabel(const std::string& label);

// The meaning of a command (link/command_meanings.h) and the traffic
// monitor's direction, checksum and no-reply texts (link/traffic_record.h).
QString ShownCommandMeaning(const std::string& meaning);
QString ShownTrafficText(const std::string& text);

// A floor display code's text (pages/params/display_codes.h): digits and
// letters stay, the Chinese ones are translated.
QString ShownDisplayCode(const std::string& text);

}  // namespace zevido
