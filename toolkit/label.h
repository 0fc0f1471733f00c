#pragma once

#include <QString>
#include <QWidget>

namespace toolkit {

// An opaque white label whose size follows its text: when the caption changes, the label takes
// the text's extent in its own font while its left and top edges stay; the strip that a shorter
// text uncovers is redrawn from what lies beneath.
class Label : public QWidget {
    Q_OBJECT
public:
    explicit Label(QWidget* parent = nullptr);

    const QString& Caption() const { return caption_; }
    void setCaption(const QString& caption);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void fitToText();

    QString caption_;
};

} // namespace toolkit
