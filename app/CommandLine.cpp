#include "app/CommandLine.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QRegularExpression>
#include <cstddef>

namespace app {
namespace {

// The options QGuiApplication, QApplication and Qt's xcb platform read from
// argv themselves, recognised here only so that they are not refused; Qt
// still reads them, from the argv it is given. A copy, because Qt lists its
// options (QGuiApplicationPrivate::addQtOptions, behind --help-all) only to
// an application object that exists, and creating one needs the display that
// --help, --version and a refusal must not need. tests/cli/qt_options.sh
// holds it against the list Qt gives.
constexpr const char* kQtOptionsWithValue[] = {
    "platform",      "platformpluginpath",
    "platformtheme", "plugin",
    "qwindowicon",   "qwindowtitle",
    "session",       "display",
    "icon",          "title",
    "name",          "visual",
    "style",         "stylesheet",
    "qmljsdebugger",
};
constexpr const char* kQtFlags[] = {"widgetcount", "nograb", "dograb"};
// The only ones Qt also reads in the form -name=value; for the others Qt
// takes the next argument, so "-platform=xcb" would be lost on it.
constexpr const char* kQtOptionsWithEquals[] = {"style", "stylesheet", "qmljsdebugger"};
// The window's place: the program's own, as Qt would place the client area
// where the program places the frame (see ReadPlace).
constexpr const char* kPlaceOptions[] = {"geometry", "qwindowgeometry"};
// Qt's -reverse mirrors only what Qt lays out, and the window's controls sit
// at fixed places: it is not offered (Qt documents it as a debugging aid).
constexpr const char* kNotOffered[] = {"reverse"};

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

bool TakesValue(QStringView name) { return Names(kQtOptionsWithValue, name) || Names(kPlaceOptions, name); }

// The options as typed, after the program's path and before a "--": each
// with its index, and with the index of its value where it takes one.
struct Typed {
    qsizetype index;
    QString name;
    qsizetype valueIndex = -1;
};
std::vector<Typed> TypedOptions(const QStringList& arguments) {
    std::vector<Typed> options;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        if (arguments[i] == QLatin1String("--")) break;
        if (!arguments[i].startsWith(u'-')) continue;
        Typed option{i, OptionName(arguments[i])};
        if (TakesValue(option.name) && !arguments[i].contains(u'=') && i + 1 < arguments.size())
            option.valueIndex = ++i;
        options.push_back(option);
    }
    return options;
}

// The argument as typed for an option name the parser reports without its dashes.
QString TypedOption(const QStringList& arguments, const QString& name) {
    for (const Typed& option : TypedOptions(arguments))
        if (option.name == name) return arguments[option.index];
    return QLatin1String("--") + name;
}

CommandLine Answer(CommandLine::Action action, const QString& problem = {}) {
    CommandLine command;
    command.action = action;
    command.problem = problem;
    return command;
}
CommandLine Refusal(const QString& problem) { return Answer(CommandLine::Action::Refuse, problem); }

// X's geometry, as far as the window takes it: a place, +X+Y, each offset
// counted from the right or bottom edge where its sign is "-". The window
// keeps its own size, so a size is refused rather than silently dropped.
std::optional<platform::FrameOffsets> ReadPlace(const QString& option, const QString& value, QString& problem) {
    static const QRegularExpression geometry(QStringLiteral("^(\\d+x\\d+)?(?:([+-])(\\d+)([+-])(\\d+))?$"));
    const QRegularExpressionMatch match = geometry.match(value);
    bool xRead = false;
    bool yRead = false;
    const int x = match.captured(3).toInt(&xRead);
    const int y = match.captured(5).toInt(&yRead);
    if (match.hasMatch() && match.capturedLength(1) > 0) {
        problem = QStringLiteral(
                      "option '%1 %2' gives a size, but the window keeps its own: give its place alone, "
                      "as %1 +X+Y")
                      .arg(option, value);
        return std::nullopt;
    }
    // Digits that no int holds: beyond any screen.
    if (match.hasMatch() && match.capturedLength(3) > 0 && (!xRead || !yRead)) {
        problem = QStringLiteral("option '%1 %2': %3 is too large for a place on the screen")
                      .arg(option, value, match.captured(xRead ? 5 : 3));
        return std::nullopt;
    }
    if (!match.hasMatch() || !xRead || !yRead) {
        problem = QStringLiteral(
                      "option '%1 %2': give the window's place as +X+Y, with - to count from the right "
                      "or the bottom edge")
                      .arg(option, value);
        return std::nullopt;
    }
    return platform::FrameOffsets{x, y, match.captured(2) == u'-', match.captured(4) == u'-'};
}

}  // namespace

QStringList ArgumentsOf(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc && argv[i] != nullptr; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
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
    for (const char* name : kPlaceOptions)
        parser.addOption(QCommandLineOption(QLatin1String(name), QString(), QStringLiteral("value")));
    for (const char* name : kQtFlags) parser.addOption(QCommandLineOption(QLatin1String(name)));

    const std::vector<Typed> typed = TypedOptions(arguments);
    for (const Typed& option : typed) {
        const QString& argument = arguments[option.index];
        if (Names(kNotOffered, option.name))
            return Refusal(
                QStringLiteral("option '%1' is not offered: the window is laid out left to right only").arg(argument));
        if (argument.contains(u'=') && TakesValue(option.name) && !Names(kQtOptionsWithEquals, option.name))
            return Refusal(QStringLiteral("option '%1' takes its value as the next argument: -%2 VALUE")
                               .arg(argument, option.name));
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
    if (parser.isSet(help)) return Answer(CommandLine::Action::ShowHelp);
    if (parser.isSet(version)) return Answer(CommandLine::Action::ShowVersion);

    // The last place given wins, as the parser's last value does.
    CommandLine command;
    for (const Typed& option : typed) {
        if (!Names(kPlaceOptions, option.name)) continue;
        QString problem;
        command.place = ReadPlace(arguments[option.index], arguments[option.valueIndex], problem);
        if (!command.place) return Refusal(problem);
        command.placeArguments.push_back(static_cast<int>(option.index));
        command.placeArguments.push_back(static_cast<int>(option.valueIndex));
    }
    return command;
}

QString UsageText(const QString& programName) {
    return QStringLiteral("Usage: %1 [-h | --help | -v | --version] [QT OPTION]...\n").arg(programName);
}

QString HelpText(const QString& programName) {
    return UsageText(programName) +
           QStringLiteral(
               "Solve a fixed equation for a number X in a window: type X, press Enter\n"
               "and read the answer with 15 significant digits.\n"
               "\n"
               "  -h, --help        print this help and exit\n"
               "  -v, --version     print the version and exit\n"
               "  -geometry +X+Y    place the window's frame X pixels from the screen's left\n"
               "                    edge and Y from its top (-X, -Y: from the right, the\n"
               "                    bottom), on X11; the window keeps its own size\n"
               "\n"
               "Qt's own options are taken too, with one dash or two, among them:\n"
               "  -platform NAME    the platform plugin: xcb (X11), wayland, offscreen\n"
               "  -display NAME     the X display to show the window on\n"
               "  -style STYLE      the widget style, such as Fusion\n"
               "\n"
               "The decimal separator follows the locale (LC_ALL, else LC_NUMERIC, else LANG).\n"
               "More in the manual page: man %1\n")
               .arg(programName);
}

QString VersionText(const QString& programName) {
    return QStringLiteral("%1 %2\n").arg(programName, QStringLiteral(EQSOLVER_VERSION));
}

}  // namespace app
