#include "platform/Button.h"

#include "platform/KeyboardNavigation.h"

#include <QKeyEvent>

namespace platform {

TButton::TButton(QWidget* parent) : QPushButton(parent) {
    setAutoDefault(false);
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (OnClick) RunHandlerShowingFailure([this] { OnClick(this); });
    });
}

void TButton::SetCaption(const QString& caption) {
    caption_ = caption;
    // A caption is shown as written: '&' is a character, not a mnemonic mark.
    QString shown = caption;
    shown.replace(u'&', QStringLiteral("&&"));
    setText(shown);
}

void TButton::keyPressEvent(QKeyEvent* event) {
    if (IsPlainEnter(*event)) {
        event->accept();
        click();
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // QPushButton would click a default button on Enter with any modifier.
        event->ignore();
        return;
    }
    QPushButton::keyPressEvent(event);
}

}  // namespace platform
