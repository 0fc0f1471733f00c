// The keys a teacher uses in a real X server: the voltages and pause by keys, the picture copied
// to the clipboard and read back by another program, and a picture saved through the file
// dialogue, each equal to what the screen shows and to mosfet-snapshot's file.
#include "desktop.h"

#include "support/read_png.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

namespace {

using e2e::pictureOf;
using e2e::RunningProgram;

// Pixels of the panel, the top-left 745 x 345 of both, that differ; -1 when either is smaller.
int differences(const QImage& screen, const QImage& picture) {
    const QSize panel(745, 345);
    if (picture.width() < panel.width() || picture.height() < panel.height() ||
        screen.width() < panel.width() || screen.height() < panel.height()) {
        return -1;
    }
    int mismatches = 0;
    for (int y = 0; y < panel.height(); ++y) {
        for (int x = 0; x < panel.width(); ++x) {
            mismatches += screen.pixel(x, y) != picture.pixel(x, y) ? 1 : 0;
        }
    }
    return mismatches;
}

// Presses and holds nothing else: the keys drive the selectors, space stops the electrons, and
// Ctrl+C puts the frame on the clipboard as a PNG that xclip reads back.
TEST(Keys, PauseAndCopyThePicture) {
    RunningProgram program;
    ASSERT_TRUE(program.started()) << "the window did not appear";
    program.focus();
    for (int i = 0; i < 6; ++i) {
        program.key("Up");
    }
    program.key("space");
    const QImage paused = program.screenshot();
    QThread::msleep(400);
    EXPECT_EQ(differences(program.screenshot(), paused), 0) << "the electrons moved while paused";

    program.key("ctrl+c");
    QTemporaryDir directory;
    ASSERT_TRUE(directory.isValid());
    const QString copied = directory.filePath("copied.png");
    QProcess xclip;
    xclip.setStandardOutputFile(copied);
    xclip.start("xclip", {"-selection", "clipboard", "-t", "image/png", "-o"});
    ASSERT_TRUE(xclip.waitForFinished(20000));
    ASSERT_EQ(xclip.exitCode(), 0) << xclip.readAllStandardError().toStdString();
    EXPECT_EQ(differences(paused, pictureOf(copied)), 0);
    EXPECT_EQ(program.closeAndWait(10000), 0);
}

// Ctrl+S through the file dialogue: at a setting reached by keys where the timer stands still,
// the file is the command's, byte for byte.
TEST(Keys, SavePictureThroughTheDialogue) {
    RunningProgram program({"--language", "en"});
    ASSERT_TRUE(program.started()) << "the window did not appear";
    program.focus();
    // Page Up and Down walk the gate to +2 V, past its limit; at 0 V on the drain the timer stays
    // off whatever the gate.
    for (const char* key : {"Prior", "Prior", "Next", "Prior"}) {
        program.key(key);
    }
    QTemporaryDir directory;
    ASSERT_TRUE(directory.isValid());
    const QString saved = directory.filePath("saved.png");
    program.key("ctrl+s");
    QString dialogue;
    ASSERT_TRUE(e2e::eventually([&] {
        dialogue = e2e::xdotool({"search", "--name", "^Save picture"}).trimmed();
        return !dialogue.isEmpty();
    })) << "no file dialogue";
    dialogue = dialogue.section(QLatin1Char('\n'), 0, 0);
    e2e::xdotool({"key", "--window", dialogue, "ctrl+a"});
    e2e::xdotool({"type", "--window", dialogue, saved});
    e2e::xdotool({"key", "--window", dialogue, "Return"});
    ASSERT_TRUE(e2e::eventually([&] { return QFile::exists(saved); })) << "nothing saved";
    QThread::msleep(200);

    const QString command = directory.filePath("command.png");
    QProcess snapshot;
    snapshot.start(qEnvironmentVariable("MOSFET_SNAPSHOT"),
                   {"--drain", "0", "--gate", "+2", "--language", "en", command});
    ASSERT_TRUE(snapshot.waitForFinished(30000));
    QFile a(saved), b(command);
    ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    EXPECT_EQ(a.readAll(), b.readAll());
    EXPECT_EQ(differences(program.screenshot(), pictureOf(saved)), 0);
    EXPECT_EQ(program.closeAndWait(10000), 0);
}

// The readings line appears only when asked for: without --readings the window keeps its stored
// size, with it the line shows under the panel and R hides it again.
TEST(Keys, ReadingsOnlyWhenAsked) {
    RunningProgram plain;
    ASSERT_TRUE(plain.started());
    const QSize stored = plain.geometry().size();
    EXPECT_EQ(stored, QSize(757, 386));
    EXPECT_EQ(plain.closeAndWait(10000), 0);

    RunningProgram withReadings({"--readings"});
    ASSERT_TRUE(withReadings.started());
    EXPECT_GT(withReadings.geometry().height(), stored.height());
    withReadings.focus();
    withReadings.key("r");
    EXPECT_TRUE(e2e::eventually([&] { return withReadings.geometry().size() == stored; }));
    EXPECT_EQ(withReadings.closeAndWait(10000), 0);
}

} // namespace
