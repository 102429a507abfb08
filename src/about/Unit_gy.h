#pragma once

#include <QDialog>

class QLabel;

namespace lianxia::about {

// The About box: the program's name and version, its picture, and how to reach its maker.
// The home-page and e-mail lines are links: they look like one while the mouse is over them and
// open the address with the system's handler; a click anywhere else closes the box, which then
// frees itself.
class TForm_gy : public QDialog {
    Q_OBJECT
public:
    explicit TForm_gy(QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void createControls();

    void Label_zhyClick();
    void Label_zhyMouseMove();
    void Label_zhyMouseLeave();
    void Label_emailClick();
    void Label_emailMouseMove();
    void Label_emailMouseLeave();
    void FormClick();
    void ImageClick();
    void Label_bwlClick();
    void Label_telClick();

    void clicked(QObject* control);

    QLabel* Label_bwl = nullptr;
    QLabel* Label_zhy = nullptr;
    QLabel* Label_email = nullptr;
    QLabel* Label_tel = nullptr;
    QLabel* Image = nullptr;
};

} // namespace lianxia::about
