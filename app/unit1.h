#pragma once

#include "components/timer.h"
#include "components/up_down.h"
#include "pictures/language.h"
#include "render/label.h"
#include "render/paint_box.h"
#include "render/panel.h"
#include "render/picture.h"
#include "simulation/model_state.h"
#include "simulation/runtime_random.h"

#include <cstdint>
#include <memory>
#include <string>

using components::Object;

// The program's one window: the transistor in its circuit on the left, the output
// characteristics on the right, two selectors for the drain-source and gate-source voltages.
// Everything it shows is drawn into Panel1's frame; a shell puts that frame on a screen, gives
// the selectors their arrows and the timer its clock. The model state lives in the window,
// after its components, and so do the unit's words and the runtime's generator: each window is
// a program of its own, and a new window is the program as it starts.
class TForm1 : public Object, public simulation::ModelState {
public:
    // The display's texts, the title and the chart's region names, in `language`; Czech is the
    // window as it was made.
    explicit TForm1(pictures::Language language = pictures::Language::Czech);

    // The window's stored title, and its outer place and size, frame and title bar included.
    static constexpr const char* Caption = "MOSFET-ochuzovací typ";
    // The title for English-language classes.
    static constexpr const char* EnglishCaption = "MOSFET – depletion type";
    static constexpr int Left = 62;
    static constexpr int Top = 54;
    static constexpr int Width = 757;
    static constexpr int Height = 386;

    render::PaintBox* PaintBox1;
    components::Timer* Timer1;
    render::Picture* Image1;
    render::Picture* Image2;
    components::UpDown* UpDown1;
    components::UpDown* UpDown2;
    render::Label* Label2;
    render::Label* Label1;
    render::PaintBox* PaintBox2;
    render::PaintBox* PaintBox3;
    render::Panel* Panel1;

    // The gate level that the channel view draws with, written by the gate selector only.
    std::int32_t GateLevel = 0;
    // 1 while the channel reaches the drain, 0 once it is pinched off; written by the channel
    // view's paint (and, as the paint would, by a tick that passes unshown), read by the electron
    // drift.
    std::int32_t ChannelOpen = 0;

    void FormCreate(Object* Sender);
    void PaintBox1Paint(Object* Sender);
    void PaintBox2Paint(Object* Sender);
    void PaintBox3Paint(Object* Sender);
    void cas(Object* Sender);
    void UpDown2Click(Object* Sender, components::UpDownButton Button);
    void UpDown1Click(Object* Sender, components::UpDownButton Button);

    // `count` periods of the timer pass at once and only the last is shown: each one before it
    // changes everything that the timer's event changes, the electrons and what the channel
    // view's paint leaves behind, without drawing, and the last is the timer's event itself. The
    // frame and the state after are those that `count` events one by one leave. Nothing passes
    // where a tick would not reach the event (the timer off, or paused); gives how many passed.
    long passTicks(long count);

    pictures::Language language() const { return language_; }
    // The title a shell shows for the window: Caption, or EnglishCaption in English.
    const char* title() const;
    // The chart drawn anew with the region names in `language`; nothing else changes, neither the
    // setting nor the electrons.
    void setLanguage(pictures::Language language);

private:
    void createComponents();
    void wireEvents();
    void switchTimer();
    void repaintOverlays();
    // What a tick changes besides the picture: the electrons drift, and ChannelOpen becomes what
    // the channel view's paint after it would leave (where the window paints at all).
    void moveElectrons();

    // The window owns its components for its whole life; the fields above point into these.
    std::unique_ptr<render::Panel> panel_;
    std::unique_ptr<render::Picture> image2_;
    std::unique_ptr<render::Picture> image1_;
    std::unique_ptr<render::PaintBox> paintBox3_;
    std::unique_ptr<render::PaintBox> paintBox2_;
    std::unique_ptr<render::PaintBox> paintBox1_;
    std::unique_ptr<render::Label> label2_;
    std::unique_ptr<render::Label> label1_;
    std::unique_ptr<components::UpDown> upDown1_;
    std::unique_ptr<components::UpDown> upDown2_;
    std::unique_ptr<components::Timer> timer1_;
    pictures::Language language_;
    // The runtime's pseudo-random generator, never seeded: every start places the electrons
    // alike.
    simulation::RuntimeRandom random_;
};

// The program's window, set by the shell that shows it; other windows (the page's export, say)
// are not it.
extern TForm1* Form1;
