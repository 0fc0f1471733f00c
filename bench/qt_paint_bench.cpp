// The paint that the renderer replaces, through Qt's widgets as the program drew before: the same
// tick and the same whole frame as render_bench.cpp, on Qt's offscreen platform, in the same run.
#include "qt_widget_panel.h"

#include "pictures/cross_section.h"
#include "pictures/output_characteristics.h"
#include "simulation/channel_view.h"
#include "simulation/electron_drift.h"
#include "simulation/form_create.h"
#include "simulation/instruments.h"
#include "simulation/model_state.h"
#include "simulation/runtime_random.h"
#include "simulation/selector_rules.h"

#include <QApplication>
#include <QFont>
#include <QTest>

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

namespace {

QImage toQImage(const drawing::Image& image) {
    QImage bitmap(image.width(), image.height(), QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(bitmap.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const drawing::Color pixel = image.at(x, y);
            line[x] = qRgb(pixel.r, pixel.g, pixel.b);
        }
    }
    return bitmap;
}

// The labels' face as the window asked the system for it.
QFont labelFont() {
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(16);
    font.setBold(true);
    return font;
}

// The panel of widgets with the model it shows, at 3 V on the drain and gate 0 V, shown on the
// offscreen screen.
class WidgetWindow {
public:
    WidgetWindow() {
        simulation::RuntimeRandom random;
        simulation::createModelState(model_, random, 83, 28);

        panel_.setFixedSize(745, 345);
        new bench::PictureWidget(&panel_, QRect(248, 24, 497, 305),
                                 toQImage(pictures::outputCharacteristics()));
        new bench::PictureWidget(&panel_, QRect(9, 1, 233, 337),
                                 toQImage(pictures::crossSection()));
        auto* crossHair = new bench::PaintBoxWidget(&panel_, QRect(248, 24, 497, 305));
        auto* needle = new bench::PaintBoxWidget(&panel_, QRect(161, 80, 40, 49));
        channelView_ = new bench::PaintBoxWidget(&panel_, QRect(83, 193, 83, 28));
        new bench::LabelWidget(&panel_, QPoint(96, 82), labelFont(),
                               QString::fromStdString(simulation::gateCaption(P)));
        new bench::LabelWidget(&panel_, QPoint(96, 10), labelFont(),
                               QString::fromStdString(simulation::drainCaption(U)));

        crossHair->onPaint = [this](simulation::Canvas& canvas) {
            simulation::paintCrossHair(canvas, model_, U, P);
        };
        needle->onPaint = [this](simulation::Canvas& canvas) {
            simulation::paintNeedle(canvas, model_, U, P);
        };
        channelView_->onPaint = [this](simulation::Canvas& canvas) {
            simulation::paintChannelView(canvas, model_, U, P, gateLevel_, channelOpen_,
                                         channelView_->width());
        };

        panel_.show();
        if (!QTest::qWaitForWindowExposed(&panel_)) {
            qFatal("the panel did not appear on the offscreen screen");
        }
        // The program reaches 3 V by clicks that each repaint the channel view; one more paint
        // leaves the channel's state as a tick finds it.
        channelView_->repaint();
    }

    // One timer tick.
    void tick() {
        simulation::driftElectrons(model_, U, P, channelOpen_);
        channelView_->repaint();
    }

    void repaintAll() { panel_.repaint(); }

private:
    static constexpr int U = 3;
    static constexpr int P = 0;

    simulation::ModelState model_;
    std::int32_t gateLevel_ = simulation::gateLevelFor(P);
    std::int32_t channelOpen_ = 0;
    bench::WhitePanel panel_;
    bench::PaintBoxWidget* channelView_ = nullptr;
};

void BM_QtPaintTick(benchmark::State& state) {
    const auto window = std::make_unique<WidgetWindow>();
    for (auto _ : state) {
        window->tick();
    }
}
BENCHMARK(BM_QtPaintTick)->Unit(benchmark::kMicrosecond);

void BM_QtPaintWholeFrame(benchmark::State& state) {
    const auto window = std::make_unique<WidgetWindow>();
    for (auto _ : state) {
        window->repaintAll();
    }
}
BENCHMARK(BM_QtPaintWholeFrame)->Unit(benchmark::kMicrosecond);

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
