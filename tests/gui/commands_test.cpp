// The desktop's keys and its menu, offscreen: the keys press the arrows as the arrows do, the
// time controls hold and step the display, and what is copied and saved is what is on the
// screen, equal to mosfet-snapshot's files for the same state.
#include "form1_fixture.h"

#include "app/readings.h"
#include "desktop/saving.h"
#include "support/decode_gif.h"
#include "support/read_png.h"
#include "toolkit/image_view.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFile>
#include <QKeyEvent>
#include <QMenu>
#include <QProcess>
#include <QTemporaryDir>

#include <set>

namespace {

using commands::Command;
using guitest::Form1Test;

void key(QWidget* window, Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(window, k, modifiers);
}

// The keyboard's own repeat of a held key: a press marked as repeated.
void repeatedPress(QWidget* window, Qt::Key k) {
    QKeyEvent event(QEvent::KeyPress, k, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(window, &event);
}

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

// What mosfet-snapshot writes for the setting.
QByteArray snapshotFile(const QString& path, const QStringList& options) {
    QProcess snapshot;
    snapshot.start(MOSFET_SNAPSHOT, QStringList(options) << path);
    EXPECT_TRUE(snapshot.waitForFinished(30000));
    EXPECT_EQ(snapshot.exitCode(), 0) << snapshot.readAllStandardError().toStdString();
    return fileBytes(path);
}

// Each voltage key steps its selector once per press, stops at the same limits as the arrows,
// and ignores the keyboard's own repeat; the arrow shows held down while the key is.
TEST_F(Form1Test, VoltageKeysPressTheArrows) {
    window->activateWindow();
    key(window.get(), Qt::Key_Down); // at 0 V: the lower limit
    EXPECT_EQ(form->UpDown1->Position(), 0);
    EXPECT_EQ(form->Label1->Caption(), "0 V");
    for (int i = 0; i < 10; ++i) {
        key(window.get(), Qt::Key_Up);
    }
    EXPECT_EQ(form->UpDown1->Position(), 8) << "the upper limit";
    EXPECT_EQ(form->Label1->Caption(), "8 V");
    key(window.get(), Qt::Key_PageUp);
    key(window.get(), Qt::Key_PageUp);
    EXPECT_EQ(form->UpDown2->Position(), 1);
    EXPECT_EQ(form->Label2->Caption(), "+2 V");
    EXPECT_EQ(form->Timer1->interval(), 40);
    for (int i = 0; i < 7; ++i) {
        key(window.get(), Qt::Key_PageDown);
    }
    EXPECT_EQ(form->UpDown2->Position(), -4);

    QTest::keyPress(window.get(), Qt::Key_Down);
    EXPECT_EQ(form->UpDown1->Position(), 7) << "a press steps at once";
    EXPECT_TRUE(window->upDown1()->lowerArrow()->isDown());
    repeatedPress(window.get(), Qt::Key_Down);
    repeatedPress(window.get(), Qt::Key_Down);
    EXPECT_EQ(form->UpDown1->Position(), 7) << "the keyboard's repeat stepped";
    // Held, the arrow's own repeat steps on after its delay.
    QTRY_VERIFY_WITH_TIMEOUT(form->UpDown1->Position() <= 5, 5000);
    QTest::keyRelease(window.get(), Qt::Key_Down);
    EXPECT_FALSE(window->upDown1()->lowerArrow()->isDown());
    const int released = form->UpDown1->Position();
    QTest::qWait(window->upDown1()->lowerArrow()->autoRepeatDelay() * 2);
    EXPECT_EQ(form->UpDown1->Position(), released) << "it went on after the release";
}

// The menu lists every command once, each beside its key, in the display's language.
TEST_F(Form1Test, MenuListsEveryKey) {
    std::set<QAction*> listed;
    for (QAction* action : window->menu()->actions()) {
        if (!action->isSeparator()) {
            listed.insert(action);
        }
    }
    EXPECT_EQ(listed.size(), commands::Commands.size());
    for (const commands::CommandEntry& entry : commands::Commands) {
        QAction* action = window->action(entry.command);
        EXPECT_TRUE(listed.count(action)) << entry.english;
        const QString key = QKeySequence(QString::fromLatin1(entry.key.data(), entry.key.size()))
                                .toString(QKeySequence::NativeText);
        const QString shown = action->shortcut().isEmpty()
                                  ? action->text().section(QLatin1Char('\t'), 1)
                                  : action->shortcut().toString(QKeySequence::NativeText);
        EXPECT_EQ(shown, key) << entry.english;
        EXPECT_TRUE(
            action->text().startsWith(QString::fromUtf8(entry.czech.data(), entry.czech.size())))
            << entry.english;
    }
    // A right-click on the panel opens it.
    const QPoint inside(300, 100);
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, inside,
                                 window->panelView()->mapToGlobal(inside));
    QApplication::sendEvent(window->panelView(), &rightClick);
    EXPECT_TRUE(window->menu()->isVisible());
    window->menu()->hide();

    window->run(Command::Language);
    EXPECT_TRUE(window->action(Command::Step)->text().startsWith("Step"));
    EXPECT_EQ(window->windowTitle(), QString::fromUtf8(TForm1::EnglishCaption));
}

// Paused, the clock's ticks do not reach the display, the arrows still work, and step shows
// exactly the next tick; where no timer runs, step says why.
TEST_F(Form1Test, SpacePausesAndStepSteps) {
    window->activateWindow();
    for (int i = 0; i < 6; ++i) {
        key(window.get(), Qt::Key_Up);
    }
    for (int tick = 0; tick < 20; ++tick) {
        form->Timer1->tick();
    }
    key(window.get(), Qt::Key_Space);
    EXPECT_TRUE(form->Timer1->paused());
    EXPECT_TRUE(window->action(Command::PlayPause)->isChecked());
    const drawing::Image twenty = display->picture();
    QTest::qWait(200);
    form->Timer1->tick();
    EXPECT_EQ(display->picture(), twenty) << "a tick reached the paused display";
    key(window.get(), Qt::Key_Period);
    EXPECT_EQ(display->picture(), app::pictureAt({6, 0, 21}));

    key(window.get(), Qt::Key_S);
    EXPECT_TRUE(form->Timer1->slow());
    EXPECT_EQ(form->Timer1->interval(), 65) << "slow motion changed the timer's period";
    key(window.get(), Qt::Key_Space);
    EXPECT_FALSE(form->Timer1->paused());
    EXPECT_GT(window->clock()->remainingTime(), 65) << "the clock is not slowed";

    for (int i = 0; i < 6; ++i) {
        key(window.get(), Qt::Key_Down);
    }
    key(window.get(), Qt::Key_Period);
    EXPECT_EQ(window->stepMessage().toStdString(),
              readings::stepRefusal(0, 0, pictures::Language::Czech));
}

// The readings line is off at start, so the window keeps its size; R shows it under the panel
// and it follows every press.
TEST_F(Form1Test, ReadingsLineFollowsTheSetting) {
    window->activateWindow();
    const QSize before = window->size();
    EXPECT_FALSE(window->readingsLine()->isVisible());
    key(window.get(), Qt::Key_R);
    EXPECT_TRUE(window->readingsLine()->isVisible());
    EXPECT_GT(window->size().height(), before.height());
    for (int i = 0; i < 6; ++i) {
        key(window.get(), Qt::Key_Up);
    }
    EXPECT_EQ(window->readingsLine()->text().toStdString(),
              "Proud drainu 2,09 mA · oblast saturace · kanál zaškrcený u drainu");
    window->run(Command::Language);
    EXPECT_TRUE(window->readingsLine()->accessibleName().startsWith(
        "Drain-source voltage 6 V, gate-source voltage 0 V: drain current 2.09 mA"));
    key(window.get(), Qt::Key_R);
    EXPECT_FALSE(window->readingsLine()->isVisible());
    EXPECT_EQ(window->size(), before);
}

// Paused at tick 37, the copied picture and the saved files are tick 37's: the frame on the
// screen, and the command's own files for the same state.
TEST_F(Form1Test, CopiedAndSavedAreWhatIsOnTheScreen) {
    window->activateWindow();
    for (int i = 0; i < 6; ++i) {
        key(window.get(), Qt::Key_Up);
    }
    for (int tick = 0; tick < 37; ++tick) {
        form->Timer1->tick();
    }
    key(window.get(), Qt::Key_Space);
    key(window.get(), Qt::Key_C, Qt::ControlModifier);
    const QImage copied = QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
    const QImage expected =
        toolkit::imageView(app::pictureAt({6, 0, 37})).convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(copied, expected);

    QTemporaryDir directory;
    ASSERT_TRUE(directory.isValid());
    const QString saved = directory.filePath("saved.png");
    ASSERT_TRUE(desktop::savePicture(*display, 1, saved.toStdString()).ok);
    EXPECT_EQ(fileBytes(saved), snapshotFile(directory.filePath("command.png"),
                                             {"--drain", "6", "--gate", "0", "--ticks", "37"}));

    const QString animation = directory.filePath("saved.gif");
    ASSERT_TRUE(desktop::saveAnimation(*display, 5, 1, false, animation.toStdString()).ok);
    EXPECT_EQ(fileBytes(animation),
              snapshotFile(directory.filePath("command.gif"),
                           {"--drain", "6", "--gate", "0", "--ticks", "37", "--seconds", "5"}));
    EXPECT_EQ(display->picture(), app::pictureAt({6, 0, 37})) << "saving moved the live display";

    // Slow: the same frames, each lasting four periods, a quarter as many in the same time.
    const auto normal = testsupport::decodeGif(desktop::animationFrom(*display, 5, 1, false));
    const auto slow = testsupport::decodeGif(desktop::animationFrom(*display, 5, 1, true));
    ASSERT_EQ(slow.frames.size(), 19u); // 5000 ms / (4 x 65 ms)
    for (std::size_t i = 0; i < slow.frames.size(); ++i) {
        EXPECT_EQ(slow.frames[i].picture, normal.frames[i].picture) << "frame " << i;
    }
    int hundredths = 0;
    for (const auto& frame : slow.frames) {
        hundredths += frame.delayHundredths;
    }
    EXPECT_EQ(hundredths, 19 * 26);
}

} // namespace
