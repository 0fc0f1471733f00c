/*
 * Runs the Qt event loop and, from construction to destruction, shows errors handed over by
 * components in a modal message box.
 */
#include "application.h"

#include "components/dispatch.h"
#include "form.h"

#include <QFileInfo>
#include <QMessageBox>

namespace toolkit {

Application::Application(int& argc, char** argv) : app_(argc, argv) {
    installErrorBox();
}

Application::~Application() {
    // app_ outlives this body, so the reporter goes before the QApplication its box needs.
    components::setErrorReporter(nullptr);
}

QString Application::title() {
    return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
}

int Application::run(Form& mainForm) {
    mainForm.showAtStoredPlace();
    return QApplication::exec();
}

void installErrorBox() {
    components::setErrorReporter(
        [](const std::string& errorText) { showErrorBox(QString::fromStdString(errorText)); });
}

void showErrorBox(const QString& errorText) {
    QMessageBox box(QMessageBox::Critical, Application::title(),
                    QString::fromStdString(components::errorBoxText(errorText.toStdString())),
                    QMessageBox::Ok);
    // Runs a nested event loop, so timers still fire while the box is open.
    box.exec();
}

} // namespace toolkit
