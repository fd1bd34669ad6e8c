#pragma once

class QApplication;

// The whole interface is German, Qt's own buttons and dialogs included.
void InstallGermanTranslations(QApplication& application);
