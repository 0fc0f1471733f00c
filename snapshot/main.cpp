// mosfet-snapshot: writes what the window's panel shows at a given setting as a PNG file,
// without any display.
#include "options.h"
#include "pictures/png_file.h"
#include "render/zoom.h"
#include "snapshot.h"

#include <iostream>
#include <string_view>
#include <vector>

int main(int argc, char** argv) {
    const std::vector<std::string_view> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    const snapshot::ParseResult parsed = snapshot::parseOptions(args);
    switch (parsed.kind) {
    case snapshot::ParseResult::Kind::Help:
        std::cout << parsed.message;
        return parsed.exitStatus;
    case snapshot::ParseResult::Kind::Error:
        std::cerr << parsed.message << '\n';
        return parsed.exitStatus;
    case snapshot::ParseResult::Kind::Run:
        break;
    }
    const snapshot::Options& options = parsed.options;
    const pictures::Image panel =
        snapshot::takeSnapshot({options.drain, options.gateStep, options.ticks});
    const png_file::WriteResult written =
        png_file::writePngFile(render::enlarged(panel, options.zoom), options.output);
    if (!written.ok) {
        std::cerr << "mosfet-snapshot: cannot write " << options.output << ": " << written.reason
                  << '\n';
        return 1;
    }
    return 0;
}
