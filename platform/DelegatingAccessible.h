// An accessible interface that answers as Qt's own for the same object, for a
// control to change the few answers in which Qt errs (each says which, and
// up to which Qt version). Qt makes its interfaces out of reach of a program:
// the one way to Qt's own is to ask Qt for the object's interface while the
// program's factory stands aside.
#pragma once

#include <QAccessible>

namespace platform {

// The interface Qt itself makes for `object`. It stays in Qt's cache under
// the object, which owns and deletes it; the program's own interface for the
// object, handed to Qt after this, is the one Qt then answers with.
QAccessibleInterface* QtOwnAccessible(QObject& object);

// Whether the program's factory is asking Qt for its own interface just now,
// and so must stand aside.
bool AskingQtForItsOwn();

// For a text with no attributes of its own, the run of attributes at
// `offset` (QAccessibleTextInterface::attributes): the whole text, of
// `length` characters, for any offset from its start to its end, the end
// included (a reader asks at a caret past the last character), and for the
// caret's (-2), which is at `caret`; none (-1, -1) outside. An empty run is,
// to Orca, the end of the text.
void WholeTextRun(int offset, int caret, int length, int* startOffset, int* endOffset);

class DelegatingAccessible : public QAccessibleInterface {
public:
    explicit DelegatingAccessible(QAccessibleInterface& qt) : qt_(qt) {}

    bool isValid() const override { return qt_.isValid(); }
    QObject* object() const override { return qt_.object(); }
    QWindow* window() const override { return qt_.window(); }
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation match) const override {
        return qt_.relations(match);
    }
    QAccessibleInterface* focusChild() const override { return qt_.focusChild(); }
    QAccessibleInterface* childAt(int x, int y) const override { return qt_.childAt(x, y); }
    QAccessibleInterface* parent() const override { return qt_.parent(); }
    QAccessibleInterface* child(int index) const override { return qt_.child(index); }
    int childCount() const override { return qt_.childCount(); }
    int indexOfChild(const QAccessibleInterface* child) const override { return qt_.indexOfChild(child); }
    QString text(QAccessible::Text t) const override { return qt_.text(t); }
    void setText(QAccessible::Text t, const QString& text) override { qt_.setText(t, text); }
    QRect rect() const override { return qt_.rect(); }
    QAccessible::Role role() const override { return qt_.role(); }
    QAccessible::State state() const override { return qt_.state(); }
    QColor foregroundColor() const override { return qt_.foregroundColor(); }
    QColor backgroundColor() const override { return qt_.backgroundColor(); }
    void virtual_hook(int id, void* data) override { qt_.virtual_hook(id, data); }
    // Qt's own interfaces (text, editable text, action, image...), which a
    // subclass replaces where it answers otherwise.
    void* interface_cast(QAccessible::InterfaceType type) override { return qt_.interface_cast(type); }

protected:
    QAccessibleInterface& QtOwn() const { return qt_; }

private:
    QAccessibleInterface& qt_;
};

}  // namespace platform
