#include "app/DesktopIntegration.h"
#include "app/Dialogs.h"
#include "app/FontWarmUp.h"
#include "app/KalvenApp.h"
#include "app/KalvenStyle.h"
#include "app/PathBytes.h"
#include "app/PrintCommand.h"
#include "app/Settings.h"
#include "app/Translations.h"
#include "app/Version.h"

#include <QApplication>
#include <QCommandLineParser>

#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <memory>

namespace
{
void SetIdentity()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Ostrelia"));
    QCoreApplication::setApplicationName(QStringLiteral("kalven"));
    QCoreApplication::setApplicationVersion(
        QStringLiteral("%1 (Dateiversion %2)").arg(ProductVersion(), FileVersion()));
}

void DescribeOptions(QCommandLineParser& parser)
{
    parser.setApplicationDescription(QStringLiteral("Präsentation Rissbreiten und Rissbreitenbegrenzung"));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("datei"),
                                 QStringLiteral("Projektdatei (*.kvd), die geöffnet wird"),
                                 QStringLiteral("[datei.kvd]"));
    AddPrintOptions(parser);
    parser.addOption(QCommandLineOption(
        QStringLiteral("register"),
        QStringLiteral(
            "Meldet kalven für den aktuellen Benutzer als Programm für Projektdateien (*.kvd) an.")));
    parser.addOption(
        QCommandLineOption(QStringLiteral("unregister"),
                           QStringLiteral("Nimmt die Anmeldung für den aktuellen Benutzer zurück.")));
}

bool HasOption(int argc, char* argv[], std::initializer_list<const char*> options)
{
    for (int i = 1; i < argc; ++i)
    {
        for (const char* option : options)
            if (std::strcmp(argv[i], option) == 0)
                return true;
    }
    return false;
}

// --help and --version answer on the console, also where no display exists.
bool AsksForHelpOrVersion(int argc, char* argv[])
{
    return HasOption(argc, argv, {"-h", "--help", "--help-all", "-v", "--version"});
}

bool AsksToRegister(int argc, char* argv[])
{
    return HasOption(argc, argv, {"--register", "--unregister"});
}

// The desktop's association of project files with this program, for the
// current user; nothing is shown.
int RunRegistration(const QCommandLineParser& parser)
{
    const RegistrationResult result = parser.isSet(QStringLiteral("register"))
                                          ? RegisterForUser(QCoreApplication::applicationFilePath())
                                          : UnregisterForUser();
    std::fprintf(result.ok ? stdout : stderr, "%s\n", qPrintable(result.message));
    return result.ok ? 0 : 1;
}
} // namespace

int main(int argc, char* argv[])
{
    if (AsksForHelpOrVersion(argc, argv))
    {
        QCoreApplication console(argc, argv);
        SetIdentity();
        InstallGermanTranslations(console);
        QCommandLineParser parser;
        DescribeOptions(parser);
        parser.process(console); // prints and ends the program
        return 0;
    }

    // Printing and registering show no window, so they need no display.
    if (AsksToPrint(argc, argv) || AsksToRegister(argc, argv))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const CFontWarmUp fonts;
    QApplication application(argc, argv);
    QApplication::setStyle(new CKalvenStyle);
    SetIdentity();
    InstallGermanTranslations(application);
    QCommandLineParser parser;
    DescribeOptions(parser);
    // File names are bytes: read the arguments so that a project whose name
    // is not UTF-8 keeps its name.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << PathFromBytes(argv[i]);
    parser.process(arguments);
    if (parser.isSet(QStringLiteral("register")) || parser.isSet(QStringLiteral("unregister")))
        return RunRegistration(parser);
    if (const auto printed = RunPrintSwitches(parser))
        return *printed;
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1)
        parser.showHelp(2);

    CSettings settings;
    CWidgetDialogs dialogs;
    CkalvenApp app(settings, dialogs);
    if (!app.InitInstance(files.isEmpty() ? QString() : files.constFirst()))
        return 1;
    app.ShowMainWindow();
    // Refusing the terms ends the program at once: nothing is saved and
    // nothing asked, so the window is not closed the usual way.
    if (!app.AcceptTerms())
        return 0;
    return QApplication::exec();
}
