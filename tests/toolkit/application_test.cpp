#include "toolkit/application.h"

#include "components/dispatch.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// An escaped error ends its handler, shows a modal error box with the application's title, the
// text with its full stop and the critical icon, and the caller goes on.
TEST(ErrorBox, EscapedErrorIsShownAndTheProgramGoesOn) {
    toolkit::installErrorBox();
    QString caption;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int boxes = 0;
    QTimer closer;
    closer.setInterval(10);
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            ++boxes;
            caption = box->windowTitle();
            text = box->text();
            icon = box->icon();
            box->accept();
        }
    });
    closer.start();

    bool restOfHandlerRan = false;
    components::dispatch([&] {
        throw std::runtime_error("Not enough timers available");
        restOfHandlerRan = true;
    });

    EXPECT_FALSE(restOfHandlerRan);
    EXPECT_EQ(boxes, 1);
    EXPECT_EQ(caption, toolkit::Application::title());
    EXPECT_EQ(caption, QStringLiteral("toolkit_tests"));
    EXPECT_EQ(text, QStringLiteral("Not enough timers available."));
    EXPECT_EQ(icon, QMessageBox::Critical);

    int handled = 0;
    components::dispatch([&] { ++handled; });
    closer.stop();
    EXPECT_EQ(handled, 1);
    EXPECT_EQ(boxes, 1) << "a handler without an error showed a box";
    components::setErrorReporter(nullptr);
}

} // namespace
