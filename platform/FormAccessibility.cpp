#include "platform/FormAccessibility.h"

#include "platform/DelegatingAccessible.h"
#include "platform/Edit.h"
#include "platform/EditAccessible.h"
#include "platform/Form.h"
#include "platform/Image.h"
#include "platform/ImageAccessible.h"
#include "platform/MessageBoxAccessible.h"

#include <QAccessibleWidget>
#include <QMessageBox>
#include <QScrollArea>
#include <QScrollBar>

namespace platform {
namespace {

QScrollArea* ScrollAreaOf(const TForm& form) {
    return form.findChild<QScrollArea*>(QString(), Qt::FindDirectChildrenOnly);
}

// The holder Qt keeps a scroll bar in, outside the viewport.
const QWidget* HolderOf(const QScrollArea& area, const QScrollBar* bar) {
    return bar != nullptr && bar->parentWidget() != &area ? bar->parentWidget() : nullptr;
}

// What the form shows as its children: the canvas, and the holders of the
// scroll bars while these are shown, as a scroll area would.
QWidgetList PresentedChildren(const TForm& form) {
    QWidgetList children{form.Canvas()};
    if (const QScrollArea* area = ScrollAreaOf(form)) {
        for (const QScrollBar* bar : {area->horizontalScrollBar(), area->verticalScrollBar()})
            if (const QWidget* holder = HolderOf(*area, bar); holder != nullptr && bar->isVisible())
                children.append(const_cast<QWidget*>(holder));
    }
    return children;
}

// The form that presents `widget` as its child (the canvas or a scroll bar's
// holder), or none.
TForm* PresentingForm(const QWidget& widget) {
    const QWidget* parent = widget.parentWidget();
    if (parent == nullptr) return nullptr;
    const auto* area = qobject_cast<const QScrollArea*>(parent);
    const bool inViewport = area == nullptr;
    if (inViewport) area = qobject_cast<const QScrollArea*>(parent->parentWidget());
    if (area == nullptr) return nullptr;
    auto* form = dynamic_cast<TForm*>(area->parentWidget());
    if (form == nullptr || ScrollAreaOf(*form) != area) return nullptr;
    const bool presented = inViewport ? &widget == form->Canvas()
                                      : &widget == HolderOf(*area, area->horizontalScrollBar()) ||
                                            &widget == HolderOf(*area, area->verticalScrollBar());
    return presented ? form : nullptr;
}

class FormAccessible : public QAccessibleWidget {
public:
    explicit FormAccessible(TForm* form) : QAccessibleWidget(form, QAccessible::Window) {}

    int childCount() const override { return static_cast<int>(PresentedChildren(Form()).size()); }
    QAccessibleInterface* child(int index) const override {
        const QWidgetList children = PresentedChildren(Form());
        return index >= 0 && index < children.size() ? QAccessible::queryAccessibleInterface(children[index]) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (child == nullptr) return -1;
        return static_cast<int>(PresentedChildren(Form()).indexOf(qobject_cast<QWidget*>(child->object())));
    }

private:
    const TForm& Form() const { return *static_cast<const TForm*>(widget()); }
};

// The canvas or a scroll bar's holder, whose parent is the form.
class PresentedAccessible : public QAccessibleWidget {
public:
    PresentedAccessible(QWidget* widget, TForm* form) : QAccessibleWidget(widget), form_(form) {}

    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(form_); }

private:
    TForm* form_;
};

QAccessibleInterface* FormAccessibleFactory(const QString& /*className*/, QObject* object) {
    if (object == nullptr || !object->isWidgetType() || AskingQtForItsOwn()) return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (auto* edit = dynamic_cast<TEdit*>(widget)) return NewEditAccessible(*edit);
    if (auto* image = dynamic_cast<TImage*>(widget)) return NewImageAccessible(*image);
    if (auto* form = dynamic_cast<TForm*>(widget)) return new FormAccessible(form);
    if (auto* box = qobject_cast<QMessageBox*>(widget)) return NewMessageBoxAccessible(*box);
    if (TForm* form = PresentingForm(*widget)) return new PresentedAccessible(widget, form);
    return nullptr;
}

}  // namespace

void InstallFormAccessibility() {
    static const bool installed = (QAccessible::installFactory(&FormAccessibleFactory), true);
    (void)installed;
}

}  // namespace platform
