// A plain Qt Widgets program, the command-line tests' reference for what Qt
// itself does: with --help-all it lists the options Qt reads from argv
// (QCommandLineParser asks the application object for them), and where Qt
// can start no platform, its messages are Qt's own, on standard error.
#include <QApplication>
#include <QCommandLineParser>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.process(application);
    return 0;
}
