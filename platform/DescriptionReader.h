// Builds a form from its description: a JSON document naming the form's
// class and properties and, in creation order, its controls with their class,
// name and properties. Each control goes into the form's field of its name;
// event properties name the form's handlers.
//
//   {"Class": "TForm1", "Name": "Form1", "Properties": {...},
//    "Controls": [{"Class": "TLabel", "Name": "Label1", "Properties": {...}}, ...]}
//
// Anything the description names that the form or the classes do not know (a
// class, a field, a property, a handler) stops the reading with a
// DescriptionError whose message names it.
#pragma once

#include <QByteArray>
#include <QString>

namespace platform {

class PublishedMembers;
class TForm;

void ReadDescription(TForm& form, const PublishedMembers& members, const QByteArray& json);
void ReadDescriptionResource(TForm& form, const PublishedMembers& members, const QString& path);

}  // namespace platform
