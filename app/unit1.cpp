#include "unit1.h"

#include "components/dispatch.h"
#include "pictures/cross_section.h"
#include "pictures/output_characteristics.h"
#include "simulation/channel_view.h"
#include "simulation/electron_drift.h"
#include "simulation/form_create.h"
#include "simulation/instruments.h"
#include "simulation/selector_rules.h"

TForm1* Form1 = nullptr;

TForm1::TForm1(pictures::Language language) : language_(language) {
    createComponents();
    wireEvents();
    components::dispatch([this] { FormCreate(this); });
}

// The stored description, in its order; creation order is also the stacking order of the
// pictures, paint boxes and labels. The selectors are windows of their own and stand above them.
void TForm1::createComponents() {
    panel_ = std::make_unique<render::Panel>(745, 345);
    Panel1 = panel_.get();

    image2_ = std::make_unique<render::Picture>(*Panel1, render::Rect{248, 24, 497, 305});
    Image2 = image2_.get();
    Image2->setBitmap(pictures::outputCharacteristics(language_));
    image1_ = std::make_unique<render::Picture>(*Panel1, render::Rect{9, 1, 233, 337});
    Image1 = image1_.get();
    Image1->setBitmap(pictures::crossSection());

    paintBox3_ = std::make_unique<render::PaintBox>(*Panel1, render::Rect{248, 24, 497, 305});
    PaintBox3 = paintBox3_.get();
    paintBox2_ = std::make_unique<render::PaintBox>(*Panel1, render::Rect{161, 80, 40, 49});
    PaintBox2 = paintBox2_.get();
    paintBox1_ = std::make_unique<render::PaintBox>(*Panel1, render::Rect{83, 193, 83, 28});
    PaintBox1 = paintBox1_.get();

    label2_ = std::make_unique<render::Label>(*Panel1, 96, 82);
    Label2 = label2_.get();
    Label2->setCaption("0 V");
    label1_ = std::make_unique<render::Label>(*Panel1, 96, 10);
    Label1 = label1_.get();
    Label1->setCaption("0 V");

    upDown1_ = std::make_unique<components::UpDown>();
    UpDown1 = upDown1_.get();
    UpDown1->setBounds(72, 10, 17, 25);
    UpDown1->setRange(simulation::DrainStepMin, simulation::DrainStepMax);
    UpDown1->setPosition(0);
    upDown2_ = std::make_unique<components::UpDown>();
    UpDown2 = upDown2_.get();
    UpDown2->setBounds(72, 80, 17, 25);
    UpDown2->setRange(simulation::GateStepMin, simulation::GateStepMax);
    UpDown2->setPosition(0);

    timer1_ = std::make_unique<components::Timer>();
    Timer1 = timer1_.get();
    Timer1->setEnabled(false);
    Timer1->setInterval(200);
}

void TForm1::wireEvents() {
    UpDown1->onClick = [this](components::UpDownButton button) { UpDown1Click(UpDown1, button); };
    UpDown2->onClick = [this](components::UpDownButton button) { UpDown2Click(UpDown2, button); };
    PaintBox1->onPaint = [this] { PaintBox1Paint(PaintBox1); };
    PaintBox2->onPaint = [this] { PaintBox2Paint(PaintBox2); };
    PaintBox3->onPaint = [this] { PaintBox3Paint(PaintBox3); };
    Timer1->onTimer = [this] { cas(Timer1); };
}

void TForm1::FormCreate(Object*) {
    simulation::createModelState(*this, random_, PaintBox1->width(), PaintBox1->height());
}

void TForm1::PaintBox1Paint(Object*) {
    simulation::paintChannelView(PaintBox1->canvas(), *this, UpDown1->Position(),
                                 UpDown2->Position(), GateLevel, ChannelOpen, PaintBox1->width());
}

void TForm1::PaintBox2Paint(Object*) {
    simulation::paintNeedle(PaintBox2->canvas(), *this, UpDown1->Position(), UpDown2->Position());
}

void TForm1::PaintBox3Paint(Object*) {
    simulation::paintCrossHair(PaintBox3->canvas(), *this, UpDown1->Position(),
                               UpDown2->Position());
}

void TForm1::cas(Object*) {
    moveElectrons();
    PaintBox1->Repaint();
}

// The paint reads ChannelOpen before it writes it (the band is formed with the value from before
// the paint), so the value that the unshown ticks leave is the one the shown tick's paint starts
// from, as after a paint each tick.
void TForm1::moveElectrons() {
    simulation::driftElectrons(*this, UpDown1->Position(), UpDown2->Position(), ChannelOpen);
    if (Panel1->shown()) {
        ChannelOpen = simulation::channelOpenAfterPaint(UpDown1->Position(), GateLevel);
    }
}

long TForm1::passTicks(long count) {
    if (count <= 0 || !Timer1->delivering()) {
        return 0;
    }
    for (long tick = 1; tick < count; ++tick) {
        moveElectrons();
    }
    Timer1->tick();
    return count;
}

void TForm1::UpDown2Click(Object*, components::UpDownButton) {
    Label2->setCaption(simulation::gateCaption(UpDown2->Position()));
    GateLevel = simulation::gateLevelFor(UpDown2->Position());
    PaintBox1->Repaint();
    switchTimer();
    repaintOverlays();
}

void TForm1::UpDown1Click(Object*, components::UpDownButton) {
    Label1->setCaption(simulation::drainCaption(UpDown1->Position()));
    PaintBox1->Repaint();
    switchTimer();
    repaintOverlays();
}

// The switch first, the period second: a click that changes neither leaves the rhythm of the
// ticks alone. The channel view has already been repainted, so ChannelOpen is up to date for the
// next tick.
void TForm1::switchTimer() {
    const int U = UpDown1->Position();
    const int P = UpDown2->Position();
    Timer1->setEnabled(simulation::timerEnabledFor(U, P));
    Timer1->setInterval(simulation::timerIntervalFor(OperatingPoints.at(P, U).Y));
}

void TForm1::repaintOverlays() {
    PaintBox1->Repaint();
    PaintBox2->Repaint();
    PaintBox3->Repaint();
}

const char* TForm1::title() const {
    return language_ == pictures::Language::English ? EnglishCaption : Caption;
}

// Redrawing Image2's rectangle paints the cross-hair over the new chart again; the channel view
// and the needle lie outside it.
void TForm1::setLanguage(pictures::Language language) {
    if (language == language_) {
        return;
    }
    language_ = language;
    Image2->setBitmap(pictures::outputCharacteristics(language_));
}
