// One timer tick and one selector click on the whole program as it runs on the desktop: TForm1
// shown through desktop::MainWindow on Qt's offscreen platform. Each event is timed until its
// change is on the screen: the renderer's redraw into the frame and Qt's blit of the changed
// pixels into the window.
#include "app/display.h"
#include "desktop/main_window.h"

#include <QApplication>
#include <QRectF>
#include <QTest>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// A freshly started program, as the gui tests start it: a new window shown at its stored place.
class ShownProgram {
public:
    ShownProgram() {
        window_ = std::make_unique<desktop::MainWindow>(*display_);
        window_->showAtStoredPlace();
        if (!QTest::qWaitForWindowExposed(window_.get())) {
            qFatal("the window did not appear on the offscreen screen");
        }
        QApplication::processEvents();
    }

    ~ShownProgram() { window_.reset(); }

    TForm1& form() const { return display_->form(); }
    desktop::MainWindow& window() const { return *window_; }

    void clickDrain(bool up) const {
        toolkit::UpDown* arrows = window_->upDown1();
        QTest::mouseClick(up ? arrows->upperArrow() : arrows->lowerArrow(), Qt::LeftButton);
    }

private:
    std::unique_ptr<app::Display> display_ = std::make_unique<app::Display>();
    std::unique_ptr<desktop::MainWindow> window_;
};

// U = 3, P = 0: the timer runs, 7 to 16 electrons are visible along the pinched channel. The
// drift, the channel view's redraw into the frame, and the repaint of its 83 x 28 rectangle on
// the window.
void BM_TimerTick(benchmark::State& state) {
    const ShownProgram program;
    for (int i = 0; i < 3; ++i) {
        program.clickDrain(true);
    }
    TForm1& form = program.form();
    form.Timer1->setDriver(nullptr); // ticks come from the loop below only
    toolkit::PanelView* view = program.window().panelView();
    const render::Rect& box = form.PaintBox1->bounds();
    const qreal scale = view->scale();
    const QRect changed =
        QRectF(box.x * scale, box.y * scale, box.width * scale, box.height * scale).toAlignedRect();
    for (auto _ : state) {
        form.cas(form.Timer1);
        view->repaint(changed);
    }
}
BENCHMARK(BM_TimerTick)->Unit(benchmark::kMicrosecond);

// The drain selector stepping between 1 and 2 V at gate 0 through Qt's mouse events: every click
// changes the caption and the timer's period and redraws the label, the channel view, the needle
// and the chart. The clicks are delivered straight to the arrow; the pending paints (the panel's
// changed rectangles and the arrow's own) run as the event loop would run them next.
void BM_SelectorClick(benchmark::State& state) {
    const ShownProgram program;
    program.clickDrain(true);
    QApplication::processEvents();
    bool up = true;
    for (auto _ : state) {
        program.clickDrain(up);
        QApplication::processEvents();
        up = !up;
    }
}
BENCHMARK(BM_SelectorClick)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
