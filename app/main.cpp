#include "app/Dialogs.h"
#include "app/KalvenApp.h"
#include "app/Settings.h"
#include "app/Translations.h"

#include <QApplication>
#include <QCommandLineParser>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Ostrelia"));
    QApplication::setApplicationName(QStringLiteral("kalven"));
    QApplication::setApplicationVersion(QStringLiteral("1.03"));
    InstallGermanTranslations(application);

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Präsentation Rissbreiten und Rissbreitenbegrenzung"));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("datei"),
                                 QStringLiteral("Projektdatei (*.kvd), die geöffnet wird"),
                                 QStringLiteral("[datei.kvd]"));
    parser.process(application);
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1)
    {
        parser.showHelp(2);
    }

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
