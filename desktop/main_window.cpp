#include "main_window.h"

#include <QFont>

namespace desktop {

namespace {

// "MS Sans Serif" where the system has it, else a plain sans-serif of the same pixel height.
QFont windowsFont() {
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    return font;
}

} // namespace

MainWindow::MainWindow(TForm1& form)
    : form_(form), panelView_(new toolkit::PanelView(*form.Panel1)),
      upDown1_(new toolkit::UpDown(*form.UpDown1, panelView_)),
      upDown2_(new toolkit::UpDown(*form.UpDown2, panelView_)),
      clock_(new toolkit::Clock(*form.Timer1, this)) {
    setWindowTitle(QString::fromUtf8(TForm1::Caption));
    setFont(windowsFont());
    setOuterGeometry(QPoint(TForm1::Left, TForm1::Top), QSize(TForm1::Width, TForm1::Height));
    setContent(panelView_);
}

void MainWindow::showEvent(QShowEvent* event) {
    // The window's first paint draws the whole panel, with every paint handler, for the state
    // that FormCreate and nothing else has left.
    if (!form_.Panel1->shown()) {
        form_.Panel1->show();
    }
    toolkit::Form::showEvent(event);
}

} // namespace desktop
