#include "toolkit/application.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

struct TextCase {
    const char* error;
    const char* shown;
};

// A full stop is added when the last character's code lies above that of ".".
TEST(ErrorBox, FullStopRule) {
    const TextCase cases[] = {
        {"Not enough timers available", "Not enough timers available."},
        {"Done.", "Done."},
        {"Really?", "Really?."},
        {"Stop!", "Stop!"},
        {"Range 1-2", "Range 1-2."},
        {"ends with a comma,", "ends with a comma,"},
        {"slash/", "slash/."},
        {"", ""},
    };
    for (const TextCase& c : cases) {
        EXPECT_EQ(toolkit::errorBoxText(QString::fromUtf8(c.error)), QString::fromUtf8(c.shown))
            << c.error;
    }
}

// An escaped error ends its handler, shows a modal error box with the application's title and the
// text, and the caller goes on.
TEST(ErrorBox, EscapedErrorIsShownAndTheProgramGoesOn) {
    QString caption;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QTimer closer;
    closer.setInterval(10);
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            caption = box->windowTitle();
            text = box->text();
            icon = box->icon();
            box->accept();
        }
    });
    closer.start();

    bool restOfHandlerRan = false;
    toolkit::dispatch([&] {
        throw std::runtime_error("Not enough timers available");
        restOfHandlerRan = true;
    });
    closer.stop();

    EXPECT_FALSE(restOfHandlerRan);
    EXPECT_EQ(caption, toolkit::Application::title());
    EXPECT_EQ(caption, QStringLiteral("toolkit_tests"));
    EXPECT_EQ(text, QStringLiteral("Not enough timers available."));
    EXPECT_EQ(icon, QMessageBox::Critical);

    int handled = 0;
    toolkit::dispatch([&] { ++handled; });
    EXPECT_EQ(handled, 1);
}

} // namespace
