// The web edition's program: TForm1 on the page that shell.html lays out. mosfetStart starts the
// program as the desktop's main() does; afterwards everything happens in the page's events,
// through the functions below, which the page's script calls.
#include "app/display.h"
#include "app/readings.h"
#include "error_box.h"
#include "export.h"
#include "page.h"
#include "render/fit.h"
#include "render/zoom.h"
#include "simulation/selector_rules.h"

#include "components/dispatch.h"

#include <emscripten/em_macros.h>

#include <memory>
#include <string>

namespace {

// The program lives as long as the page; nothing here is ever torn down.
struct Program {
    std::unique_ptr<app::Display> display;
    std::unique_ptr<web::Page> page;
    // The display at the setting for a picture or an animation being saved, while one is.
    std::unique_ptr<web::Export> exported;
    // The core's last answer to the page's question how to fit the panel.
    render::Fit fit;
};

Program& program() {
    static Program instance;
    return instance;
}

// The page numbers the selectors as the window names them: 1 for the drain, 2 for the gate.
components::UpDown& selector(int number) {
    return number == 2 ? *Form1->UpDown2 : *Form1->UpDown1;
}

render::Label& label(int number) {
    return number == 2 ? *Form1->Label2 : *Form1->Label1;
}

} // namespace

extern "C" {

// The page starts the program once its WebAssembly runs, in the language of the page's words
// (English for 1, else Czech), so that the first frame is drawn once, in that language. It has no
// main(): a main() that returns ends in Emscripten's exit, which throws to unwind, and an
// exception before the first frame costs the page a millisecond or more.
EMSCRIPTEN_KEEPALIVE void mosfetStart(int english) {
    web::installErrorBox();
    Program& started = program();
    started.display = std::make_unique<app::Display>(english != 0 ? pictures::Language::English
                                                                  : pictures::Language::Czech);
    Form1 = &started.display->form();
    // The window's first paint, then the page, which takes the painted frame whole: taken before
    // the paint, the frame would be copied twice. The page puts it on its canvas once it knows the
    // zoom.
    started.display->show();
    started.page = std::make_unique<web::Page>(*started.display);
}

EMSCRIPTEN_KEEPALIVE int mosfetPanelWidth() {
    return Form1->Panel1->width();
}

EMSCRIPTEN_KEEPALIVE int mosfetPanelHeight() {
    return Form1->Panel1->height();
}

EMSCRIPTEN_KEEPALIVE int mosfetSelectorLeft(int number) {
    return selector(number).Left();
}

EMSCRIPTEN_KEEPALIVE int mosfetSelectorTop(int number) {
    return selector(number).Top();
}

EMSCRIPTEN_KEEPALIVE int mosfetSelectorWidth(int number) {
    return selector(number).Width();
}

EMSCRIPTEN_KEEPALIVE int mosfetSelectorHeight(int number) {
    return selector(number).Height();
}

// The selector's lowest and highest positions: 0 and 8 V for the drain, the gate steps -4 to 1.
EMSCRIPTEN_KEEPALIVE int mosfetSelectorLowest(int number) {
    return selector(number).Min();
}

EMSCRIPTEN_KEEPALIVE int mosfetSelectorHighest(int number) {
    return selector(number).Max();
}

// Position `position` of selector `number` as the page's address writes it: the volts of the
// label's caption without their unit ("6", "-3", "+2" for the gate's top step), UTF-8.
EMSCRIPTEN_KEEPALIVE const char* mosfetSettingText(int number, int position) {
    static std::string text;
    text = number == 2 ? simulation::gateCaption(position) : simulation::drainCaption(position);
    text = text.substr(0, text.find(' '));
    return text.c_str();
}

// The largest zoom that the page asks for.
EMSCRIPTEN_KEEPALIVE int mosfetMaxZoom() {
    return render::MaxZoom;
}

// `raise` picks the upper arrow.
EMSCRIPTEN_KEEPALIVE void mosfetPress(int number, int raise) {
    program().page->press(selector(number), raise != 0 ? components::UpDownButton::btNext
                                                       : components::UpDownButton::btPrev);
}

// The selectors walked from where they stand to the drain's volts and the gate's step, one
// press at a time as a user would, as a link asks; 1 when both got there, 0 where a position is
// out of range and the walk stopped.
EMSCRIPTEN_KEEPALIVE int mosfetWalkTo(int drain, int gateStep) {
    return program().page->walkTo(drain, gateStep) ? 1 : 0;
}

// The arrow shows held down (`held` 1) or released (0); `raise` picks the upper arrow.
EMSCRIPTEN_KEEPALIVE void mosfetHoldArrow(int number, int raise, int held) {
    program().page->hold(selector(number),
                         raise != 0 ? components::UpDownButton::btNext
                                    : components::UpDownButton::btPrev,
                         held != 0);
}

// The selector's position: the drain-source voltage for 1, the gate step (-4 to 1) for 2.
EMSCRIPTEN_KEEPALIVE int mosfetPosition(int number) {
    return selector(number).Position();
}

// The label beside selector `number`, UTF-8.
EMSCRIPTEN_KEEPALIVE const char* mosfetCaption(int number) {
    return label(number).Caption().c_str();
}

// The display's texts, its title and the chart's region names, in English for 1, else in Czech.
EMSCRIPTEN_KEEPALIVE void mosfetSetLanguage(int english) {
    program().page->setLanguage(english != 0 ? pictures::Language::English
                                             : pictures::Language::Czech);
}

// The window's title in the display's language, UTF-8.
EMSCRIPTEN_KEEPALIVE const char* mosfetTitle() {
    return Form1->title();
}

// 1 when the frame is on the canvas at numerator / denominator device pixels per panel pixel, 0
// when the memory for it could not be had or the scale is none the scaler takes.
EMSCRIPTEN_KEEPALIVE int mosfetSetScale(int numerator, int denominator) {
    if (numerator <= 0 || denominator <= 0 || denominator > render::Scale::MaxDenominator) {
        return 0;
    }
    return program().page->setScale(render::Scale::of(numerator, denominator)) ? 1 : 0;
}

// The panel for print, at a whole zoom, through the page's printPicture; 1 when it went there.
EMSCRIPTEN_KEEPALIVE int mosfetPrint(int zoom) {
    return program().page->print(zoom) ? 1 : 0;
}

// The core's rule for a room of width x height device pixels, `mode` 0 for the rule, 1 for sharp
// pixels, 2 for filling: the scale and the panel's size there, read with mosfetFitPart (0 the
// numerator, 1 the denominator, 2 the width, 3 the height, 4 the whole zoom that a saved picture
// keeps at that scale).
EMSCRIPTEN_KEEPALIVE void mosfetFit(int width, int height, int mode) {
    const render::FitMode modes[] = {render::FitMode::Rule, render::FitMode::Whole,
                                     render::FitMode::Fill};
    program().fit = render::fitPanel(Form1->Panel1->width(), Form1->Panel1->height(), width, height,
                                     modes[mode >= 0 && mode <= 2 ? mode : 0]);
}

EMSCRIPTEN_KEEPALIVE int mosfetFitPart(int part) {
    const render::Fit& fit = program().fit;
    const int parts[] = {fit.scale.numerator, fit.scale.denominator, fit.width, fit.height,
                         fit.scale.wholeZoom()};
    return parts[part >= 0 && part <= 4 ? part : 0];
}

EMSCRIPTEN_KEEPALIVE int mosfetClockPeriod() {
    return program().page->clock().period();
}

EMSCRIPTEN_KEEPALIVE double mosfetTicksDelivered() {
    return static_cast<double>(program().page->clock().ticksDelivered());
}

// For tests and benchmarks: the real clock stops, and ticks come one by one on request.
EMSCRIPTEN_KEEPALIVE void mosfetTestHoldClock() {
    program().page->clock().hold();
}

EMSCRIPTEN_KEEPALIVE void mosfetTestStep(int ticks) {
    program().page->clock().step(ticks);
}

// The page saves the live display as it stands now, in its language, and goes on from there
// for an animation, every pixel a zoom x zoom block. One export at a time; a new one replaces
// the last.
EMSCRIPTEN_KEEPALIVE void mosfetExportStart(int zoom) {
    program().exported.reset();
    program().exported =
        std::make_unique<web::Export>(*program().display, zoom, Form1->Timer1->slow());
}

// The picture on the screen goes to the page (webSavedPng).
EMSCRIPTEN_KEEPALIVE void mosfetExportPicture() {
    program().exported->savePicture();
}

EMSCRIPTEN_KEEPALIVE int mosfetExportFrames(int seconds) {
    return program().exported->animationFrames(seconds);
}

// The animation's next frame; its image blocks come to the page through webGifBlock.
EMSCRIPTEN_KEEPALIVE void mosfetExportAddFrame() {
    program().exported->addAnimationFrame();
}

EMSCRIPTEN_KEEPALIVE void mosfetExportFinish() {
    program().exported->finishAnimation();
}

EMSCRIPTEN_KEEPALIVE void mosfetExportEnd() {
    program().exported.reset();
}

// Pause (`control` 0) or slow motion (1), switched on or off; play where the system has no timer
// left shows the error box and stays paused.
EMSCRIPTEN_KEEPALIVE void mosfetSetTimeControl(int control, int on) {
    components::dispatch([control, on] {
        components::Timer& timer = *Form1->Timer1;
        if (control == 1) {
            timer.setSlow(on != 0);
        } else {
            timer.setPaused(on != 0);
        }
    });
}

EMSCRIPTEN_KEEPALIVE int mosfetTimeControl(int control) {
    return (control == 1 ? Form1->Timer1->slow() : Form1->Timer1->paused()) ? 1 : 0;
}

// 1 when the display moved on by one tick, 0 where no timer runs (mosfetStepRefusal says why).
EMSCRIPTEN_KEEPALIVE int mosfetStep() {
    return program().page->step() ? 1 : 0;
}

// Ticks since the start for a link that reopens this very picture, -1 where none can.
EMSCRIPTEN_KEEPALIVE double mosfetTicksFromStart() {
    return static_cast<double>(program().page->ticksFromStart());
}

// `ticks` periods of the timer pass at once, as they would at its pace (a link's "ticks=N").
EMSCRIPTEN_KEEPALIVE void mosfetAdvance(double ticks) {
    program().page->advance(static_cast<long>(ticks));
}

// What the display shows in numbers and words, in English for 1, else in Czech, UTF-8:
// 0 the short line, 1 the sentence for screen readers, 2 why a step shows nothing.
EMSCRIPTEN_KEEPALIVE const char* mosfetReadings(int english, int which) {
    static std::string text;
    const int U = Form1->UpDown1->Position();
    const int P = Form1->UpDown2->Position();
    const pictures::Language language =
        english != 0 ? pictures::Language::English : pictures::Language::Czech;
    if (which == 2) {
        text = readings::stepRefusal(U, P, language);
    } else {
        const readings::Readings r = readings::readingsAt(U, P, language);
        text = which == 1 ? r.sentence : r.line;
    }
    return text.c_str();
}

// For tests: the system has no timer left, as the desktop's tests make believe.
EMSCRIPTEN_KEEPALIVE void mosfetTestNoTimersLeft() {
    Form1->Timer1->setNoTimersLeft(true);
}
}
