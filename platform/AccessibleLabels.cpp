#include "platform/AccessibleLabels.h"

#include "platform/Edit.h"
#include "platform/Image.h"
#include "platform/Label.h"

#include <QRect>

namespace platform {
namespace {

QRect BoundsOf(const TControl& control) { return {control.Left(), control.Top(), control.Width(), control.Height()}; }

bool RowsOverlap(const QRect& a, const QRect& b) { return a.top() <= b.bottom() && b.top() <= a.bottom(); }
bool ColumnsOverlap(const QRect& a, const QRect& b) { return a.left() <= b.right() && b.left() <= a.right(); }

TLabel* LabelFor(const TControl& control, const std::vector<TControl*>& controls) {
    const QRect target = BoundsOf(control);
    TLabel* beside = nullptr;
    TLabel* above = nullptr;
    for (TControl* candidate : controls) {
        auto* label = dynamic_cast<TLabel*>(candidate);
        // An empty label is a place for messages, not a caption.
        if (label == nullptr || label->Caption().isEmpty()) continue;
        const QRect bounds = BoundsOf(*label);
        if (RowsOverlap(bounds, target) && bounds.left() < target.left()) {
            if (beside == nullptr || bounds.left() > beside->Left()) beside = label;
        } else if (ColumnsOverlap(bounds, target) && bounds.bottom() < target.top()) {
            if (above == nullptr || bounds.top() > above->Top()) above = label;
        }
    }
    return beside != nullptr ? beside : above;
}

}  // namespace

void LinkLabelsToControls(const std::vector<TControl*>& controls) {
    for (TControl* control : controls) {
        if (dynamic_cast<TEdit*>(control) == nullptr && dynamic_cast<TImage*>(control) == nullptr) continue;
        if (!control->Widget().accessibleName().isEmpty()) continue;
        if (TLabel* label = LabelFor(*control, controls)) label->SetLabelledControl(control);
    }
}

}  // namespace platform
