#include "app/unit1.h"
#include "main_window.h"
#include "toolkit/application.h"

#include <memory>

int main(int argc, char** argv) {
    toolkit::Application application(argc, argv);
    const auto form = std::make_unique<TForm1>();
    Form1 = form.get();
    const int exitCode = [&] {
        desktop::MainWindow window(*form);
        return application.run(window);
    }();
    Form1 = nullptr;
    return exitCode;
}
