// Reading one property value of a description, with failures that name the
// property: "Form1.Edit1.MaxLength: ...".
#pragma once

#include "platform/Color.h"
#include "platform/Events.h"
#include "platform/Font.h"
#include "platform/JPEGImage.h"

#include <QJsonValue>
#include <QString>
#include <memory>

namespace platform {

class PublishedMembers;
class TForm;

class PropertyContext {
public:
    PropertyContext(TForm& form, const PublishedMembers& members, QString where)
        : form_(form), members_(members), where_(std::move(where)) {}

    TForm& Form() const { return form_; }
    const QString& Where() const { return where_; }

    // Throws DescriptionError("<where>: <problem>").
    [[noreturn]] void Fail(const QString& problem) const;

    int Int(const QJsonValue& value) const;
    bool Bool(const QJsonValue& value) const;
    QString String(const QJsonValue& value) const;
    QStringList StringList(const QJsonValue& value) const;
    TColor Color(const QJsonValue& value) const;
    // An object of Name, Height, Bold and Color; absent keys keep `base`'s.
    TFont Font(const QJsonValue& value, TFont base) const;
    // {"Class": "TJPEGImage", "Resource": ":/path"}
    std::unique_ptr<TJPEGImage> Picture(const QJsonValue& value) const;
    // The form's handler of that name, which must be of the event's kind.
    TNotifyEvent NotifyHandler(const QJsonValue& value) const;
    TKeyPressEvent KeyPressHandler(const QJsonValue& value) const;

private:
    TForm& form_;
    const PublishedMembers& members_;
    QString where_;
};

}  // namespace platform
