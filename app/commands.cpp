/*
 * Serves the Commands table: finds a command's row, picks its menu words by language and lays out
 * the key list for --help.
 */
#include "commands.h"

#include <algorithm>

namespace commands {

const CommandEntry& entryOf(Command command) {
    // The result is dereferenced unchecked, so every Command needs a row in Commands.
    return *std::find_if(Commands.begin(), Commands.end(),
                         [command](const CommandEntry& e) { return e.command == command; });
}

std::string_view wordsOf(const CommandEntry& entry, pictures::Language language) {
    return language == pictures::Language::English ? entry.english : entry.czech;
}

std::string keysHelp() {
    std::string help = "Keys (also in the menu that a right-click on the display opens):\n";
    for (const CommandEntry& entry : Commands) {
        if (entry.key.empty()) {
            continue;
        }
        std::string line = "  " + std::string(entry.key);
        // The longest key, Ctrl+Shift+S, takes 2 + 12 + 2 = 16 columns, so the descriptions line
        // up.
        line.resize(std::max<std::size_t>(line.size() + 2, 16), ' ');
        help += line + std::string(entry.help) + "\n";
    }
    help += "  Escape        leave full screen";
    return help;
}

} // namespace commands
