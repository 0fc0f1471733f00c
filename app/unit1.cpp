#include "unit1.h"

#include "bitmaps.h"
#include "pictures/cross_section.h"
#include "pictures/output_characteristics.h"
#include "simulation/channel_view.h"
#include "simulation/electron_drift.h"
#include "simulation/form_create.h"
#include "simulation/instruments.h"
#include "simulation/runtime_random.h"
#include "simulation/selector_rules.h"
#include "toolkit/application.h"

#include <QFont>

std::int32_t GateLevel = 0;
std::int32_t ChannelOpen = 0;
TForm1* Form1 = nullptr;

namespace {

// "MS Sans Serif" where the system has it, else a plain sans-serif of the same pixel height.
QFont windowsFont(int pixelHeight, bool bold) {
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    return font;
}

} // namespace

TForm1::TForm1() {
    createComponents();
    wireEvents();
    toolkit::dispatch([this] { FormCreate(this); });
}

// The stored description, in its order; creation order is also the stacking order of the
// pictures, paint boxes and labels, and the selectors, being windows of their own, stand above.
void TForm1::createComponents() {
    setWindowTitle(QString::fromUtf8("MOSFET-ochuzovací typ"));
    setFont(windowsFont(11, false));
    setOuterGeometry(QPoint(62, 54), QSize(757, 386));

    Panel1 = new toolkit::Panel;
    Panel1->setGeometry(0, 0, 745, 345);
    setContent(Panel1);

    Image2 = new toolkit::Picture(Panel1);
    Image2->setGeometry(248, 24, 497, 305);
    Image2->setBitmap(toBitmap(pictures::outputCharacteristics()));

    Image1 = new toolkit::Picture(Panel1);
    Image1->setGeometry(9, 1, 233, 337);
    Image1->setBitmap(toBitmap(pictures::crossSection()));

    PaintBox3 = new toolkit::PaintBox(Panel1);
    PaintBox3->setGeometry(248, 24, 497, 305);
    PaintBox2 = new toolkit::PaintBox(Panel1);
    PaintBox2->setGeometry(161, 80, 40, 49);
    PaintBox1 = new toolkit::PaintBox(Panel1);
    PaintBox1->setGeometry(83, 193, 83, 28);

    Label2 = new toolkit::Label(Panel1);
    Label2->move(96, 82);
    Label2->setFont(windowsFont(16, true));
    Label2->setCaption(QStringLiteral("0 V"));
    Label1 = new toolkit::Label(Panel1);
    Label1->move(96, 10);
    Label1->setFont(windowsFont(16, true));
    Label1->setCaption(QStringLiteral("0 V"));

    UpDown1 = new toolkit::UpDown(Panel1);
    UpDown1->setGeometry(72, 10, 17, 25);
    UpDown1->setRange(0, 8);
    UpDown1->setPosition(0);
    UpDown2 = new toolkit::UpDown(Panel1);
    UpDown2->setGeometry(72, 80, 17, 25);
    UpDown2->setRange(-4, 1);
    UpDown2->setPosition(0);

    Timer1 = new toolkit::Timer(this);
    Timer1->setEnabled(false);
    Timer1->setInterval(200);
}

void TForm1::wireEvents() {
    UpDown1->onClick = [this](toolkit::UpDownButton button) { UpDown1Click(UpDown1, button); };
    UpDown2->onClick = [this](toolkit::UpDownButton button) { UpDown2Click(UpDown2, button); };
    PaintBox1->onPaint = [this] { PaintBox1Paint(PaintBox1); };
    PaintBox2->onPaint = [this] { PaintBox2Paint(PaintBox2); };
    PaintBox3->onPaint = [this] { PaintBox3Paint(PaintBox3); };
    Timer1->onTimer = [this] { cas(Timer1); };
}

void TForm1::FormCreate(QObject*) {
    // The runtime's generator is never seeded, so every start places the electrons alike.
    simulation::createModelState(*this, simulation::runtimeRandom(), PaintBox1->width(),
                                 PaintBox1->height());
}

void TForm1::PaintBox1Paint(QObject*) {
    simulation::paintChannelView(PaintBox1->canvas(), *this, UpDown1->Position(),
                                 UpDown2->Position(), GateLevel, ChannelOpen, PaintBox1->width());
}

void TForm1::PaintBox2Paint(QObject*) {
    simulation::paintNeedle(PaintBox2->canvas(), *this, UpDown1->Position(), UpDown2->Position());
}

void TForm1::PaintBox3Paint(QObject*) {
    simulation::paintCrossHair(PaintBox3->canvas(), *this, UpDown1->Position(),
                               UpDown2->Position());
}

void TForm1::cas(QObject*) {
    simulation::driftElectrons(*this, UpDown1->Position(), UpDown2->Position(), ChannelOpen);
    PaintBox1->Repaint();
}

void TForm1::UpDown2Click(QObject*, toolkit::UpDownButton) {
    Label2->setCaption(QString::fromStdString(simulation::gateCaption(UpDown2->Position())));
    GateLevel = simulation::gateLevelFor(UpDown2->Position());
    PaintBox1->Repaint();
    switchTimer();
    repaintOverlays();
}

void TForm1::UpDown1Click(QObject*, toolkit::UpDownButton) {
    Label1->setCaption(QString::fromStdString(simulation::drainCaption(UpDown1->Position())));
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
