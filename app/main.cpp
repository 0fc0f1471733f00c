/*
 * Runs one window under the toolkit application and returns its exit code.
 */
#include "toolkit/application.h"
#include "unit1.h"

#include <memory>

int main(int argc, char** argv) {
    toolkit::Application application(argc, argv);
    const auto window = std::make_unique<TForm1>();
    Form1 = window.get();
    const int exitCode = application.run(*window);
    // The window is destroyed on return, so Form1 must not outlast it.
    Form1 = nullptr;
    return exitCode;
}
