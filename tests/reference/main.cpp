// One QGuiApplication for the whole process: QPainter on a QImage needs it for its fonts and
// platform; the offscreen platform comes from the environment that CTest sets.
#include <QGuiApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
