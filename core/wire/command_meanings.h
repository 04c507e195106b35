#pragma once
// What each class and command character pair means, in a few words, for the
// traffic monitor and the command-line tool's messages.

#include <string>

namespace zevido {

struct CommandMeaning {
    char cls;
    char cmd;  // 0: any command of the class (the fault event)
    char sub;  // third character ('F','R' resets); 0: any
    const char* text;
};

// The table, in its own file; ends with an entry whose cls is 0.
extern const CommandMeaning kCommandMeanings[];

struct CommandName {
    std::string code;     // "A3", "FR3", "E0"; empty for a frame too short to say
    std::string meaning;  // "呼梯查询"; empty when the pair is unknown
};

// Names the frame `frame` (STX at position 0; positions 3, 4 and, for the
// reset class, 5). `isRequest`: the third character of 'F','R' names the
// reset only in a request (in a reply it is a status).
CommandName NameCommand(const std::string& frame, bool isRequest);

}  // namespace zevido
