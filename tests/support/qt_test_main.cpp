// One QApplication for the whole test process; the platform (offscreen or a real X server) comes
// from the environment that CTest sets.
#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
