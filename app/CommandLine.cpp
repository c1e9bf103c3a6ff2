#include "app/CommandLine.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QFileInfo>
#include <cstddef>

namespace app {
namespace {

// The options QGuiApplication, QApplication and Qt's xcb platform read from
// argv themselves. They are recognised here only so that they are not
// refused; Qt still reads them, from the argv it is given.
constexpr const char* kQtOptionsWithValue[] = {
    "platform",
    "platformpluginpath",
    "platformtheme",
    "plugin",
    "qwindowgeometry",
    "qwindowicon",
    "qwindowtitle",
    "session",
    "display",
    "geometry",
    "icon",
    "title",
    "name",
    "visual",
    "style",
    "stylesheet",
    "qmljsdebugger",
};
constexpr const char* kQtFlags[] = {"reverse", "widgetcount", "nograb", "dograb"};
// The only ones Qt also reads in the form -name=value; for the others Qt
// takes the next argument, so "-platform=xcb" would be lost on it.
constexpr const char* kQtOptionsWithEquals[] = {"style", "stylesheet", "qmljsdebugger"};

template <std::size_t N>
bool Names(const char* const (&names)[N], QStringView name) {
    for (const char* candidate : names)
        if (name == QLatin1String(candidate)) return true;
    return false;
}

// "--platform=xcb" gives "platform"; "-x" gives "x".
QString OptionName(const QString& argument) {
    QString name = argument;
    while (name.startsWith(u'-')) name.remove(0, 1);
    return name.left(name.indexOf(u'='));
}

// The argument as typed for an option name the parser reports without its dashes.
QString TypedOption(const QStringList& arguments, const QString& name) {
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        if (arguments[i] == QLatin1String("--")) break;
        if (arguments[i].startsWith(u'-') && OptionName(arguments[i]) == name) return arguments[i];
    }
    return QLatin1String("--") + name;
}

CommandLine Refusal(const QString& problem) { return {CommandLine::Action::Refuse, problem}; }

}  // namespace

QStringList ArgumentsOf(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc && argv[i] != nullptr; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

QString ProgramName(const QStringList& arguments) {
    const QString name = arguments.isEmpty() ? QString() : QFileInfo(arguments.first()).fileName();
    return name.isEmpty() ? QStringLiteral("eqsolver") : name;
}

QString QtOptionValue(const QStringList& arguments, QStringView name) {
    QString value;
    for (qsizetype i = 1; i + 1 < arguments.size(); ++i) {
        if (arguments[i] == QLatin1String("--")) break;
        if (arguments[i].startsWith(u'-') && OptionName(arguments[i]) == name) value = arguments[++i];
    }
    return value;
}

CommandLine ReadCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    // Qt's options have one dash and long names: "-platform" is one option,
    // not -p -l -a ...
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    parser.addOption(help);
    parser.addOption(version);
    for (const char* name : kQtOptionsWithValue)
        parser.addOption(QCommandLineOption(QLatin1String(name), QString(), QStringLiteral("value")));
    for (const char* name : kQtFlags) parser.addOption(QCommandLineOption(QLatin1String(name)));

    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == QLatin1String("--")) break;
        const QString name = OptionName(argument);
        if (argument.startsWith(u'-') && argument.contains(u'=') && Names(kQtOptionsWithValue, name) &&
            !Names(kQtOptionsWithEquals, name))
            return Refusal(
                QStringLiteral("option '%1' takes its value as the next argument: -%2 VALUE").arg(argument, name));
    }

    if (!parser.parse(arguments)) {
        if (const QStringList unknown = parser.unknownOptionNames(); !unknown.isEmpty())
            return Refusal(QStringLiteral("unknown option '%1'").arg(TypedOption(arguments, unknown.first())));
        // A missing value, in the parser's words without their final full stop.
        QString problem = parser.errorText();
        if (problem.endsWith(u'.')) problem.chop(1);
        if (!problem.isEmpty()) problem[0] = problem[0].toLower();
        return Refusal(problem);
    }
    // The program opens no files: anything else on the command line is a mistake.
    if (const QStringList stray = parser.positionalArguments(); !stray.isEmpty())
        return Refusal(QStringLiteral("unexpected argument '%1'").arg(stray.first()));
    if (parser.isSet(help)) return {CommandLine::Action::ShowHelp, {}};
    if (parser.isSet(version)) return {CommandLine::Action::ShowVersion, {}};
    return {};
}

QString UsageText(const QString& programName) {
    return QStringLiteral("Usage: %1 [-h | --help | -v | --version] [QT OPTION]...\n").arg(programName);
}

QString HelpText(const QString& programName) {
    return UsageText(programName) + QStringLiteral(
                                        "Solve a fixed equation for a number X in a window: type X, press Enter\n"
                                        "and read the answer with 15 significant digits.\n"
                                        "\n"
                                        "  -h, --help      print this help and exit\n"
                                        "  -v, --version   print the version and exit\n"
                                        "\n"
                                        "Qt's own options are taken too, with one dash or two, among them:\n"
                                        "  -platform NAME  the platform plugin: xcb (X11), wayland, offscreen\n"
                                        "  -display NAME   the X display to show the window on\n"
                                        "  -geometry GEOMETRY, -style STYLE, -reverse\n"
                                        "\n"
                                        "The decimal separator follows the locale (LC_ALL, LC_NUMERIC, LANG).\n"
                                        "More in the manual page: man %1\n")
                                        .arg(programName);
}

QString VersionText(const QString& programName) {
    return QStringLiteral("%1 %2\n").arg(programName, QStringLiteral(EQSOLVER_VERSION));
}

}  // namespace app
