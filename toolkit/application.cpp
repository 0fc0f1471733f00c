#include "application.h"

#include "form.h"

#include <QFileInfo>
#include <QMessageBox>

#include <exception>

namespace toolkit {

Application::Application(int& argc, char** argv) : app_(argc, argv) {}

QString Application::title() {
    return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
}

int Application::run(Form& mainForm) {
    mainForm.showAtStoredPlace();
    return QApplication::exec();
}

QString errorBoxText(const QString& errorText) {
    if (!errorText.isEmpty() && errorText.back().unicode() > u'.') {
        return errorText + u'.';
    }
    return errorText;
}

namespace {

void showErrorBox(const QString& errorText) {
    QMessageBox box(QMessageBox::Critical, Application::title(), errorBoxText(errorText),
                    QMessageBox::Ok);
    box.exec();
}

} // namespace

void dispatch(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const std::exception& error) {
        showErrorBox(QString::fromUtf8(error.what()));
    } catch (...) {
        showErrorBox(QStringLiteral("Unknown error"));
    }
}

} // namespace toolkit
