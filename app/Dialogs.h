#pragma once

#include "document/UserMessages.h"

#include <QString>

class QWidget;

// Every question and message the program puts to the user. The program uses
// CWidgetDialogs; tests answer with a scripted implementation instead of
// waiting for modal boxes.
class CDialogs : public CUserMessages
{
public:
    enum class SaveAnswer
    {
        Yes,
        No,
        Cancel,
    };

    // "Änderungen in <name> speichern?"
    virtual SaveAnswer AskSaveChanges(const QString& documentName) = 0;
    // Empty when the user cancelled.
    virtual QString AskOpenPath() = 0;
    virtual QString AskSavePath(const QString& suggestion) = 0;
};

// Message boxes and file dialogs over whichever window of the program is
// active, so they are modal to it.
class CWidgetDialogs : public CDialogs
{
public:
    void ShowError(int id, const std::string& text) override;
    SaveAnswer AskSaveChanges(const QString& documentName) override;
    QString AskOpenPath() override;
    QString AskSavePath(const QString& suggestion) override;
};
