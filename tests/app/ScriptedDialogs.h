#pragma once

#include "app/Dialogs.h"

#include <QStringList>

#include <utility>
#include <vector>

// Answers the program's questions from a script and keeps what would have
// been shown, so no test ever waits for a modal box.
class CScriptedDialogs : public CDialogs
{
public:
    void ShowError(int id, const std::string& text) override { errors.emplace_back(id, text); }
    SaveAnswer AskSaveChanges(const QString& documentName) override
    {
        questions << documentName;
        return saveAnswer;
    }
    QString AskOpenPath() override { return openPath; }
    QString AskSavePath(const QString&) override { return savePath; }

    SaveAnswer saveAnswer = SaveAnswer::Cancel;
    QString openPath;
    QString savePath;
    QStringList questions;
    std::vector<std::pair<int, std::string>> errors;
};
