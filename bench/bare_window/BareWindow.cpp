// The toolkit's floor for eqsolver's start-up, memory and Enter to the
// answer: the same window, built straight in code with plain Qt widgets.
// Same widget classes, the same positions and sizes (those the program ends
// up with after fitting its layout to Liberation Sans, which stands in for
// MS Sans Serif), texts, fonts, colours, hints, picture and icon; nothing is
// measured or scaled, and the only thing a control does is Return in the X
// field writing the expression's value in plain double into the answer field.
#include <QApplication>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QWidget>

#include <cmath>

namespace {

QFont BoldFont(int pixels) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(pixels);
    font.setBold(true);
    return font;
}

void PaintRed(QWidget& widget, QPalette::ColorRole role) {
    QPalette palette = widget.palette();
    palette.setColor(role, Qt::red);
    widget.setPalette(palette);
}

QLabel* AddLabel(QWidget* canvas, const QString& text, int pixels, QRect geometry) {
    auto* label = new QLabel(text, canvas);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setFont(BoldFont(pixels));
    label->setGeometry(geometry);
    return label;
}

QLineEdit* AddEdit(QWidget* canvas, QRect geometry) {
    auto* edit = new QLineEdit(canvas);
    edit->setFont(BoldFont(18));
    edit->setGeometry(geometry);
    return edit;
}

QPushButton* AddButton(QWidget* canvas, const QString& caption, const QString& hint, QRect geometry) {
    auto* button = new QPushButton(caption, canvas);
    button->setAutoDefault(false);
    button->setFont(BoldFont(18));
    button->setToolTip(hint);
    button->setGeometry(geometry);
    return button;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/bare/mainicon.png")));

    QWidget window;
    window.setWindowTitle(QStringLiteral("Задание №2"));
    QFont windowFont(QStringLiteral("Liberation Sans"));
    windowFont.setPixelSize(11);
    window.setFont(windowFont);
    window.move(367, 154);
    window.resize(311, 464);  // the client area inside openbox's frame of 313 x 489

    auto* scrollArea = new QScrollArea(&window);
    scrollArea->setFrameShape(QFrame::NoFrame);
    scrollArea->setWidgetResizable(true);
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scrollArea);
    auto* canvas = new QWidget;
    canvas->setAutoFillBackground(true);
    scrollArea->setWidget(canvas);

    AddLabel(canvas, QStringLiteral("Х="), 18, {76, 235, 23, 20});
    AddLabel(canvas, QStringLiteral("Ответ:"), 18, {18, 321, 58, 20});
    PaintRed(*AddLabel(canvas, QString(), 15, {44, 208, 4, 17}), QPalette::WindowText);
    auto* picture = new QLabel(canvas);
    picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    picture->setPixmap(QPixmap(QStringLiteral(":/bare/formula.jpg")));
    picture->setGeometry(15, 44, 259, 156);
    AddLabel(canvas, QStringLiteral("Решение следующего уравнения:"), 15, {11, 9, 251, 17});

    QLineEdit* edit1 = AddEdit(canvas, {108, 232, 60, 28});
    edit1->setMaxLength(5);
    edit1->setToolTip(QStringLiteral("Кол-во вводимых символов ограничено пятью!"));
    AddButton(canvas, QStringLiteral("Решить"), QStringLiteral("Решить уравнение!"), {44, 274, 201, 31})
        ->setDefault(true);
    QLineEdit* edit2 = AddEdit(canvas, {89, 318, 178, 28});
    edit2->setReadOnly(true);
    QObject::connect(edit1, &QLineEdit::returnPressed, edit2, [edit1, edit2] {
        const double x = edit1->text().replace(u',', u'.').toDouble();
        edit2->setText(QString::number(std::cbrt(0.5 * (x - 0.5) * (x - 0.5) / std::sqrt(0.75 * x * x * x * x * x)),
                                       'g', 15));
    });
    AddButton(canvas, QStringLiteral("ВЫХОД"), QStringLiteral("Закрыть программу!"), {100, 363, 104, 45});
    PaintRed(*AddButton(canvas, QStringLiteral("X"), QStringLiteral("Обнулить значение Х"), {186, 231, 37, 30}),
             QPalette::ButtonText);
    canvas->setMinimumSize(274, 408);  // the controls' extent, beyond which the window scrolls

    edit1->setFocus();
    window.show();
    return QApplication::exec();
}
