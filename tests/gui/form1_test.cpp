#include "form1_fixture.h"

#include "simulation/model_state.h"
#include "toolkit/application.h"

#include <QAccessible>
#include <QEvent>
#include <QMessageBox>
#include <QSet>
#include <QTimer>
#include <QWidget>

#include <string>
#include <vector>

namespace {

using guitest::Form1Test;

// The window as the program starts it: title, place, both labels "0 V", timer off at 200 ms.
TEST_F(Form1Test, StartsInItsDesignedState) {
    EXPECT_EQ(window->windowTitle(), QString::fromUtf8("MOSFET-ochuzovací typ"));
    EXPECT_EQ(window->frameGeometry(), QRect(62, 54, 757, 386));
    const QList<QSize> iconSizes{{16, 16}, {24, 24}, {32, 32}, {48, 48}, {64, 64}};
    EXPECT_EQ(window->windowIcon().availableSizes(), iconSizes) << "the program's icon is missing";
    const QImage icon = window->windowIcon().pixmap(48).toImage();
    EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0) << "the icon's corner is not clear";
    EXPECT_EQ(qAlpha(icon.pixel(24, 47)), 255) << "the icon's substrate is not opaque";
    // Both come right after the first frame: the icon above, and the arrows' names.
    EXPECT_EQ(window->upDown1()->upperArrow()->accessibleName(), "Raise the drain-source voltage");
    EXPECT_EQ(window->upDown1()->lowerArrow()->accessibleName(), "Lower the drain-source voltage");
    EXPECT_EQ(window->upDown2()->upperArrow()->accessibleName(), "Raise the gate-source voltage");
    EXPECT_EQ(window->upDown2()->lowerArrow()->accessibleName(), "Lower the gate-source voltage");
    EXPECT_EQ(window->panelView()->geometry(), QRect(0, 0, 745, 345));
    EXPECT_EQ(form->Label1->Caption(), "0 V");
    EXPECT_EQ(form->Label2->Caption(), "0 V");
    EXPECT_EQ(form->UpDown1->Position(), 0);
    EXPECT_EQ(form->UpDown2->Position(), 0);
    EXPECT_FALSE(form->Timer1->enabled());
    EXPECT_EQ(form->Timer1->interval(), 200);
    EXPECT_EQ(form->GateLevel, 0);
    EXPECT_EQ(form->Electrons[4], (simulation::Point{29, 10})) << "FormCreate did not run";
    // The first paint has drawn the channel view, which sets the channel flag.
    EXPECT_EQ(form->ChannelOpen, 1);
}

// The components stand where the window's description puts them, in its stacking order, and the
// selectors' arrows stand on the panel above them all.
TEST_F(Form1Test, ComponentsAtTheirPlacesAndInStackingOrder) {
    struct Place {
        const render::Control* control;
        QRect rect;
    };
    const Place places[] = {
        {form->Image2, {248, 24, 497, 305}},    {form->Image1, {9, 1, 233, 337}},
        {form->PaintBox3, {248, 24, 497, 305}}, {form->PaintBox2, {161, 80, 40, 49}},
        {form->PaintBox1, {83, 193, 83, 28}},
    };
    for (const Place& place : places) {
        EXPECT_EQ(guitest::toQRect(place.control->bounds()), place.rect);
    }
    EXPECT_EQ(QPoint(form->Label1->Left(), form->Label1->Top()), QPoint(96, 10));
    EXPECT_EQ(QPoint(form->Label2->Left(), form->Label2->Top()), QPoint(96, 82));
    const std::vector<const render::Control*> expected{
        form->Image2,    form->Image1, form->PaintBox3, form->PaintBox2,
        form->PaintBox1, form->Label2, form->Label1};
    const auto& stack = form->Panel1->controls();
    EXPECT_EQ(std::vector<const render::Control*>(stack.begin(), stack.end()), expected);
    for (const toolkit::UpDown* arrows : {window->upDown1(), window->upDown2()}) {
        EXPECT_EQ(arrows->parentWidget(), window->panelView());
        EXPECT_TRUE(arrows->isVisible());
    }
    EXPECT_EQ(window->upDown1()->geometry(), QRect(72, 10, 17, 25));
    EXPECT_EQ(window->upDown2()->geometry(), QRect(72, 80, 17, 25));
}

// A screen reader finds each of the four arrows as a button with a name of its own.
TEST_F(Form1Test, ArrowsHaveNamesForScreenReaders) {
    QSet<QString> names;
    for (const toolkit::UpDown* arrows : {window->upDown1(), window->upDown2()}) {
        for (QWidget* arrow : {static_cast<QWidget*>(arrows->upperArrow()),
                               static_cast<QWidget*>(arrows->lowerArrow())}) {
            QAccessibleInterface* shown = QAccessible::queryAccessibleInterface(arrow);
            ASSERT_NE(shown, nullptr);
            EXPECT_EQ(shown->role(), QAccessible::Button);
            names.insert(shown->text(QAccessible::Name));
        }
    }
    names.remove(QString());
    EXPECT_EQ(names.size(), 4) << names.values().join(", ").toStdString();
}

struct Step {
    const char* what;
    bool drain; // which selector
    bool up;    // which arrow
    const char* label1;
    const char* label2;
    int gateLevel;
    bool timerOn;
    int interval;
};

// A walk through both selectors: after each press the labels, the gate level and the timer are
// exactly what the two positions call for; presses at a limit change nothing.
TEST_F(Form1Test, ClicksDriveLabelsGateLevelAndTimer) {
    const Step walk[] = {
        {"gate to -1, drain at 0", false, false, "0 V", "-1 V", -1, false, 120},
        {"drain to 1", true, true, "1 V", "-1 V", -1, true, 105},
        {"gate to -2", false, false, "1 V", "-2 V", -2, true, 112},
        {"gate to -3", false, false, "1 V", "-3 V", -4, false, 119},
        {"drain to 2 keeps the gate level", true, true, "2 V", "-3 V", -4, false, 119},
        {"gate to -4", false, false, "2 V", "-4 V", -4, false, 120},
        {"gate at -4, lower arrow", false, false, "2 V", "-4 V", -4, false, 120},
        {"gate to -3", false, true, "2 V", "-3 V", -4, false, 119},
        {"gate to -2", false, true, "2 V", "-2 V", -2, true, 112},
        {"gate to -1", false, true, "2 V", "-1 V", -1, true, 94},
        {"gate to 0", false, true, "2 V", "0 V", 0, true, 80},
        {"gate to +2", false, true, "2 V", "+2 V", 1, true, 72},
        {"gate at +2, upper arrow", false, true, "2 V", "+2 V", 1, true, 72},
        {"drain to 3", true, true, "3 V", "+2 V", 1, true, 48},
        {"drain to 2", true, false, "2 V", "+2 V", 1, true, 72},
        {"drain to 1", true, false, "1 V", "+2 V", 1, true, 95},
        {"drain to 0", true, false, "0 V", "+2 V", 1, false, 120},
        {"drain at 0, lower arrow", true, false, "0 V", "+2 V", 1, false, 120},
    };
    for (const Step& step : walk) {
        press(step.drain ? form->UpDown1 : form->UpDown2, step.up);
        EXPECT_EQ(form->Label1->Caption(), step.label1) << step.what;
        EXPECT_EQ(form->Label2->Caption(), step.label2) << step.what;
        EXPECT_EQ(form->GateLevel, step.gateLevel) << step.what;
        EXPECT_EQ(form->Timer1->enabled(), step.timerOn) << step.what;
        EXPECT_EQ(form->Timer1->running(), step.timerOn) << step.what;
        EXPECT_EQ(form->Timer1->interval(), step.interval) << step.what;
    }
}

// The selectors take no focus: Tab, the keys that would work a focused control and the keys
// that belong to no command move nothing. The keys that press the arrows are tested with the
// other commands' keys.
TEST_F(Form1Test, SelectorsTakeNoFocus) {
    window->activateWindow();
    for (Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Return, Qt::Key_Right, Qt::Key_Left,
                        Qt::Key_Plus, Qt::Key_Tab}) {
        QTest::keyClick(window.get(), key);
        if (QWidget* focused = QApplication::focusWidget()) {
            QTest::keyClick(focused, key);
        }
        for (toolkit::UpDown* arrows : {window->upDown1(), window->upDown2()}) {
            EXPECT_FALSE(arrows->upperArrow()->hasFocus()) << key;
            EXPECT_FALSE(arrows->lowerArrow()->hasFocus()) << key;
        }
    }
    EXPECT_EQ(form->UpDown1->Position(), 0);
    EXPECT_EQ(form->UpDown2->Position(), 0);
    EXPECT_EQ(form->Label1->Caption(), "0 V");
    EXPECT_EQ(form->Label2->Caption(), "0 V");
    EXPECT_FALSE(form->Timer1->enabled());
}

// What each paint box's paint sees of the state: records paints in order with the labels, the
// gate level and the timer as they are at that moment.
class PaintRecorder {
public:
    struct Paint {
        const render::PaintBox* box;
        std::string label1;
        std::string label2;
        int gateLevel;
        bool timerOn;
        int interval;
    };

    explicit PaintRecorder(TForm1& form) : form_(form) {
        for (render::PaintBox* box : {form.PaintBox1, form.PaintBox2, form.PaintBox3}) {
            box->onPaint = [this, box, paint = box->onPaint] {
                paints.push_back({box, form_.Label1->Caption(), form_.Label2->Caption(),
                                  form_.GateLevel, form_.Timer1->enabled(),
                                  form_.Timer1->interval()});
                paint();
            };
        }
    }

    std::vector<Paint> paints;

private:
    TForm1& form_;
};

// Drain at 8: the upper arrow runs no handler and the label keeps its text.
TEST_F(Form1Test, DrainAtEightIgnoresTheUpperArrow) {
    press(form->UpDown1, true, 8);
    ASSERT_EQ(form->Label1->Caption(), "8 V");
    EXPECT_EQ(form->Timer1->interval(), 65);
    PaintRecorder recorder(*form);
    press(form->UpDown1, true);
    EXPECT_EQ(form->UpDown1->Position(), 8);
    EXPECT_EQ(form->Label1->Caption(), "8 V");
    EXPECT_TRUE(recorder.paints.empty()) << "a handler ran at the limit";
}

// A drain click: the label first, then the channel view, then the timer's switch and period,
// then the channel view, the needle and the cross-hair, all before the click returns.
TEST_F(Form1Test, DrainClickRepaintsInOrder) {
    PaintRecorder recorder(*form);
    press(form->UpDown1, true);
    ASSERT_EQ(recorder.paints.size(), 4u);
    const std::vector<const render::PaintBox*> order{form->PaintBox1, form->PaintBox1,
                                                     form->PaintBox2, form->PaintBox3};
    for (std::size_t i = 0; i < order.size(); ++i) {
        EXPECT_EQ(recorder.paints[i].box, order[i]) << "paint " << i;
        EXPECT_EQ(recorder.paints[i].label1, "1 V") << "paint " << i;
    }
    EXPECT_FALSE(recorder.paints[0].timerOn) << "the timer was switched before the first repaint";
    EXPECT_EQ(recorder.paints[0].interval, 200);
    for (std::size_t i = 1; i < order.size(); ++i) {
        EXPECT_TRUE(recorder.paints[i].timerOn) << "paint " << i;
        EXPECT_EQ(recorder.paints[i].interval, 99) << "paint " << i;
    }
}

// A gate click: label and gate level before the first repaint of the channel view.
TEST_F(Form1Test, GateClickSetsGateLevelBeforeTheFirstRepaint) {
    press(form->UpDown1, true);
    PaintRecorder recorder(*form);
    press(form->UpDown2, false, 2);
    ASSERT_EQ(recorder.paints.size(), 8u);
    const auto& first = recorder.paints[4];
    EXPECT_EQ(first.box, form->PaintBox1);
    EXPECT_EQ(first.label2, "-2 V");
    EXPECT_EQ(first.gateLevel, -2);
    EXPECT_EQ(first.interval, 105) << "the period changed before the first repaint";
    EXPECT_EQ(recorder.paints[5].interval, 112);
    EXPECT_EQ(recorder.paints[7].box, form->PaintBox3);
}

// Accepts each error box as soon as it shows and keeps what the last one said.
struct ErrorBoxCloser {
    ErrorBoxCloser() {
        timer.setInterval(10);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                text = box->text();
                caption = box->windowTitle();
                box->accept();
            }
        });
        timer.start();
    }

    QString text;
    QString caption;
    QTimer timer;
};

// With no timer left, switching the timer on fails: the error box shows the system's text, the
// caption keeps its new value, the final repaints do not run, and the program goes on.
TEST_F(Form1Test, TimerFailureIsShownAndTheHandlerStops) {
    press(form->UpDown2, false, 2); // gate -2, drain 0: timer off
    form->Timer1->setNoTimersLeft(true);
    ErrorBoxCloser closer;
    PaintRecorder recorder(*form);
    press(form->UpDown2, true); // gate -1, drain 0: timer stays off, no timer needed
    EXPECT_TRUE(closer.text.isEmpty()) << "a click that needs no timer failed";
    recorder.paints.clear();

    press(form->UpDown1, true); // drain 1: the timer must start
    closer.timer.stop();
    EXPECT_EQ(closer.text, "Not enough timers available.");
    EXPECT_EQ(closer.caption, toolkit::Application::title());
    EXPECT_EQ(form->Label1->Caption(), "1 V");
    ASSERT_EQ(recorder.paints.size(), 1u) << "the final repaints ran after the error";
    EXPECT_EQ(recorder.paints[0].box, form->PaintBox1);

    // The program goes on: the next click works.
    form->Timer1->setNoTimersLeft(false);
    press(form->UpDown2, false);
    EXPECT_EQ(form->Label2->Caption(), "-2 V");
    EXPECT_EQ(form->GateLevel, -2);
    EXPECT_EQ(recorder.paints.size(), 5u);
}

// With no timer left, a click that switches a running timer off needs none: the switch goes off
// before the period changes, so no error box shows and the handler runs to its last repaint.
TEST_F(Form1Test, SwitchingTheTimerOffNeedsNoTimer) {
    const struct {
        const char* what;
        bool byGate;   // the click that switches the timer off is on the gate selector
        int gateSteps; // gate presses down before that click, with the timer still on
    } cases[] = {
        {"a drain click", false, 0},
        {"a gate click", true, 2},
    };
    bool fresh = true;
    for (const auto& c : cases) {
        if (!fresh) {
            TearDown();
            SetUp();
        }
        fresh = false;
        press(form->UpDown1, true); // drain 1 V: the timer runs
        press(form->UpDown2, false, c.gateSteps);
        const components::UpDown* off = c.byGate ? form->UpDown2 : form->UpDown1;
        ASSERT_TRUE(form->Timer1->running()) << c.what;
        const int intervalBefore = form->Timer1->interval();
        form->Timer1->setNoTimersLeft(true);
        ErrorBoxCloser closer;
        PaintRecorder recorder(*form);
        press(off, false);
        closer.timer.stop();
        form->Timer1->setNoTimersLeft(false);

        EXPECT_TRUE(closer.text.isEmpty()) << c.what << ": " << closer.text.toStdString();
        EXPECT_FALSE(form->Timer1->running()) << c.what;
        EXPECT_NE(form->Timer1->interval(), intervalBefore) << c.what << ": the period stayed";
        const std::vector<const render::PaintBox*> order{form->PaintBox1, form->PaintBox1,
                                                         form->PaintBox2, form->PaintBox3};
        ASSERT_EQ(recorder.paints.size(), order.size()) << c.what;
        for (std::size_t i = 0; i < order.size(); ++i) {
            EXPECT_EQ(recorder.paints[i].box, order[i]) << c.what << ": paint " << i;
        }
    }
}

} // namespace
