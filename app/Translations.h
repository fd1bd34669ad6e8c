#pragma once

class QCoreApplication;

// The whole interface is German, Qt's own buttons and dialogs included.
void InstallGermanTranslations(QCoreApplication& application);
