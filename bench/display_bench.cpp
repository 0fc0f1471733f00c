// One timer tick (the drift and the channel view's repaint) and one selector click (label, timer,
// four repaints), on the whole window as the program builds it, on Qt's offscreen platform.
#include "app/unit1.h"

#include <QApplication>
#include <QTest>
#include <QToolButton>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

std::unique_ptr<TForm1> shownWindow() {
    auto form = std::make_unique<TForm1>();
    Form1 = form.get();
    form->showAtStoredPlace();
    if (!QTest::qWaitForWindowExposed(form.get())) {
        qFatal("the window did not appear on the offscreen screen");
    }
    return form;
}

void click(QToolButton* arrow) {
    QTest::mouseClick(arrow, Qt::LeftButton);
}

// U = 3, P = 0: the timer runs, 7 to 16 electrons are visible along the pinched channel.
void BM_TimerTick(benchmark::State& state) {
    const auto form = shownWindow();
    for (int i = 0; i < 3; ++i) {
        click(form->UpDown1->upperArrow());
    }
    form->Timer1->setEnabled(false); // ticks come from the loop below only
    for (auto _ : state) {
        form->cas(form->Timer1);
    }
    Form1 = nullptr;
}
BENCHMARK(BM_TimerTick)->Unit(benchmark::kMicrosecond);

// The drain selector stepping between 1 and 2 V at gate 0: every click changes the period.
void BM_SelectorClick(benchmark::State& state) {
    const auto form = shownWindow();
    click(form->UpDown1->upperArrow());
    bool up = true;
    for (auto _ : state) {
        click(up ? form->UpDown1->upperArrow() : form->UpDown1->lowerArrow());
        up = !up;
    }
    form->Timer1->setEnabled(false);
    Form1 = nullptr;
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
