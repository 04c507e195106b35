#include "cli/password_input.h"

#include <fstream>

namespace zevido::cli {

std::optional<std::string> ReadPasswordFile(const std::string& path) {
    std::ifstream file(path);
    if (!file) return std::nullopt;
    std::string line;
    if (!std::getline(file, line)) return std::string();
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
}

}  // namespace zevido::cli
