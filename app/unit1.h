#pragma once

#include "simulation/model_state.h"
#include "toolkit/form.h"
#include "toolkit/label.h"
#include "toolkit/paint_box.h"
#include "toolkit/panel.h"
#include "toolkit/picture.h"
#include "toolkit/timer.h"
#include "toolkit/up_down.h"

#include <cstdint>

// The gate level that the channel view draws with, written by the gate selector only.
extern std::int32_t GateLevel;
// 1 while the channel reaches the drain, 0 once it is pinched off; written by the channel
// view's paint only, read by the electron drift.
extern std::int32_t ChannelOpen;

// The program's one window: the transistor in its circuit on the left, the output
// characteristics on the right, two selectors for the drain-source and gate-source voltages.
// The model state lives in the window, after its components.
class TForm1 : public toolkit::Form, public simulation::ModelState {
    Q_OBJECT
public:
    TForm1();

    toolkit::PaintBox* PaintBox1;
    toolkit::Timer* Timer1;
    toolkit::Picture* Image1;
    toolkit::Picture* Image2;
    toolkit::UpDown* UpDown1;
    toolkit::UpDown* UpDown2;
    toolkit::Label* Label2;
    toolkit::Label* Label1;
    toolkit::PaintBox* PaintBox2;
    toolkit::PaintBox* PaintBox3;
    toolkit::Panel* Panel1;

    void FormCreate(QObject* Sender);
    void PaintBox1Paint(QObject* Sender);
    void PaintBox2Paint(QObject* Sender);
    void PaintBox3Paint(QObject* Sender);
    void cas(QObject* Sender);
    void UpDown2Click(QObject* Sender, toolkit::UpDownButton Button);
    void UpDown1Click(QObject* Sender, toolkit::UpDownButton Button);

private:
    void createComponents();
    void wireEvents();
    void switchTimer();
    void repaintOverlays();
};

extern TForm1* Form1;
