// The least Qt program that shows the desktop program's window: the same title, place and size,
// and the same pixels, the panel drawn by the same renderer with the arrows drawn into it, on one
// plain widget. No scroll area, no buttons, no icon, no clock. desktop_resources measures it
// beside the program as the floor that the program's own start-up and memory are held to.
#include "app/unit1.h"
#include "render/selector_look.h"
#include "toolkit/image_view.h"

#include <QApplication>
#include <QPainter>
#include <QWidget>

namespace {

class LeastWindow : public QWidget {
public:
    explicit LeastWindow(const drawing::Image& shown) : image_(toolkit::imageView(shown)) {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        painter.drawImage(0, 0, image_);
    }

private:
    QImage image_;
};

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const auto form = std::make_unique<TForm1>();
    form->Panel1->show();
    drawing::Image shown = form->Panel1->frame();
    for (const components::UpDown* selector : {form->UpDown1, form->UpDown2}) {
        render::drawUpDown(shown,
                           {selector->Left(), selector->Top(), selector->Width(), selector->Height()});
    }
    LeastWindow window(shown);
    window.setWindowTitle(QString::fromUtf8(TForm1::Caption));
    window.move(TForm1::Left, TForm1::Top);
    window.resize(TForm1::Width, TForm1::Height);
    window.show();
    return QApplication::exec();
}
