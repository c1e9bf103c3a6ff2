// The description reader: what it builds from a description, and its
// refusal of names the form or the classes do not know.
#include "platform/DescriptionError.h"
#include "platform/DescriptionReader.h"
#include "platform/Button.h"
#include "platform/Edit.h"
#include "platform/Form.h"
#include "platform/Label.h"
#include "platform/PublishedMembers.h"
#include "tests/ui/ShownWindow.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include <functional>

namespace {

class TProbeForm : public platform::TForm {
public:
    TProbeForm() : TForm(DesignedMetrics()) {}

    platform::TEdit* Edit1 = nullptr;
    platform::TButton* Button1 = nullptr;
    QStringList calls;

    void Button1Click(platform::TControl* sender) { calls << QStringLiteral("click ") + sender->Name(); }
    void Edit1KeyPress(platform::TControl*, char& key) {
        calls << QStringLiteral("key ") + QChar(key);
        key = '7';
    }

    static const platform::PublishedMembers& Members() {
        static const platform::PublishedMembers members = platform::PublishedMembers(QStringLiteral("TProbeForm"))
                                                              .Field(QStringLiteral("Edit1"), &TProbeForm::Edit1)
                                                              .Field(QStringLiteral("Button1"), &TProbeForm::Button1)
                                                              .Handler(QStringLiteral("Button1Click"), &TProbeForm::Button1Click)
                                                              .Handler(QStringLiteral("Edit1KeyPress"), &TProbeForm::Edit1KeyPress);
        return members;
    }
};

QJsonObject ValidDescription() {
    return QJsonDocument::fromJson(R"({
      "Class": "TProbeForm", "Name": "Probe",
      "Properties": {"Caption": "Probe", "Left": 10, "Top": 20, "Width": 200, "Height": 150},
      "Controls": [
        {"Class": "TEdit", "Name": "Edit1",
         "Properties": {"Left": 5, "Top": 6, "Width": 70, "MaxLength": 3, "TabOrder": 0, "OnKeyPress": "Edit1KeyPress"}},
        {"Class": "TButton", "Name": "Button1",
         "Properties": {"Left": 5, "Top": 50, "Width": 80, "Height": 30, "Caption": "Go", "TabOrder": 1,
                        "Font": {"Height": -15, "Bold": true}, "OnClick": "Button1Click"}}
      ]})")
        .object();
}

using Change = std::function<void(QJsonObject&)>;

// Sets `key` to `value` in the properties of control `index`.
Change SetControlProperty(int index, const QString& key, const QJsonValue& value) {
    return [=](QJsonObject& root) {
        QJsonArray controls = root["Controls"].toArray();
        QJsonObject control = controls[index].toObject();
        QJsonObject properties = control["Properties"].toObject();
        properties[key] = value;
        control["Properties"] = properties;
        controls[index] = control;
        root["Controls"] = controls;
    };
}

Change SetControlEntry(int index, const QString& key, const QJsonValue& value) {
    return [=](QJsonObject& root) {
        QJsonArray controls = root["Controls"].toArray();
        QJsonObject control = controls[index].toObject();
        control[key] = value;
        controls[index] = control;
        root["Controls"] = controls;
    };
}

}  // namespace

Q_DECLARE_METATYPE(Change)

class DescriptionReaderTest : public QObject {
    Q_OBJECT

private slots:
    void buildsAndBinds() {
        TProbeForm form;
        platform::ReadDescription(form, TProbeForm::Members(), QJsonDocument(ValidDescription()).toJson());
        QCOMPARE(form.objectName(), QStringLiteral("Probe"));
        QVERIFY(form.Edit1 != nullptr);
        QVERIFY(form.Button1 != nullptr);
        QCOMPARE(form.Edit1->Name(), QStringLiteral("Edit1"));
        QCOMPARE(form.Edit1->MaxLength(), 3);
        QCOMPARE(form.Button1->Caption(), QStringLiteral("Go"));
        QCOMPARE(form.Button1->geometry(), QRect(5, 50, 80, 30));
        // Font keys the description leaves out come from the form's font.
        QCOMPARE(form.Button1->Font().Name, form.Font().Name);
        QCOMPARE(form.Button1->Font().Height, -15);
        QVERIFY(form.Button1->Font().Bold);

        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QTest::keyClicks(form.Edit1, "1");
        form.Button1->click();
        QCOMPARE(form.calls, (QStringList{"key 1", "click Button1"}));
        QCOMPARE(form.Edit1->Text(), QStringLiteral("7"));
    }

    void refusesUnknownNames_data() {
        QTest::addColumn<Change>("change");
        QTest::addColumn<QString>("named");
        QTest::newRow("control class") << SetControlEntry(1, "Class", "TSpinner") << "'TSpinner'";
        QTest::newRow("field") << SetControlEntry(1, "Name", "Button9") << "'Button9'";
        QTest::newRow("control property") << SetControlProperty(0, "Colour", "#FF0000") << "'Colour'";
        QTest::newRow("font property") << SetControlProperty(1, "Font", QJsonObject{{"Size", 8}}) << "'Size'";
        QTest::newRow("handler") << SetControlProperty(1, "OnClick", "Button9Click") << "'Button9Click'";
        QTest::newRow("form property") << Change([](QJsonObject& root) {
            QJsonObject properties = root["Properties"].toObject();
            properties["Opacity"] = 1;
            root["Properties"] = properties;
        }) << "'Opacity'";
        QTest::newRow("form class") << Change([](QJsonObject& root) { root["Class"] = "TOtherForm"; }) << "TOtherForm";
        QTest::newRow("handler of another kind") << SetControlProperty(1, "OnClick", "Edit1KeyPress") << "'Edit1KeyPress'";
        QTest::newRow("class that does not fit the field") << SetControlEntry(1, "Class", "TLabel") << "'Button1'";
        QTest::newRow("field left without a control") << Change([](QJsonObject& root) {
            QJsonArray controls = root["Controls"].toArray();
            controls.removeAt(1);
            root["Controls"] = controls;
        }) << "'Button1'";
        QTest::newRow("value of the wrong type") << SetControlProperty(0, "MaxLength", "five") << "MaxLength";
    }
    void refusesUnknownNames() {
        QFETCH(Change, change);
        QFETCH(QString, named);
        QJsonObject description = ValidDescription();
        change(description);
        TProbeForm form;
        try {
            platform::ReadDescription(form, TProbeForm::Members(), QJsonDocument(description).toJson());
            QFAIL("the description was accepted");
        } catch (const platform::DescriptionError& error) {
            const QString message = QString::fromUtf8(error.what());
            QVERIFY2(message.contains(named), qPrintable(message));
        }
    }

    void refusesBrokenJson() {
        TProbeForm form;
        QVERIFY_THROWS_EXCEPTION(platform::DescriptionError,
                                 platform::ReadDescription(form, TProbeForm::Members(), "{\"Class\": "));
    }
};

QTEST_MAIN(DescriptionReaderTest)
#include "DescriptionReaderTest.moc"
